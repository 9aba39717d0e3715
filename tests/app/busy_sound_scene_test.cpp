// The game's sound in the assembled scene on a busy minute: rows of bricks
// tapped in the same frame and upgrades bought among them, the mix recorded
// on the game clock as the speakers would hear it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "engine/audio/audio_service.h"
#include "engine/audio/null_audio_device.h"
#include "engine/graphics/pointer_input.h"
#include "framework/sound_manager.h"
#include "game/field/brick.h"
#include "game/field/view/game_camera.h"
#include "tests/app/panel_fixture.h"

namespace pellmire {
namespace {

class BusySoundSceneTest : public PanelTest {
 protected:
  void SetUp() override {
    auto device = std::make_unique<engine::NullAudioDevice>(world.ctx.Time());
    device->RecordMix([this](std::span<const std::int16_t> block) {
      for (const std::int16_t sample : block) {
        ++samples;
        if (sample >= 32767 || sample <= -32768) ++fullScale;
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
      }
    });
    recorder = device.get();
    ASSERT_TRUE(world.ctx.GetService<engine::AudioService>().UseDevice(std::move(device)));
  }

  // A finger on each of `count` bricks, all in this frame.
  void TapBricks(int count, int first) {
    auto& pointer = world.ctx.GetService<engine::PointerInput>();
    const auto& bricks = Field().bricksList;
    for (int i = 0; i < count && !bricks.empty(); ++i) {
      const Brick& brick = *bricks[static_cast<std::size_t>(first + i) % bricks.size()];
      const engine::Vec2 at =
          GameCamera::Instance().WorldCamera().WorldToScreen(brick.GetNode().Position().XY());
      pointer.Push({engine::PointerEvent::Phase::Down, at});
      pointer.Push({engine::PointerEvent::Phase::Up, at});
    }
  }

  engine::NullAudioDevice* recorder = nullptr;
  std::int64_t samples = 0;
  std::int64_t fullScale = 0;
  int peak = 0;
};

TEST_F(BusySoundSceneTest, RowsOfTapsAndPurchasesNeverReachFullScaleNorLoseAPurchase) {
  Prefs().SetInt("gameLevel", 99);  // bricks of 99: taps knock them, none breaks
  Prefs().SetInt("ballCount1", 1);
  Start();
  SetMoney(1e12);
  const auto powerLevel = [this] { return UpgradeRow(BallType::BASIC).att2->Record()->powerLevel; };
  panel->upgradesBtn.Click();
  const int startLevel = powerLevel();
  upgrades->btnClose.Click();
  const int startHits = SoundManager::Instance().MergedEffects();
  int purchases = 0;
  for (int frame = 0; frame < 3000; ++frame) {
    TapBricks(frame % 7 == 0 ? 14 : 3, frame * 5);
    world.ctx.Frame(0.02f);
    if (frame % 140 == 70) {
      // Open the upgrades, buy, close, between two frames full of taps.
      panel->upgradesBtn.Click();
      UpgradeRow(BallType::BASIC).att2->upgradeBtn.Click();
      upgrades->btnClose.Click();
      ++purchases;
    }
  }
  recorder->FlushMix();
  const SoundManager& sound = SoundManager::Instance();
  EXPECT_EQ(powerLevel(), startLevel + purchases);
  EXPECT_GT(sound.MergedEffects() - startHits, 1000);  // the rows were tapped
  EXPECT_NEAR(static_cast<double>(samples), 60.0 * engine::kDefaultSampleRate,
              engine::kDefaultSampleRate);
  EXPECT_GT(peak, 12000);
  EXPECT_EQ(fullScale, 0) << "peak " << peak;
  EXPECT_EQ(sound.DroppedEvents(), 0);
}

}  // namespace
}  // namespace pellmire
