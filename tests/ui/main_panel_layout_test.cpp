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
                      engine::PixelSize{1920, 1080}, engine::PixelSize{2560, 1080}),
    [](const ::testing::TestParamInfo<engine::PixelSize>& info) {
      return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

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

namespace pellmire {
namespace {

// A portrait row of system buttons shares its width by what the labels
// need: a long label gets a wider button, and all of them keep the row.
TEST(MainPanelLayoutPacking, ALongLabelGetsTheRoomAShortOneLeaves) {
  for (const engine::PixelSize screen :
       {engine::PixelSize{540, 960}, engine::PixelSize{1080, 2400}}) {
    MainPanelLayout l = MainPanelLayout::For(screen);
    std::array<bool, MainPanelLayout::kCount> all{};
    all.fill(true);
    // Canvas units at the labels' size; together more than the row holds.
    const std::array<float, MainPanelLayout::kCount> labels = {140, 150, 210, 130, 190, 125};
    l.PackSystemButtons(all, labels);
    const auto& b = l.systemButtons;
    EXPECT_GT(b[MainPanelLayout::kAchievement].width, b[MainPanelLayout::kUpgrades].width);
    EXPECT_GT(b[MainPanelLayout::kUpgrades].width, b[MainPanelLayout::kSetting].width);
    for (std::size_t i = 1; i < b.size(); ++i)
      EXPECT_NEAR(b[i].x - b[i - 1].Right(), 12 * l.canvasScale, 1e-3);
    EXPECT_GE(b.front().x, l.systemButtonArea.x - 1e-3f);
    EXPECT_LE(b.back().Right(), l.systemButtonArea.Right() + 1e-3f);
    // Short labels leave room: the buttons grow evenly, centred in the row.
    l.PackSystemButtons(all, {40, 40, 80, 40, 40, 40});
    EXPECT_NEAR(b[MainPanelLayout::kAchievement].width - b[MainPanelLayout::kUpgrades].width,
                40 * l.canvasScale, 1e-3);
    EXPECT_NEAR(b.front().x - l.systemButtonArea.x, l.systemButtonArea.Right() - b.back().Right(),
                1e-3);
  }
}

}  // namespace
}  // namespace pellmire
