/*
 * Exercises the sound manager on a null audio device whose time is the test world's clock: effects
 * are requested, the clock is advanced, and the channels, the drop and merge counters, the log and
 * the saved preferences are read back. Ten effect channels are the shared resource, and much of
 * the code is about who gets one: a free channel, a merge with the same effect just started, a hit
 * making room for an event, or a drop. The manager reads its saved switches when first asked for,
 * so a test that sets a preference must do so before its first Sound() or Instance() call.
 */
#include "framework/sound_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/audio/null_audio_device.h"
#include "framework/game_sounds.h"
#include "framework/uconst.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_context.h"

namespace {

using pellmire::SoundManager;
using pellmire::SoundType;

// Gives each test its own world, and so its own preferences and channels. Sound() looks the
// manager up at each call instead of in a constructor, which leaves a test free to write
// preferences before the manager exists.
class SoundManagerTest : public ::testing::Test {
 protected:
  SoundManager& Sound() { return SoundManager::Instance(); }
  const engine::NullAudioDevice& Device() {
    // The cast is to a reference, so a world running on another kind of device ends the test with
    // std::bad_cast instead of reading wrong state.
    return dynamic_cast<const engine::NullAudioDevice&>(
        world.ctx.GetService<engine::AudioService>().Device());
  }
  // Takes the length from the clip itself, so the waits below follow the sound files. The loaded
  // clip is dereferenced at once: the type must be one that has a clip.
  double LengthOf(SoundType type) {
    return world.ctx.GetService<engine::AudioService>()
        .LoadClip(pellmire::SoundPath(pellmire::Name(type)))
        ->Length();
  }
  // Counts the effect channels alone; the music channel is not in AudioChannels(), so a playing
  // music loop leaves the count at 0.
  int BusyChannels() {
    int busy = 0;
    for (const auto& channel : Sound().AudioChannels())
      busy += channel.IsPlaying() ? 1 : 0;
    return busy;
  }

  testing_support::TestWorld world;
};

TEST_F(SoundManagerTest, MakesTenEffectChannelsAndAMusicChannel) {
  EXPECT_EQ(Sound().AudioChannelCount(), 10);
  ASSERT_EQ(Sound().AudioChannels().size(), 10u);
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(Sound().AudioChannels()[static_cast<std::size_t>(i)].Id(), i);
  EXPECT_EQ(Sound().MusicChannel().Id(), engine::kMusicChannel);
  // The device's count leaves out the music channel, which has an id of its own.
  EXPECT_EQ(Device().ChannelCount(), 10);
}

TEST_F(SoundManagerTest, ElevenEffectsInOneFrameTenPlayAndTheEleventhIsDropped) {
  SoundManager& sound = Sound();
  testing_support::LogCapture log;
  // Ten different effects, so none is merged into another.
  const std::vector<SoundType> ten = {SoundType::Click,  SoundType::Upgrade1, SoundType::NewBall,
                                      SoundType::Error1, SoundType::Error2,   SoundType::Laser1,
                                      SoundType::Laser2, SoundType::Laser3,   SoundType::Tap1,
                                      SoundType::Tap2};
  double longest = 0;
  for (std::size_t i = 0; i < ten.size(); ++i) {
    // The clock stands still in this loop, so no channel comes free and effect i has to land on
    // channel i.
    EXPECT_EQ(sound.PlayAudio(ten[i]), &sound.AudioChannels()[i]) << i;
    longest = std::max(longest, LengthOf(ten[i]));
  }
  EXPECT_EQ(sound.PlayAudio(SoundType::TapNewBall), nullptr);
  EXPECT_EQ(sound.DroppedEffects(), 1);
  // Dropped, not queued and not cutting another off: all ten still hold theirs.
  EXPECT_EQ(BusyChannels(), 10);
  for (std::size_t i = 0; i < ten.size(); ++i)
    EXPECT_EQ(sound.AudioChannels()[i].Clip()->name, pellmire::Name(ten[i]));
  // Waiting for the longest of the ten ends them all. Channel 0 having played once afterwards
  // shows that the eleventh effect was not started late.
  world.Advance(longest + 0.1);
  EXPECT_EQ(BusyChannels(), 0);
  EXPECT_EQ(Device().State(0)->plays, 1u);
}

// A busy frame drops effects as a matter of course: they are counted, and
// told once at debug level, never as an error.
TEST_F(SoundManagerTest, DroppedEffectsAreCountedAndToldOnceAtDebugLevel) {
  SoundManager& sound = Sound();
  testing_support::LogCapture log;
  // Loops are neither merged nor do they end, so ten starts of one effect fill ten channels, and
  // the second that passes below frees none of them.
  for (int i = 0; i < 10; ++i)
    sound.PlayAudio(SoundType::Laser1, true);
  EXPECT_EQ(sound.DroppedEffects(), 0);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(sound.PlayAudio(SoundType::Tap2), nullptr);
  world.Advance(1);
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(sound.PlayAudio(SoundType::TapNewBall), nullptr);
  // 3 drops before the wait and 2 after it, of two different effects, still give a single debug
  // line.
  EXPECT_EQ(sound.DroppedEffects(), 5);
  EXPECT_EQ(log.Count(spdlog::level::debug, "is dropped"), 1);
  EXPECT_EQ(log.Count(spdlog::level::err), 0);
  EXPECT_EQ(log.Count(spdlog::level::warn), 0);
  EXPECT_EQ(log.Count(spdlog::level::info, "dropped"), 0);
}

TEST_F(SoundManagerTest, TheFirstFreeChannelInCreationOrderIsTaken) {
  SoundManager& sound = Sound();
  sound.PlayAudio(SoundType::DemonCore2);  // long
  sound.PlayAudio(SoundType::Click);       // short
  sound.PlayAudio(SoundType::CashedUp);
  // Makes sure that CashedUp on channel 2 outlasts the wait below, which runs 0.02 s past the end
  // of Click.
  ASSERT_LT(LengthOf(SoundType::Click) + 0.04, LengthOf(SoundType::CashedUp));
  world.Advance(LengthOf(SoundType::Click) + 0.02);
  // Channel 1 is free again, while 0 and 2 still play. Tap2 therefore gets 1, and Tap1 goes past
  // the busy 2 to the unused 3.
  EXPECT_EQ(sound.PlayAudio(SoundType::Tap2), &sound.AudioChannels()[1]);
  EXPECT_EQ(sound.PlayAudio(SoundType::Tap1), &sound.AudioChannels()[3]);
}

TEST_F(SoundManagerTest, WithEffectsOffAnEffectStillHoldsAChannelForItsLengthSilently) {
  SoundManager& sound = Sound();
  sound.StopSound();
  // Two frames apart, past the merge window, so each takes its own channel.
  for (int i = 0; i < 10; ++i) {
    if (i > 0) world.Advance(0.04);
    const engine::AudioChannel* channel = sound.PlayAudio(SoundType::DemonCore2);
    ASSERT_EQ(channel, &sound.AudioChannels()[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(channel->IsPlaying());
    EXPECT_EQ(channel->AudibleVolume(), 0);
  }
  // Muted effects keep their claim: the channels are full of silent DemonCore2, which does not
  // make room even for an event such as Click.
  EXPECT_EQ(sound.PlayAudio(SoundType::Click), nullptr);
  // The ten starts are spread over 9 * 0.04 = 0.36 s. This wait brings the clock to 0.04 s before
  // the first one ends, so all ten are still held.
  world.Advance(LengthOf(SoundType::DemonCore2) - 0.4);
  EXPECT_EQ(BusyChannels(), 10);
  // Now the clock is 0.40 s past the end of the first effect, and so 0.04 s past the end of the
  // last.
  world.Advance(0.44);
  EXPECT_EQ(BusyChannels(), 0);
  EXPECT_NE(sound.PlayAudio(SoundType::Click), nullptr);
}

TEST_F(SoundManagerTest, AnEffectWithNoClipPlaysNothingAndLeavesTheChannelFree) {
  SoundManager& sound = Sound();
  const engine::AudioChannel* channel = sound.PlayAudio("NoSuchSound");
  // A missing clip still returns a channel, so a non-null result does not prove that something
  // sounds; null is the answer to a dropped effect. As nothing plays, the next two requests get
  // channel 0 again.
  ASSERT_EQ(channel, &sound.AudioChannels()[0]);
  EXPECT_EQ(channel->Clip(), nullptr);
  EXPECT_FALSE(channel->IsPlaying());
  EXPECT_EQ(channel->AudibleVolume(), 0);
  EXPECT_EQ(sound.PlayAudio(SoundType::None), &sound.AudioChannels()[0]);
  EXPECT_EQ(sound.PlayAudio(SoundType::Click), &sound.AudioChannels()[0]);
  EXPECT_TRUE(sound.AudioChannels()[0].IsPlaying());
}

TEST_F(SoundManagerTest, ALoopingEffectHoldsItsChannelUntilStopped) {
  SoundManager& sound = Sound();
  engine::AudioChannel* looped = sound.PlayAudio(SoundType::Laser1, true);
  ASSERT_NE(looped, nullptr);
  EXPECT_TRUE(looped->Loop());
  world.Advance(30);
  EXPECT_TRUE(looped->IsPlaying());
  EXPECT_EQ(sound.PlayAudio(SoundType::Click), &sound.AudioChannels()[1]);
  looped->Stop();
  // Without this wait the next Click would fall in the merge window of the Click on channel 1 and
  // return that channel instead of the stopped one.
  world.Advance(1);
  EXPECT_EQ(sound.PlayAudio(SoundType::Click), looped);
  // The loop flag belongs to the request, not to the channel: a plain effect on a channel that
  // looped before must end by itself.
  EXPECT_FALSE(looped->Loop());
}

TEST_F(SoundManagerTest, EffectsPlayAtTheVolumeAsked) {
  const engine::AudioChannel* channel = Sound().PlayAudio(SoundType::CashedUp, false, 0.3f);
  ASSERT_NE(channel, nullptr);
  // The level comes out exactly as asked because CashedUp is not varied; a hit would be played
  // slightly off it.
  EXPECT_FLOAT_EQ(channel->AudibleVolume(), 0.3f);
  EXPECT_EQ(channel->Clip()->name, "CashedUp");
}

TEST_F(SoundManagerTest, StopAndResumeSoundSaveTheSwitchAndMuteOnlyTheEffects) {
  SoundManager& sound = Sound();
  sound.StopSound();
  EXPECT_FALSE(sound.SoundOpen());
  // The switch is stored as 1 for on and 2 for off, here and under MusicKey.
  EXPECT_EQ(world.prefs->GetInt("SoundLumo"), 2);
  for (const auto& channel : sound.AudioChannels())
    EXPECT_TRUE(channel.Mute());
  EXPECT_FALSE(sound.MusicChannel().Mute());
  EXPECT_TRUE(sound.MusicOpen());

  sound.ResumeSound();
  EXPECT_TRUE(sound.SoundOpen());
  EXPECT_EQ(world.prefs->GetInt("SoundLumo"), 1);
  for (const auto& channel : sound.AudioChannels())
    EXPECT_FALSE(channel.Mute());
}

TEST_F(SoundManagerTest, StopAndResumeMusicSaveTheSwitchAndMuteOnlyTheMusic) {
  SoundManager& sound = Sound();
  sound.StopMusic();
  EXPECT_FALSE(sound.MusicOpen());
  EXPECT_EQ(world.prefs->GetInt("MusicKey"), 2);
  EXPECT_TRUE(sound.MusicChannel().Mute());
  // Switching the music off mutes it but does not stop it, so the loop runs on silently and is
  // heard again as soon as the mute is lifted.
  EXPECT_TRUE(sound.MusicChannel().IsPlaying());
  EXPECT_EQ(sound.MusicChannel().AudibleVolume(), 0);
  for (const auto& channel : sound.AudioChannels())
    EXPECT_FALSE(channel.Mute());

  sound.ResumeMusic();
  EXPECT_TRUE(sound.MusicOpen());
  EXPECT_EQ(world.prefs->GetInt("MusicKey"), 1);
  EXPECT_GT(sound.MusicChannel().AudibleVolume(), 0);
}

TEST_F(SoundManagerTest, TheMusicLoopPlaysFromTheStartAndNeverEnds) {
  SoundManager& sound = Sound();
  const engine::AudioChannel& music = sound.MusicChannel();
  ASSERT_NE(music.Clip(), nullptr);
  EXPECT_EQ(music.Clip()->name, pellmire::kMusicLoopName);
  EXPECT_TRUE(music.Loop());
  EXPECT_FLOAT_EQ(music.AudibleVolume(), SoundManager::kMusicVolume);
  world.Advance(10 * music.Clip()->Length());
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(BusyChannels(), 0);  // the music takes no effect channel
}

TEST_F(SoundManagerTest, PlayMusicReplacesWhatTheMusicChannelPlays) {
  SoundManager& sound = Sound();
  engine::AudioChannel* channel = sound.PlayMusic("Tap1", false, 0.5f);
  EXPECT_EQ(channel, &sound.MusicChannel());
  EXPECT_EQ(channel->Clip()->name, "Tap1");
  EXPECT_FALSE(channel->Loop());
  // Tap1 is over within the second. With looping off the channel then falls silent; the music loop
  // it replaced does not come back.
  world.Advance(1);
  EXPECT_FALSE(channel->IsPlaying());
  EXPECT_EQ(BusyChannels(), 0);
}

TEST_F(SoundManagerTest, ChangePitchLowersOnlyPlayingEffectsAndResumePitchResetsAll) {
  SoundManager& sound = Sound();
  sound.PlayAudio(SoundType::DemonCore2);
  sound.ChangePitch();
  EXPECT_FLOAT_EQ(sound.AudioChannels()[0].Pitch(), 0.7f);
  // Channel 1 is idle and keeps its normal pitch, so an effect started there later is not lowered.
  EXPECT_FLOAT_EQ(sound.AudioChannels()[1].Pitch(), 1.0f);
  EXPECT_FLOAT_EQ(sound.MusicChannel().Pitch(), 1.0f);
  // At the lower pitch the effect lasts longer.
  world.Advance(LengthOf(SoundType::DemonCore2) + 0.04);
  // At pitch 0.7 the clip takes 1 / 0.7, or about 1.43 times its length, so it is still playing
  // 0.04 s after its normal end.
  EXPECT_TRUE(sound.AudioChannels()[0].IsPlaying());
  sound.ResumePitch();
  for (const auto& channel : sound.AudioChannels())
    EXPECT_FLOAT_EQ(channel.Pitch(), 1.0f);
}

TEST_F(SoundManagerTest, ClearingClipsStopsAndEmptiesTheChannels) {
  SoundManager& sound = Sound();
  sound.PlayAudio(SoundType::Laser3, true);
  // Clearing the effects stops even a looping one but leaves the music alone, which has its own
  // call below.
  sound.ClearAllAudioClip();
  EXPECT_EQ(sound.AudioChannels()[0].Clip(), nullptr);
  EXPECT_EQ(BusyChannels(), 0);
  EXPECT_TRUE(sound.MusicChannel().IsPlaying());
  sound.ClearMusicAudioClip();
  EXPECT_EQ(sound.MusicChannel().Clip(), nullptr);
  EXPECT_FALSE(sound.MusicChannel().IsPlaying());
}

TEST_F(SoundManagerTest, TheServiceSurvivesSceneLoads) {
  world.ctx.RegisterScene("First", [](engine::Scene& scene) { scene.CreateNode("A"); });
  world.ctx.RegisterScene("Second", [](engine::Scene& scene) { scene.CreateNode("B"); });
  world.ctx.LoadScene("First");
  // The manager is first made while First is the current scene, yet its node lives in the
  // persistent scene; otherwise loading Second would take it and its looping effect away.
  SoundManager& sound = Sound();
  sound.PlayAudio(SoundType::Laser2, true);
  EXPECT_EQ(&sound.GetNode().GetScene(), &world.ctx.PersistentScene());
  world.ctx.LoadScene("Second");
  world.Advance(0.1);
  EXPECT_EQ(&Sound(), &sound);
  EXPECT_TRUE(sound.AudioChannels()[0].IsPlaying());
  EXPECT_EQ(Device().ChannelCount(), 10);  // no channel was made again
}

TEST_F(SoundManagerTest, AnEffectRequestedAsTheServiceIsMadeHonoursASavedOff) {
  // Has to come before Sound(), which makes the manager and reads the key. The very first effect
  // must already be muted, though it holds its channel as usual.
  world.prefs->SetInt("SoundLumo", 2);
  const engine::AudioChannel* channel = Sound().PlayAudio(SoundType::Click);
  ASSERT_NE(channel, nullptr);
  EXPECT_TRUE(channel->IsPlaying());
  EXPECT_EQ(channel->AudibleVolume(), 0);
}

// The saved switches as read when the service starts.
struct SavedSwitchCase {
  // Also becomes the test's name, so it must be unique in the list and made of letters, digits and
  // underscores.
  const char* name;
  std::optional<int> saved;  // none: the key is absent
  bool open;                 // the switch afterwards
  std::optional<int> after;  // the key afterwards
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace.
// Without it a failing case would be shown as raw bytes.
void PrintTo(const SavedSwitchCase& c, std::ostream* out) {
  *out << c.name;
}

// Both tests below run once for each listed case, the same table serving the effects key and the
// music key.
class SavedSwitchTest : public SoundManagerTest,
                        public ::testing::WithParamInterface<SavedSwitchCase> {};

TEST_P(SavedSwitchTest, EffectsSwitchStartsFromSoundLumo) {
  const SavedSwitchCase c = GetParam();
  // An absent value writes nothing, so that the manager meets a preference store without the key.
  if (c.saved) world.prefs->SetInt("SoundLumo", *c.saved);
  SoundManager& sound = Sound();
  EXPECT_EQ(sound.SoundOpen(), c.open);
  for (const auto& channel : sound.AudioChannels())
    EXPECT_EQ(channel.Mute(), !c.open);
  EXPECT_EQ(world.prefs->HasKey("SoundLumo"), c.after.has_value());
  if (c.after) {
    EXPECT_EQ(world.prefs->GetInt("SoundLumo"), *c.after);
  }
  // The other switch has no saved value here and must come up on, which shows that the two keys
  // are not mixed up.
  EXPECT_TRUE(sound.MusicOpen());
}

TEST_P(SavedSwitchTest, MusicSwitchStartsFromMusicKey) {
  const SavedSwitchCase c = GetParam();
  if (c.saved) world.prefs->SetInt("MusicKey", *c.saved);
  SoundManager& sound = Sound();
  EXPECT_EQ(sound.MusicOpen(), c.open);
  EXPECT_EQ(sound.MusicChannel().Mute(), !c.open);
  // Ties the switch to what is heard: the volume is above 0 exactly when the music is expected to
  // be on.
  EXPECT_EQ(sound.MusicChannel().AudibleVolume() > 0, c.open);
  EXPECT_EQ(world.prefs->HasKey("MusicKey"), c.after.has_value());
  if (c.after) {
    EXPECT_EQ(world.prefs->GetInt("MusicKey"), *c.after);
  }
  EXPECT_TRUE(sound.SoundOpen());
}

// Of these values 2 alone turns a switch off. An absent key is filled in with 1, while 7 and 0
// leave the switch on and stay in the preferences as they were.
INSTANTIATE_TEST_SUITE_P(
    Switches, SavedSwitchTest,
    ::testing::Values(SavedSwitchCase{"AbsentMeansOnAndIsSaved", std::nullopt, true, 1},
                      SavedSwitchCase{"OneIsOn", 1, true, 1},
                      SavedSwitchCase{"TwoIsOff", 2, false, 2},
                      SavedSwitchCase{"AnyOtherValueChangesNothing", 7, true, 7},
                      SavedSwitchCase{"ZeroChangesNothing", 0, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The same clip asked for again within a few tens of milliseconds.
struct MergeCase {
  const char* name;
  SoundType first;
  SoundType second;
  // Used for both requests.
  bool loop;
  // Game time between the two requests; 0 puts them in the same frame.
  double gapSeconds;
  // True when the second request is to return the first one's channel and start nothing.
  bool merged;
};

void PrintTo(const MergeCase& c, std::ostream* out) {
  *out << c.name;
}

class MergeTest : public SoundManagerTest, public ::testing::WithParamInterface<MergeCase> {};

// Makes two requests a set gap apart and tells a merge by the channel returned: the same one means
// merged, another means that both play. The first effect must outlast the gap, or its channel
// would be free again and the comparison would mean nothing.
TEST_P(MergeTest, TheSameEffectStartedJustAfterIsHeardAsOne) {
  const MergeCase c = GetParam();
  SoundManager& sound = Sound();
  engine::AudioChannel* first = sound.PlayAudio(c.first, c.loop);
  ASSERT_EQ(first, &sound.AudioChannels()[0]);
  world.Advance(c.gapSeconds);
  engine::AudioChannel* second = sound.PlayAudio(c.second, c.loop);
  EXPECT_EQ(second == first, c.merged);
  EXPECT_EQ(sound.MergedEffects(), c.merged ? 1 : 0);
  EXPECT_EQ(BusyChannels(), c.merged ? 1 : 2);
  EXPECT_EQ(Device().State(0)->plays, 1u);  // a merge never restarts the clip
  EXPECT_EQ(sound.DroppedEffects(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Merges, MergeTest,
    ::testing::Values(
        MergeCase{"SameHitInOneFrame", SoundType::Tap2, SoundType::Tap2, false, 0, true},
        MergeCase{"SameHitAFrameLater", SoundType::Tap2, SoundType::Tap2, false, 0.02, true},
        MergeCase{"SameHitPastTheWindow", SoundType::Tap2, SoundType::Tap2, false, 0.04, false},
        MergeCase{"SameEventInOneFrame", SoundType::Click, SoundType::Click, false, 0, true},
        MergeCase{"AnotherEffectInOneFrame", SoundType::Tap2, SoundType::Tap1, false, 0, false},
        MergeCase{"LoopsAreNeverMerged", SoundType::Laser1, SoundType::Laser1, true, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundManagerTest, AnEventTakesTheOldestHitsChannelAndAHitIsDropped) {
  SoundManager& sound = Sound();
  // The starts are a frame apart to give each hit its own age, channel 0 being the oldest; looping
  // keeps them from ending or merging.
  for (int i = 0; i < 10; ++i) {
    sound.PlayAudio(SoundType::Laser1, true);
    world.Advance(0.02);
  }
  ASSERT_EQ(BusyChannels(), 10);
  // A purchase in a full frame: the hit that started first makes room.
  EXPECT_EQ(sound.PlayAudio(SoundType::Upgrade1), &sound.AudioChannels()[0]);
  EXPECT_EQ(sound.AudioChannels()[0].Clip()->name, "Upgrade1");
  EXPECT_EQ(sound.PlayAudio(SoundType::Tap2), nullptr);
  EXPECT_EQ(sound.DroppedEffects(), 1);
  // Events take the hits' channels oldest first, then find none left.
  for (std::size_t i = 1; i < 10; ++i)
    EXPECT_EQ(sound.PlayAudio(SoundType::Delete, true), &sound.AudioChannels()[i]) << i;
  EXPECT_EQ(sound.DroppedEvents(), 0);
  EXPECT_EQ(sound.PlayAudio(SoundType::Click), nullptr);
  // DroppedEffects counts both the Tap2 and the Click, DroppedEvents the Click alone.
  EXPECT_EQ(sound.DroppedEffects(), 2);
  EXPECT_EQ(sound.DroppedEvents(), 1);
  EXPECT_EQ(sound.AudioChannels()[0].Clip()->name, "Upgrade1");
}

// Pitch and volume of twenty hits, each past the merge window.
std::vector<std::pair<float, float>> HitVariations(std::uint64_t seed, SoundType type) {
  testing_support::TestWorld world(seed);
  std::vector<std::pair<float, float>> heard;
  for (int i = 0; i < 20; ++i) {
    const engine::AudioChannel* channel = SoundManager::Instance().PlayAudio(type);
    // Read before the clock moves on, because a later hit may take over this channel and set its
    // own values.
    heard.emplace_back(channel->Pitch(), channel->AudibleVolume());
    world.Advance(0.2);
  }
  return heard;
}

TEST(SoundVariation, HitsVarySlightlyInPitchAndLevelTheSameWayForTheSameSeed) {
  const auto heard = HitVariations(7, SoundType::Tap2);
  // Pitches lie around 1, so the first hit replaces both start values.
  float lowest = 2;
  float highest = 0;
  for (const auto& [pitch, volume] : heard) {
    EXPECT_GE(pitch, 1 - SoundManager::kHitPitchSpread);
    EXPECT_LE(pitch, 1 + SoundManager::kHitPitchSpread);
    EXPECT_GE(volume, SoundManager::kHitQuietest);
    EXPECT_LE(volume, 1.0f);
    lowest = std::min(lowest, pitch);
    highest = std::max(highest, pitch);
  }
  // The allowed pitches span twice the spread, and the twenty hits must cover more than a quarter
  // of that; a constant pitch would pass the bounds above but fail here.
  EXPECT_GT(highest - lowest, SoundManager::kHitPitchSpread / 2);
  EXPECT_EQ(HitVariations(7, SoundType::Tap2), heard);
  // A different seed has to change the sequence, or the equality above would also hold for
  // variations that ignore the seed.
  EXPECT_NE(HitVariations(8, SoundType::Tap2), heard);
}

// Compares exactly, without a tolerance: an event's pitch and volume must not go through the
// variation at all. No volume is passed, so full volume is expected.
TEST(SoundVariation, EventsPlayAtTheirOwnPitchAndTheVolumeAsked) {
  for (const auto& [pitch, volume] : HitVariations(7, SoundType::Upgrade1)) {
    EXPECT_EQ(pitch, 1.0f);
    EXPECT_EQ(volume, 1.0f);
  }
}

}  // namespace
