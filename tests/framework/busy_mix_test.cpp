#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/audio/null_audio_device.h"
#include "framework/sound_manager.h"
#include "tests/support/test_context.h"

namespace {

using pellmire::SoundManager;
using pellmire::SoundType;

// What the mix of a run did, sample by sample.
struct MixLevels {
  std::int64_t samples = 0;
  std::int64_t fullScale = 0;  // at +32767 or -32768
  int peak = 0;

  void Add(std::span<const std::int16_t> block) {
    for (const std::int16_t sample : block) {
      ++samples;
      if (sample >= 32767 || sample <= -32768) ++fullScale;
      peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
  }
};

// A late-game minute: every frame a few bricks are knocked, every seventh a
// whole row at once; frenzy taps come in bursts, and on top of it all the
// player presses buttons, buys upgrades, and power-ups go off. The null device
// mixes it on the game clock as the speakers would.
class BusyMinuteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto device = std::make_unique<engine::NullAudioDevice>(world.ctx.Time());
    device->RecordMix([this](std::span<const std::int16_t> block) { levels.Add(block); });
    recorder = device.get();
    ASSERT_TRUE(world.ctx.GetService<engine::AudioService>().UseDevice(std::move(device)));
  }

  // Plays an effect that must never be lost, and notes it when it is.
  void PlayImportant(SoundType type) {
    ++importantAsked;
    if (SoundManager::Instance().PlayAudio(type) == nullptr) {
      lostImportant.push_back(std::string(pellmire::Name(type)) + " at frame " +
                              std::to_string(frame));
    }
  }

  void RunBusyMinute() {
    SoundManager& sound = SoundManager::Instance();
    constexpr int kFrames = 3000;  // 60 s of 0.02 s frames
    for (frame = 0; frame < kFrames; ++frame) {
      const int bricks = frame % 7 == 0 ? 14 : 2 + frame % 3;
      for (int i = 0; i < bricks; ++i)
        sound.PlayAudio(SoundType::Tap2);
      if (frame % 25 < 5) sound.PlayAudio(SoundType::TapNewBall);
      if (frame % 50 == 0) PlayImportant(SoundType::Click);
      if (frame % 140 == 0) PlayImportant(SoundType::Upgrade1);  // a purchase in a full frame
      if (frame % 350 == 7) PlayImportant(SoundType::CashedUp);
      if (frame % 500 == 14) PlayImportant(SoundType::DemonCore2);
      if (frame % 650 == 21) PlayImportant(SoundType::NewBall);
      if (frame % 900 == 35) PlayImportant(SoundType::Error1);
      world.Advance(engine::GameTime::kFixedStep);
    }
    recorder->FlushMix();
  }

  testing_support::TestWorld world;
  engine::NullAudioDevice* recorder = nullptr;
  MixLevels levels;
  int frame = 0;
  int importantAsked = 0;
  std::vector<std::string> lostImportant;
};

TEST_F(BusyMinuteTest, TheMixNeverReachesFullScaleAndNoImportantSoundIsLost) {
  RunBusyMinute();
  // The whole minute was mixed, and it was loud.
  EXPECT_NEAR(static_cast<double>(levels.samples), 60.0 * engine::kDefaultSampleRate,
              engine::kDefaultSampleRate * 0.05);
  EXPECT_GT(levels.peak, 16000);
  EXPECT_EQ(levels.fullScale, 0) << "peak " << levels.peak;
  EXPECT_GT(importantAsked, 50);
  EXPECT_TRUE(lostImportant.empty())
      << lostImportant.size() << " lost, first " << lostImportant.front();
}

}  // namespace
