/*
 * Registers the game's synthesised sounds in a fresh audio service and measures the clips
 * themselves: length, peak, loudness, ends and differences. Sound types lead to clips through
 * their names, since a clip's path is a folder plus the name. The names are therefore checked
 * against the identifiers the compiler sees, which keeps a wrong name from hiding behind a path
 * built from the same mistake. SoundType::None is the exception throughout, having a name but no
 * clip.
 */
#include "framework/game_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/audio/audio_service.h"
#include "framework/sound_manager.h"
#include "framework/sound_type.h"
#include "tests/support/enumerator_name.h"
#include "tests/support/test_context.h"

namespace {

using pellmire::SoundType;

// Largest distance from zero in either direction, or 0 for an empty clip. Samples are widened to
// int first, so -32768 gives 32768, which a 16-bit value could not hold.
int Peak(const engine::AudioClip& clip) {
  int peak = 0;
  for (const auto s : clip.samples)
    peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// Root mean square, a measure of loudness over the whole clip that a single spike cannot satisfy.
// An empty clip divides 0 by 0 and gives NaN, which fails any greater-than check.
double Rms(const engine::AudioClip& clip) {
  double sum = 0;
  for (const auto s : clip.samples)
    sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(clip.samples.size()));
}

// What the compiler calls each value of the enumeration, by value.
template <std::size_t... Values>
constexpr std::array<std::string_view, sizeof...(Values)> SpelledNames(
    std::index_sequence<Values...>) {
  // Each value is passed as a template argument, because the identifier can be recovered only from
  // a value known at compile time.
  return {testing_support::EnumeratorName<static_cast<SoundType>(Values)>()...};
}
// Covers the values 0 up to the table size minus one, so it relies on the enumeration having no
// gaps.
constexpr auto kSpelled = SpelledNames(std::make_index_sequence<pellmire::kAllSoundTypes.size()>());

// Indexes without a range check, so it may be called only with values below the size of the table.
std::string_view Spelled(SoundType type) {
  return kSpelled[static_cast<std::size_t>(type)];
}

TEST(SoundType, ValuesAndNamesAreInTheGamesOrder) {
  // The game's sounds in the order the game numbers them.
  const std::array<std::string_view, 15> order = {
      "None",   "Click", "Upgrade1", "NewBall",    "Error1", "Error2",   "Laser1",    "Laser2",
      "Laser3", "Tap1",  "Tap2",     "TapNewBall", "Delete", "CashedUp", "DemonCore2"};
  EXPECT_EQ(kSpelled, order);
  for (std::size_t i = 0; i < pellmire::kAllSoundTypes.size(); ++i) {
    const SoundType type = pellmire::kAllSoundTypes[i];
    // Position and value must agree, since Spelled uses the value as an index.
    EXPECT_EQ(static_cast<std::size_t>(type), i);
    // Each value's name is its identifier as written, letter for letter.
    EXPECT_EQ(pellmire::Name(type), Spelled(type));
  }
  // A value with no enumerator gives an empty name from both sources.
  EXPECT_EQ(testing_support::EnumeratorName<static_cast<SoundType>(99)>(), "");
  EXPECT_EQ(pellmire::Name(static_cast<SoundType>(99)), "");
}

TEST(GameSounds, ClipsLiveUnderTheSoundFolder) {
  EXPECT_EQ(pellmire::SoundPath("Click"), "Sound/Click");
  EXPECT_EQ(pellmire::SoundPath(pellmire::kMusicLoopName), "Sound/Music");
}

class GameSoundsTest : public ::testing::Test {
 protected:
  // Runs before each test on that test's own service, so clips added or replaced by one test do
  // not reach another.
  void SetUp() override { pellmire::RegisterGameSounds(audio); }

  // Goes from type to name to path, as the game's naming has it, and gives null when nothing is
  // registered there.
  std::shared_ptr<const engine::AudioClip> ClipOf(SoundType type) const {
    return audio.LoadClip(pellmire::SoundPath(pellmire::Name(type)));
  }

  testing_support::TestWorld world;
  engine::AudioService& audio = world.ctx.GetService<engine::AudioService>();
};

TEST_F(GameSoundsTest, EverySoundButNoneHasAShortAudibleClip) {
  for (const SoundType type : pellmire::kAllSoundTypes) {
    const auto clip = ClipOf(type);
    if (type == SoundType::None) {
      EXPECT_EQ(clip, nullptr) << "None is never heard";
      continue;
    }
    ASSERT_NE(clip, nullptr) << pellmire::Name(type);
    EXPECT_EQ(clip->name, pellmire::Name(type));
    EXPECT_EQ(clip->sampleRate, engine::kDefaultSampleRate);
    EXPECT_GE(clip->Length(), 0.03) << clip->name;
    EXPECT_LE(clip->Length(), 1.0) << clip->name;
    // Integer division makes this 10922, a third of full scale, while the loudness limit below is
    // 655.
    EXPECT_GT(Peak(*clip), 32767 / 3) << clip->name;
    EXPECT_GT(Rms(*clip), 32767 / 50) << clip->name;
    // Starts and ends at rest, so back-to-back effects never click.
    EXPECT_LT(std::abs(clip->samples.front()), 32767 / 50) << clip->name;
    EXPECT_LT(std::abs(clip->samples.back()), 32767 / 50) << clip->name;
  }
}

TEST_F(GameSoundsTest, EachSoundsClipIsMadeForItUnderItsOwnName) {
  pellmire::SoundManager& sound = pellmire::SoundManager::Instance();
  std::set<const engine::AudioClip*> clips;
  for (const SoundType type : pellmire::kAllSoundTypes) {
    // Built from the compiler's spelling instead of Name, so a misnamed type shows up as a missing
    // clip.
    const std::string path = "Sound/" + std::string(Spelled(type));
    if (type == SoundType::None) {
      EXPECT_FALSE(audio.HasClip(path)) << "None is never heard";
      continue;
    }
    const auto clip = audio.LoadClip(path);
    ASSERT_NE(clip, nullptr) << path << " was never made";
    EXPECT_EQ(clip->name, Spelled(type));
    // Synthesises the recipe a second time and compares sample by sample, which requires a recipe
    // to give the same samples on each run.
    EXPECT_EQ(clip->samples, engine::SynthesizeClip(pellmire::SoundRecipe(type)).samples)
        << path << " holds another sound's clip";
    clips.insert(clip.get());
    // Playing the type puts that very clip on a channel.
    const engine::AudioChannel* channel = sound.PlayAudio(type);
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->Clip().get(), clip.get()) << path;
    sound.ClearAllAudioClip();
  }
  // The set holds addresses, so two types sharing one clip object would leave it short of the
  // expected 14.
  EXPECT_EQ(clips.size(), pellmire::kAllSoundTypes.size() - 1) << "one clip per sound";
}

TEST_F(GameSoundsTest, EverySoundIsDifferent) {
  std::map<std::vector<std::int16_t>, std::string> seen;
  for (const SoundType type : pellmire::kAllSoundTypes) {
    if (type == SoundType::None) continue;
    const auto clip = ClipOf(type);
    ASSERT_NE(clip, nullptr);
    // The samples are the key, so emplace refuses a second clip with equal samples, and it then
    // points at the earlier sound for the message.
    const auto [it, fresh] = seen.emplace(clip->samples, clip->name);
    EXPECT_TRUE(fresh) << clip->name << " sounds the same as " << it->second;
  }
}

TEST_F(GameSoundsTest, TheMusicLoopIsQuietSeamlessAndAFewSecondsLong) {
  const auto music = audio.LoadClip(pellmire::SoundPath(pellmire::kMusicLoopName));
  ASSERT_NE(music, nullptr);
  EXPECT_GE(music->Length(), 2.0);
  EXPECT_LE(music->Length(), 20.0);
  EXPECT_GT(Rms(*music), 32767 / 100);
  for (const SoundType type : pellmire::kAllSoundTypes) {
    // None has no clip and is skipped here. Every other effect must peak above the music, so the
    // loop cannot drown it.
    if (const auto clip = ClipOf(type)) {
      EXPECT_LT(Peak(*music), Peak(*clip)) << clip->name;
    }
  }
  int largestStep = 0;
  for (std::size_t i = 1; i < music->samples.size(); ++i) {
    largestStep = std::max(largestStep, std::abs(music->samples[i] - music->samples[i - 1]));
  }
  // When the loop restarts, the last sample is followed by the first. That jump may be no larger
  // than the largest one inside the loop, or the seam would stand out as a click.
  EXPECT_LE(std::abs(music->samples.front() - music->samples.back()), largestStep);
}

TEST_F(GameSoundsTest, RegisteringAgainKeepsClipsAlreadyThere) {
  auto own = std::make_shared<const engine::AudioClip>();
  // Replaces the clip that SetUp registered, leaving a recognisable object to look for after the
  // second registration.
  audio.AddClip("Sound/Click", own);
  const auto tap = ClipOf(SoundType::Tap2);
  const std::size_t count = audio.ClipCount();
  pellmire::RegisterGameSounds(audio);
  EXPECT_EQ(ClipOf(SoundType::Click), own);
  EXPECT_EQ(ClipOf(SoundType::Tap2), tap);
  EXPECT_EQ(audio.ClipCount(), count);
  EXPECT_EQ(count, pellmire::kAllSoundTypes.size());  // fourteen effects and the music
}

}  // namespace
