// The main panel's layout on screens of many shapes: the play area keeps the
// field's square cells, stays on the screen and clear of every other part.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/print_engine_types.h"
#include "ui/main_panel_layout.h"

namespace pellmire {
namespace {

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return !a.Intersect(b).Empty();
}

bool Inside(const engine::Rect& inner, engine::PixelSize screen) {
  return inner.x >= 0 && inner.y >= 0 && inner.Right() <= static_cast<float>(screen.width) + 0.5f &&
         inner.Bottom() <= static_cast<float>(screen.height) + 0.5f;
}

class MainPanelLayoutTest : public ::testing::TestWithParam<engine::PixelSize> {};

TEST_P(MainPanelLayoutTest, PlayAreaHasSquareCellsAndLeavesRoomForEveryPart) {
  const engine::PixelSize screen = GetParam();
  const MainPanelLayout l = MainPanelLayout::For(screen);
  EXPECT_EQ(l.landscape, screen.width > screen.height);
  EXPECT_NEAR(l.playArea.width / l.playArea.height, 15.0f / 20.0f, 1e-3);
  EXPECT_TRUE(Inside(l.playArea, screen));

  std::vector<engine::Rect> parts;
  for (const engine::Rect& r : {l.levelText, l.moneyText, l.blackBrickText, l.ballCountText})
    parts.push_back(r);
  for (const engine::Rect& r : l.ballRows)
    parts.push_back(r);
  for (const engine::Rect& r : l.systemButtons)
    parts.push_back(r);
  for (const engine::Rect& r : l.powerUpBadges)
    parts.push_back(r);
  for (const engine::Rect& part : parts) {
    EXPECT_TRUE(Inside(part, screen));
    EXPECT_FALSE(Overlap(part, l.playArea));
  }
  // Buttons and rows stay finger-sized: at least 100 reference units, about
  // 6 mm on a phone 1080 pixels and 65 mm wide.
  const float finger = 100 * l.canvasScale;
  for (const engine::Rect& button : l.systemButtons) {
    EXPECT_GE(button.height, finger);
  }
  for (const engine::Rect& row : l.ballRows) {
    EXPECT_GE(row.height, finger);
    EXPECT_GE(row.width, finger);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MainPanelLayoutTest,
    ::testing::Values(engine::PixelSize{1080, 1920}, engine::PixelSize{540, 960},
                      engine::PixelSize{1080, 2400}, engine::PixelSize{1536, 2048},
                      engine::PixelSize{1000, 1000}, engine::PixelSize{1280, 720},
                      engine::PixelSize{1920, 1080}, engine::PixelSize{2560, 1080}));

TEST(MainPanelLayoutPacking, HiddenSystemButtonsLeaveNoGap) {
  MainPanelLayout l = MainPanelLayout::For({1080, 1920});
  l.PackSystemButtons({true, false, false, false, false, true});
  const engine::Rect& upgrades = l.systemButtons[MainPanelLayout::kUpgrades];
  const engine::Rect& setting = l.systemButtons[MainPanelLayout::kSetting];
  EXPECT_TRUE(l.systemButtons[MainPanelLayout::kPowerUps].Empty());
  EXPECT_FALSE(upgrades.Empty());
  EXPECT_LT(upgrades.x, setting.x);
  EXPECT_NEAR(setting.x - upgrades.Right(), 12 * l.canvasScale, 1e-3);
}

}  // namespace
}  // namespace pellmire
