#include "engine/audio/null_audio_device.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_levels.h"

#include "tests/support/test_context.h"

namespace {

using engine::AudioClip;
using engine::NullAudioDevice;

// A clip of exactly `seconds` of silence-free samples.
std::shared_ptr<const AudioClip> ClipOf(double seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "test";
  // The count comes from the clip's own rate, so the clip lasts the asked time whatever that rate
  // is; the cast drops any fraction of a sample.
  clip->samples.assign(static_cast<std::size_t>(seconds * clip->sampleRate), 1000);
  return clip;
}

class NullAudioDeviceTest : public ::testing::Test {
 protected:
  // The order of these members matters: the device is built from the world's clock and the channel
  // from the device, and they are destroyed in reverse.
  testing_support::TestWorld world;
  NullAudioDevice device{world.ctx.Time()};
  const engine::ChannelId channel = device.OpenChannel();
};

TEST_F(NullAudioDeviceTest, ChannelsAreNumberedFromZeroInOpeningOrder) {
  EXPECT_EQ(channel, 0);
  EXPECT_EQ(device.OpenChannel(), 1);
  EXPECT_EQ(device.OpenChannel(), 2);
  EXPECT_EQ(device.ChannelCount(), 3);
}

TEST_F(NullAudioDeviceTest, AClipPlaysForItsLengthOfGameTime) {
  device.Play(channel, ClipOf(0.1), 1, false);
  EXPECT_TRUE(device.IsPlaying(channel));
  // Both checks keep clear of the clip's end at 0.1 s: 0.08 lies before it and 0.12 after it, so
  // rounding in the clock cannot flip an answer.
  world.Advance(0.08);
  EXPECT_TRUE(device.IsPlaying(channel));
  EXPECT_NEAR(device.Position(channel), 0.08, 1e-9);
  world.Advance(0.04);
  EXPECT_FALSE(device.IsPlaying(channel));
  EXPECT_EQ(device.AudibleVolume(channel), 0);
}

TEST_F(NullAudioDeviceTest, ALoopingClipPlaysUntilStopped) {
  device.Play(channel, ClipOf(0.1), 1, true);
  world.Advance(1.04);
  EXPECT_TRUE(device.IsPlaying(channel));
  EXPECT_NEAR(device.Position(channel), 0.04, 1e-6);  // ten whole rounds and a bit
  device.Stop(channel);
  EXPECT_FALSE(device.IsPlaying(channel));
}

TEST_F(NullAudioDeviceTest, StartingAgainRestartsTheClip) {
  const auto clip = ClipOf(0.1);
  device.Play(channel, clip, 1, false);
  world.Advance(0.08);
  device.Play(channel, clip, 1, false);
  world.Advance(0.08);
  // 0.16 s have passed since the first Play, more than the clip's 0.1 s, so it can only still be
  // playing if the second Play reset the position to zero.
  EXPECT_TRUE(device.IsPlaying(channel));
  EXPECT_EQ(device.State(channel)->plays, 2u);
}

TEST_F(NullAudioDeviceTest, AMutedChannelKeepsPlayingSilently) {
  // Muting comes before Play to show that starting a clip does not clear it. The 0.8 given to Play
  // is kept meanwhile and is heard again after unmuting.
  device.SetMute(channel, true);
  device.Play(channel, ClipOf(0.1), 0.8f, false);
  EXPECT_TRUE(device.IsPlaying(channel));
  EXPECT_EQ(device.AudibleVolume(channel), 0);
  device.SetMute(channel, false);
  EXPECT_FLOAT_EQ(device.AudibleVolume(channel), 0.8f);
  world.Advance(0.12);
  EXPECT_FALSE(device.IsPlaying(channel));
}

TEST_F(NullAudioDeviceTest, PitchStretchesThePlayingTime) {
  device.Play(channel, ClipOf(0.1), 1, false);
  world.Advance(0.04);
  device.SetPitch(channel, 0.5f);  // the remaining 0.06 s of clip take 0.12 s
  // At half pitch 0.1 s of game time uses up 0.05 s of clip, so the position is 0.04 + 0.05 =
  // 0.09. The next 0.04 s add 0.02, which passes the end at 0.1.
  world.Advance(0.1);
  EXPECT_TRUE(device.IsPlaying(channel));
  EXPECT_NEAR(device.Position(channel), 0.09, 1e-9);
  world.Advance(0.04);
  EXPECT_FALSE(device.IsPlaying(channel));
}

TEST_F(NullAudioDeviceTest, NothingPlaysWithoutAClip) {
  device.Play(channel, nullptr, 1, true);
  EXPECT_FALSE(device.IsPlaying(channel));
  device.Play(channel, std::make_shared<const AudioClip>(), 1, true);  // no samples
  EXPECT_FALSE(device.IsPlaying(channel));
  // A refused start is not counted as a play.
  EXPECT_EQ(device.State(channel)->plays, 0u);
}

TEST_F(NullAudioDeviceTest, VolumeAndPitchStayInRange) {
  device.Play(channel, ClipOf(0.1), 3.0f, false);
  EXPECT_FLOAT_EQ(device.AudibleVolume(channel), 1.0f);
  device.SetVolume(channel, -1.0f);
  EXPECT_FLOAT_EQ(device.State(channel)->volume, 0.0f);
  device.SetPitch(channel, 0.0f);
  EXPECT_FLOAT_EQ(device.State(channel)->pitch, engine::kMinPitch);
  device.SetPitch(channel, 100.0f);
  EXPECT_FLOAT_EQ(device.State(channel)->pitch, engine::kMaxPitch);
}

TEST_F(NullAudioDeviceTest, TheMusicChannelIsSeparateFromTheEffectChannels) {
  device.Play(engine::kMusicChannel, ClipOf(0.1), 1, true);
  EXPECT_TRUE(device.IsPlaying(engine::kMusicChannel));
  EXPECT_FALSE(device.IsPlaying(channel));
  // The music channel works without being opened and does not add to the count, which stays at the
  // one effect channel of the fixture.
  EXPECT_EQ(device.ChannelCount(), 1);
}

TEST_F(NullAudioDeviceTest, UnknownChannelsAreIgnored) {
  // Only channel 0 is open, so these are a negative id, the first id past the end and one far
  // beyond it.
  for (const engine::ChannelId unknown : {-7, 1, 99}) {
    device.Play(unknown, ClipOf(0.1), 1, true);
    device.SetMute(unknown, true);
    device.SetPitch(unknown, 2);
    device.Stop(unknown);
    EXPECT_FALSE(device.IsPlaying(unknown)) << unknown;
    EXPECT_EQ(device.State(unknown), nullptr) << unknown;
  }
  EXPECT_FALSE(device.IsPlaying(channel));
}

// Asked to, the device mixes what its channels play on the game clock, the
// way the speakers would hear it.
TEST_F(NullAudioDeviceTest, ARecordedMixFollowsTheGameClock) {
  std::vector<std::int16_t> heard;
  device.RecordMix([&heard](std::span<const std::int16_t> block) {
    heard.insert(heard.end(), block.begin(), block.end());
  });
  world.Advance(0.1);
  device.Play(channel, ClipOf(0.2), 0.5f, false);  // starts 0.1 s in
  world.Advance(0.5);
  device.FlushMix();
  ASSERT_EQ(heard.size(), static_cast<std::size_t>(0.6 * engine::kDefaultSampleRate));
  const auto at = [&heard](double seconds) {
    return heard[static_cast<std::size_t>(seconds * engine::kDefaultSampleRate)];
  };
  EXPECT_EQ(at(0.05), 0);
  EXPECT_NEAR(at(0.2), 500, 2);  // the clip's 1000 at half volume
  EXPECT_EQ(at(0.45), 0);
  // Nothing is mixed twice and nothing is skipped as the clock goes on.
  device.FlushMix();
  EXPECT_EQ(heard.size(), static_cast<std::size_t>(0.6 * engine::kDefaultSampleRate));
}

TEST_F(NullAudioDeviceTest, WithoutARecordingNothingIsMixed) {
  // The default costs a headless run nothing: no mixer, so a flush has no sink to reach.
  device.Play(channel, ClipOf(0.2), 1, false);
  world.Advance(0.1);
  device.FlushMix();
  EXPECT_TRUE(device.IsPlaying(channel));
}

}  // namespace

// A recording begun on channels already set up (muted, pitched)
// hears them as they are set: a muted channel stays silent in the mix and a
// pitched one plays its clip at that rate, as the speakers would.
TEST_F(NullAudioDeviceTest, ARecordingBegunLaterKeepsTheChannelsSettings) {
  const engine::ChannelId music = engine::kMusicChannel;
  device.SetMute(channel, true);
  device.SetPitch(music, 2);
  std::vector<std::int16_t> heard;
  device.RecordMix([&heard](std::span<const std::int16_t> block) {
    heard.insert(heard.end(), block.begin(), block.end());
  });
  device.Play(channel, ClipOf(0.4), 1, false);
  device.Play(music, ClipOf(0.2), 0.5f, false);
  world.Advance(0.4);
  device.FlushMix();
  ASSERT_EQ(heard.size(), static_cast<std::size_t>(0.4 * engine::kDefaultSampleRate));
  const auto at = [&heard](double seconds) {
    return heard[static_cast<std::size_t>(seconds * engine::kDefaultSampleRate)];
  };
  EXPECT_NEAR(at(0.05), 500, 2);  // the music alone at half volume: the effect is muted
  EXPECT_EQ(at(0.15), 0);         // twice as fast, its 0.2 s took 0.1 s
  EXPECT_EQ(at(0.3), 0);
}
