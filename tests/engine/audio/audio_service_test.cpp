/*
 * Checks the audio service and the channel handles it gives out, on a device that makes no sound.
 * Clips are stored in the service by path, while a channel carries its own clip, mute, volume and
 * loop settings to the device. The device takes its time from the world's clock, so a clip runs
 * out when the test advances the world. It has to be chosen before the first channel opens, and a
 * channel's destruction ends its sound.
 */
#include "engine/audio/audio_service.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/null_audio_device.h"
#include "tests/support/test_context.h"

namespace {

using engine::AudioChannel;
using engine::AudioClip;
using engine::AudioService;
using engine::NullAudioDevice;

std::shared_ptr<const AudioClip> ClipOf(double seconds) {
  auto clip = std::make_shared<AudioClip>();
  // The length is cut to whole samples: at 44100 samples a second, half a second is 22050 of them.
  clip->samples.assign(static_cast<std::size_t>(seconds * clip->sampleRate), 500);
  return clip;
}

class AudioServiceTest : public ::testing::Test {
 protected:
  testing_support::TestWorld world;
  // The reference comes from the world, so the world has to be declared above it.
  AudioService& audio = world.ctx.GetService<AudioService>();
  const NullAudioDevice& Null() const {
    // The cast is to a reference, so it throws if another kind of device is installed.
    return dynamic_cast<const NullAudioDevice&>(audio.Device());
  }
};

TEST_F(AudioServiceTest, StartsOnTheNullDevice) {
  EXPECT_EQ(audio.Device().Name(), "null");
}

TEST_F(AudioServiceTest, ClipsAreFoundByPathAndMissingOnesAreNull) {
  const auto click = ClipOf(0.05);
  audio.AddClip("Sound/Click", click);
  // Pointers are compared, so this asks for the very clip that was added, not an equal copy.
  EXPECT_EQ(audio.LoadClip("Sound/Click"), click);
  EXPECT_EQ(audio.LoadClip("Sound/Nothing"), nullptr);
  // The whole path is the key; its last part alone finds nothing.
  EXPECT_EQ(audio.LoadClip("Click"), nullptr);
  const auto other = ClipOf(0.1);
  audio.AddClip("Sound/Click", other);  // replaces
  EXPECT_EQ(audio.LoadClip("Sound/Click"), other);
  EXPECT_EQ(audio.ClipCount(), 1u);
}

TEST_F(AudioServiceTest, ADeviceCanBeInstalledOnlyBeforeChannelsAreOpen) {
  EXPECT_FALSE(audio.UseDevice(nullptr));
  auto replacement = std::make_unique<NullAudioDevice>(world.ctx.Time());
  // The plain pointer is taken before the move, since the unique_ptr is empty after it.
  const auto* installed = replacement.get();
  EXPECT_TRUE(audio.UseDevice(std::move(replacement)));
  EXPECT_EQ(&audio.Device(), installed);

  AudioChannel channel = audio.OpenChannel();
  // The refused device leaves the earlier one in place, so the open channel keeps the device it
  // was opened on.
  EXPECT_FALSE(audio.UseDevice(std::make_unique<NullAudioDevice>(world.ctx.Time())));
  EXPECT_EQ(&audio.Device(), installed);
}

TEST_F(AudioServiceTest, ChannelSettingsHoldAcrossPlays) {
  AudioChannel channel = audio.OpenChannel();
  channel.SetMute(true);
  channel.SetVolume(0.5f);
  channel.SetClip(ClipOf(0.1));
  channel.Play();
  // Twice the clip's length passes, so the first play is over before the second clip is set.
  world.Advance(0.2);
  channel.SetClip(ClipOf(0.1));
  channel.Play();
  EXPECT_TRUE(channel.IsPlaying());
  // Mute changes what is heard, not whether the clip plays. The volume of 0.5 is kept meanwhile
  // and is back once mute is off.
  EXPECT_EQ(channel.AudibleVolume(), 0);
  channel.SetMute(false);
  EXPECT_FLOAT_EQ(channel.AudibleVolume(), 0.5f);
}

TEST_F(AudioServiceTest, ChangingTheClipStopsTheOnePlaying) {
  AudioChannel channel = audio.OpenChannel();
  channel.SetClip(ClipOf(1));
  channel.Play();
  channel.SetClip(ClipOf(1));
  EXPECT_FALSE(channel.IsPlaying());
  channel.Play();
  channel.SetClip(nullptr);
  EXPECT_FALSE(channel.IsPlaying());
  channel.Play();  // no clip: nothing sounds
  EXPECT_FALSE(channel.IsPlaying());
}

TEST_F(AudioServiceTest, LoopingChannelPlaysUntilStopped) {
  AudioChannel channel = audio.OpenChannel();
  channel.SetClip(ClipOf(0.1));
  channel.SetLoop(true);
  channel.Play();
  // This is twenty times the clip's length, so the channel can only still be playing because it
  // loops.
  world.Advance(2);
  EXPECT_TRUE(channel.IsPlaying());
  channel.Stop();
  EXPECT_FALSE(channel.IsPlaying());
}

TEST_F(AudioServiceTest, AChannelGoingAwayStopsItsClip) {
  engine::ChannelId id = 0;
  {
    AudioChannel channel = audio.OpenChannel();
    // The number is kept because the handle is gone by the time the device is asked about the
    // channel.
    id = channel.Id();
    channel.SetClip(ClipOf(1));
    channel.SetLoop(true);
    channel.Play();
    AudioChannel moved = std::move(channel);  // the handle moves, the sound goes on
    EXPECT_FALSE(channel.Bound());            // NOLINT(bugprone-use-after-move)
    EXPECT_TRUE(moved.IsPlaying());
  }
  // The clip loops and no time has passed, so what stopped it is the end of the scope, where the
  // moved handle is destroyed.
  EXPECT_FALSE(Null().IsPlaying(id));
}

TEST_F(AudioServiceTest, MusicChannelIsNotAnEffectChannel) {
  AudioChannel music = audio.OpenMusicChannel();
  AudioChannel effect = audio.OpenChannel();
  EXPECT_EQ(music.Id(), engine::kMusicChannel);
  // The music channel was opened first, yet the effect still gets number 0: music has a fixed
  // number of its own and uses up none of theirs.
  EXPECT_EQ(effect.Id(), 0);
  music.SetClip(ClipOf(0.1));
  music.Play();
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_FALSE(effect.IsPlaying());
}

TEST(AudioChannel, AnUnboundChannelDoesNothing) {
  // A handle made this way belongs to no service, so each call has to be accepted without effect.
  AudioChannel channel;
  channel.SetClip(ClipOf(1));
  channel.SetMute(true);
  channel.Play();
  EXPECT_FALSE(channel.Bound());
  EXPECT_FALSE(channel.IsPlaying());
  EXPECT_EQ(channel.AudibleVolume(), 0);
}

}  // namespace
