/*
 * Runs the SDL audio output without a sound card by picking an SDL driver through a hint before
 * each open. The fixture opens one device on the "dummy" driver for the channel tests and skips
 * them where that driver is absent. Two further tests choose their own driver: an unknown name
 * forces the fallback to the null device, and "disk" captures the mixed samples for a check of
 * their peaks. Order matters throughout, since the hint has to be set before the output opens and
 * one output has to close before the next can open.
 */
#include "engine/audio/sdl/sdl_audio_device.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/clip_synthesis.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_context.h"

namespace {

// SDL reads the driver choice when the audio system starts; the hint beats
// SDL_AUDIODRIVER from the environment and lasts until reset.
class DriverChoice {
 public:
  // The hint lasts as long as this object, so it has to be alive when the device is opened.
  explicit DriverChoice(const char* driver) { SDL_SetHint(SDL_HINT_AUDIODRIVER, driver); }
  ~DriverChoice() { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
};

// Looped by the channel tests, so that a playing channel cannot run out of clip between two checks
// on a slow machine.
std::shared_ptr<const engine::AudioClip> LongTone() {
  return std::make_shared<const engine::AudioClip>(engine::SynthesizeClip(
      {.name = "tone", .voices = {engine::Tone(engine::Waveform::Sine, 0, 1, 440, 1)}}));
}

// SDL's "dummy" driver takes the mixed sound and drops it, which runs the
// whole mixer path without a sound card.
class SdlAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    device = engine::SdlAudioDevice::Open(&error);
    // A skip in SetUp keeps the test body from running, so the bodies can use `device` without a
    // null check.
    if (!device) GTEST_SKIP() << "SDL has no dummy audio driver here: " << error;
  }

  // Declared before `device`: the hint is set while the fixture is built, ahead of the open in
  // SetUp, and is reset only after the device is destroyed.
  DriverChoice dummy{"dummy"};
  std::unique_ptr<engine::SdlAudioDevice> device;
};

TEST_F(SdlAudioDeviceTest, ChannelsPlayStopAndMuteThroughTheMixer) {
  EXPECT_EQ(device->Name(), "sdl");
  const engine::ChannelId first = device->OpenChannel();
  const engine::ChannelId second = device->OpenChannel();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(device->ChannelCount(), 2);

  device->Play(first, LongTone(), 0.5f, true);
  EXPECT_TRUE(device->IsPlaying(first));
  EXPECT_FALSE(device->IsPlaying(second));
  EXPECT_NEAR(device->AudibleVolume(first), 0.5f, 0.01f);

  device->SetMute(first, true);
  EXPECT_TRUE(device->IsPlaying(first));
  EXPECT_EQ(device->AudibleVolume(first), 0);
  // No new Play comes before the next check: the channel has to remember its 0.5 through the mute.
  device->SetMute(first, false);
  EXPECT_NEAR(device->AudibleVolume(first), 0.5f, 0.01f);

  device->Stop(first);
  EXPECT_FALSE(device->IsPlaying(first));
}

TEST_F(SdlAudioDeviceTest, MusicPlaysBesideTheEffects) {
  const engine::ChannelId effect = device->OpenChannel();
  device->Play(engine::kMusicChannel, LongTone(), 1, true);
  device->Play(effect, LongTone(), 1, true);
  EXPECT_TRUE(device->IsPlaying(engine::kMusicChannel));
  device->Stop(effect);
  EXPECT_TRUE(device->IsPlaying(engine::kMusicChannel));
  EXPECT_FALSE(device->IsPlaying(effect));
}

TEST_F(SdlAudioDeviceTest, NoClipAndUnknownChannelsPlayNothing) {
  const engine::ChannelId channel = device->OpenChannel();
  device->Play(channel, nullptr, 1, true);
  EXPECT_FALSE(device->IsPlaying(channel));
  // Only channel 0 has been opened, so 5 is a number the device never gave out.
  device->Play(5, LongTone(), 1, true);
  EXPECT_FALSE(device->IsPlaying(5));
}

TEST_F(SdlAudioDeviceTest, OnlyOneOutputIsOpenAtATime) {
  std::string error;
  // The fixture's device still holds the output, so a second open gives null and a reason in
  // `error`.
  EXPECT_EQ(engine::SdlAudioDevice::Open(&error), nullptr);
  EXPECT_FALSE(error.empty());
  device.reset();
  // The device opened here is a temporary, closed again at the end of this statement.
  EXPECT_NE(engine::SdlAudioDevice::Open(&error), nullptr);
}

TEST(OpenAudioDevice, WithoutAnOutputFallsBackToTheNullDeviceAndSaysSoOnce) {
  const DriverChoice none("no-such-driver");
  testing_support::TestWorld world;
  // The notice is given once per process, so a test that ran earlier may have used it up. The
  // expected count of warnings is then 0 instead of 1, however many devices fall back here.
  const bool toldBefore = engine::AudioFallbackNoticeGiven();
  testing_support::LogCapture log;
  const auto first = engine::OpenAudioDevice(world.ctx.Time());
  const auto second = engine::OpenAudioDevice(world.ctx.Time());
  EXPECT_EQ(first->Name(), "null");
  EXPECT_EQ(second->Name(), "null");
  EXPECT_TRUE(engine::AudioFallbackNoticeGiven());
  EXPECT_EQ(log.Count(spdlog::level::warn, "no sound output"), toldBefore ? 0 : 1);
}

// SDL's "disk" driver writes what the output plays to a file, in real time:
// what a player's speakers would get.
TEST(SdlDiskAudio, TenLoudChannelsInPhaseNeverReachFullScale) {
  const testing_support::TempDir dir;
  const std::string file = (dir / "mix.raw").string();
  ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  std::vector<std::int16_t> heard;
  {
    // The inner block destroys the device before this hint, and both before the file is read.
    const DriverChoice disk("disk");
    std::string error;
    auto device = engine::SdlAudioDevice::Open(&error);
    if (!device) {
      ::unsetenv("SDL_DISKAUDIOFILE");
      GTEST_SKIP() << "SDL has no disk audio driver here: " << error;
    }
    const auto tone = LongTone();  // a sine at 0.8 of full scale
    for (int i = 0; i < 10; ++i)
      device->Play(device->OpenChannel(), tone, 1, true);
    // The driver writes in real time, so the test has to let some sound pass before it closes the
    // output.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }  // closing the output ends the file
  ::unsetenv("SDL_DISKAUDIOFILE");
  const std::string bytes = testing_support::ReadFileBytes(file);
  heard.resize(bytes.size() / sizeof(std::int16_t));
  std::memcpy(heard.data(), bytes.data(), heard.size() * sizeof(std::int16_t));
  ASSERT_GT(heard.size(), 44100u / 10);  // at least a tenth of a second of stereo
  int peak = 0;
  std::size_t fullScale = 0;
  for (const std::int16_t sample : heard) {
    peak = std::max(peak, std::abs(static_cast<int>(sample)));
    // Both ends of the 16-bit range count, since a clipped wave would sit at either.
    if (sample >= 32767 || sample <= -32768) ++fullScale;
  }
  // Ten tones at 0.8 would add up to 8 times full scale. The peak has to be above 26213, louder
  // than one tone alone, so a mix that is merely silent or turned far down does not pass.
  EXPECT_GT(peak, 0.8 * 32767);
  EXPECT_EQ(fullScale, 0u) << "of " << heard.size() << " samples";
}

}  // namespace
