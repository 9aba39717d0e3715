#include "framework/sound_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "engine/audio/audio_service.h"
#include "engine/audio/null_audio_device.h"
#include "framework/game_sounds.h"
#include "framework/uconst.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_context.h"

namespace {

using pellmire::SoundManager;
using pellmire::SoundType;

class SoundManagerTest : public ::testing::Test {
 protected:
  SoundManager& Sound() { return SoundManager::Instance(); }
  const engine::NullAudioDevice& Device() {
    return dynamic_cast<const engine::NullAudioDevice&>(
        world.ctx.GetService<engine::AudioService>().Device());
  }
  double LengthOf(SoundType type) {
    return world.ctx.GetService<engine::AudioService>()
        .LoadClip(pellmire::SoundPath(pellmire::Name(type)))
        ->Length();
  }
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
  EXPECT_EQ(Device().ChannelCount(), 10);
}

TEST_F(SoundManagerTest, ElevenEffectsInOneFrameTenPlayAndTheEleventhIsDropped) {
  SoundManager& sound = Sound();
  testing_support::LogCapture log;
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(sound.PlayAudio(SoundType::Tap2), &sound.AudioChannels()[i]) << i;
  }
  EXPECT_EQ(sound.PlayAudio(SoundType::Click), nullptr);
  EXPECT_EQ(sound.DroppedEffects(), 1);
  // Dropped, not queued and not cutting another off: all ten still hold their tap.
  EXPECT_EQ(BusyChannels(), 10);
  for (const auto& channel : sound.AudioChannels())
    EXPECT_EQ(channel.Clip()->name, "Tap2");
  world.Advance(LengthOf(SoundType::Tap2) + 0.02);
  EXPECT_EQ(BusyChannels(), 0);
  EXPECT_EQ(Device().State(0)->plays, 1u);
}

// A busy frame drops effects as a matter of course: they are counted, and
// told once at debug level, never as an error.
TEST_F(SoundManagerTest, DroppedEffectsAreCountedAndToldOnceAtDebugLevel) {
  SoundManager& sound = Sound();
  testing_support::LogCapture log;
  for (int i = 0; i < 10; ++i)
    sound.PlayAudio(SoundType::Tap2);
  EXPECT_EQ(sound.DroppedEffects(), 0);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(sound.PlayAudio(SoundType::Tap2), nullptr);
  world.Advance(LengthOf(SoundType::Tap2) + 0.02);
  for (int i = 0; i < 12; ++i)
    sound.PlayAudio(SoundType::Click);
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
  sound.PlayAudio(SoundType::DemonCore2);
  ASSERT_LT(LengthOf(SoundType::Click) + 0.04, LengthOf(SoundType::DemonCore2));
  world.Advance(LengthOf(SoundType::Click) + 0.02);
  EXPECT_EQ(sound.PlayAudio(SoundType::Tap2), &sound.AudioChannels()[1]);
  EXPECT_EQ(sound.PlayAudio(SoundType::Tap2), &sound.AudioChannels()[3]);
}

TEST_F(SoundManagerTest, WithEffectsOffAnEffectStillHoldsAChannelForItsLengthSilently) {
  SoundManager& sound = Sound();
  sound.StopSound();
  for (int i = 0; i < 10; ++i) {
    const engine::AudioChannel* channel = sound.PlayAudio(SoundType::Upgrade1);
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(channel->IsPlaying());
    EXPECT_EQ(channel->AudibleVolume(), 0);
  }
  EXPECT_EQ(sound.PlayAudio(SoundType::Click), nullptr);
  world.Advance(LengthOf(SoundType::Upgrade1) - 0.04);
  EXPECT_EQ(BusyChannels(), 10);
  world.Advance(0.08);
  EXPECT_EQ(BusyChannels(), 0);
  EXPECT_NE(sound.PlayAudio(SoundType::Click), nullptr);
}

TEST_F(SoundManagerTest, AnEffectWithNoClipPlaysNothingAndLeavesTheChannelFree) {
  SoundManager& sound = Sound();
  const engine::AudioChannel* channel = sound.PlayAudio("NoSuchSound");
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
  world.Advance(1);
  EXPECT_EQ(sound.PlayAudio(SoundType::Click), looped);
  EXPECT_FALSE(looped->Loop());
}

TEST_F(SoundManagerTest, EffectsPlayAtTheVolumeAsked) {
  const engine::AudioChannel* channel = Sound().PlayAudio(SoundType::CashedUp, false, 0.3f);
  ASSERT_NE(channel, nullptr);
  EXPECT_FLOAT_EQ(channel->AudibleVolume(), 0.3f);
  EXPECT_EQ(channel->Clip()->name, "CashedUp");
}

TEST_F(SoundManagerTest, StopAndResumeSoundSaveTheSwitchAndMuteOnlyTheEffects) {
  SoundManager& sound = Sound();
  sound.StopSound();
  EXPECT_FALSE(sound.SoundOpen());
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
  world.Advance(1);
  EXPECT_FALSE(channel->IsPlaying());
  EXPECT_EQ(BusyChannels(), 0);
}

TEST_F(SoundManagerTest, ChangePitchLowersOnlyPlayingEffectsAndResumePitchResetsAll) {
  SoundManager& sound = Sound();
  sound.PlayAudio(SoundType::DemonCore2);
  sound.ChangePitch();
  EXPECT_FLOAT_EQ(sound.AudioChannels()[0].Pitch(), 0.7f);
  EXPECT_FLOAT_EQ(sound.AudioChannels()[1].Pitch(), 1.0f);
  EXPECT_FLOAT_EQ(sound.MusicChannel().Pitch(), 1.0f);
  // At the lower pitch the effect lasts longer.
  world.Advance(LengthOf(SoundType::DemonCore2) + 0.04);
  EXPECT_TRUE(sound.AudioChannels()[0].IsPlaying());
  sound.ResumePitch();
  for (const auto& channel : sound.AudioChannels())
    EXPECT_FLOAT_EQ(channel.Pitch(), 1.0f);
}

TEST_F(SoundManagerTest, ClearingClipsStopsAndEmptiesTheChannels) {
  SoundManager& sound = Sound();
  sound.PlayAudio(SoundType::Laser3, true);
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
  world.prefs->SetInt("SoundLumo", 2);
  const engine::AudioChannel* channel = Sound().PlayAudio(SoundType::Click);
  ASSERT_NE(channel, nullptr);
  EXPECT_TRUE(channel->IsPlaying());
  EXPECT_EQ(channel->AudibleVolume(), 0);
}

// The saved switches as read when the service starts.
struct SavedSwitchCase {
  const char* name;
  std::optional<int> saved;  // none: the key is absent
  bool open;                 // the switch afterwards
  std::optional<int> after;  // the key afterwards
};

void PrintTo(const SavedSwitchCase& c, std::ostream* out) {
  *out << c.name;
}

class SavedSwitchTest : public SoundManagerTest,
                        public ::testing::WithParamInterface<SavedSwitchCase> {};

TEST_P(SavedSwitchTest, EffectsSwitchStartsFromSoundLumo) {
  const SavedSwitchCase c = GetParam();
  if (c.saved) world.prefs->SetInt("SoundLumo", *c.saved);
  SoundManager& sound = Sound();
  EXPECT_EQ(sound.SoundOpen(), c.open);
  for (const auto& channel : sound.AudioChannels())
    EXPECT_EQ(channel.Mute(), !c.open);
  EXPECT_EQ(world.prefs->HasKey("SoundLumo"), c.after.has_value());
  if (c.after) {
    EXPECT_EQ(world.prefs->GetInt("SoundLumo"), *c.after);
  }
  EXPECT_TRUE(sound.MusicOpen());
}

TEST_P(SavedSwitchTest, MusicSwitchStartsFromMusicKey) {
  const SavedSwitchCase c = GetParam();
  if (c.saved) world.prefs->SetInt("MusicKey", *c.saved);
  SoundManager& sound = Sound();
  EXPECT_EQ(sound.MusicOpen(), c.open);
  EXPECT_EQ(sound.MusicChannel().Mute(), !c.open);
  EXPECT_EQ(sound.MusicChannel().AudibleVolume() > 0, c.open);
  EXPECT_EQ(world.prefs->HasKey("MusicKey"), c.after.has_value());
  if (c.after) {
    EXPECT_EQ(world.prefs->GetInt("MusicKey"), *c.after);
  }
  EXPECT_TRUE(sound.SoundOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Switches, SavedSwitchTest,
    ::testing::Values(SavedSwitchCase{"AbsentMeansOnAndIsSaved", std::nullopt, true, 1},
                      SavedSwitchCase{"OneIsOn", 1, true, 1},
                      SavedSwitchCase{"TwoIsOff", 2, false, 2},
                      SavedSwitchCase{"AnyOtherValueChangesNothing", 7, true, 7},
                      SavedSwitchCase{"ZeroChangesNothing", 0, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
