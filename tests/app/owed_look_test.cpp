// A headless frame that draws nothing carries only the panels' state into
// their widgets (what is shown); texts, colours and places wait for the
// first reader, which sees the values of its own moment: a screenshot shows
// its frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/offscreen_shot.h"
#include "engine/graphics/draw_schedule.h"
#include "engine/widgets/text.h"
#include "game/field/view/ball_trail.h"
#include "tests/app/panel_fixture.h"
#include "tests/support/temp_dir.h"
#include "ui/layout/built_panel.h"
#include "ui/layout/main_panel_ids.h"
#include "ui/panel_registry.h"

namespace pellmire {
namespace {

using W = MainPanelWidget;

class OwedLookTest : public PanelTest {
 protected:
  const layout::BuiltPanel& MainView() {
    for (const RegisteredPanel& entry : PanelRegistry::Of(world.ctx).Panels()) {
      if (entry.name == "MainPanel" && entry.built != nullptr) return *entry.built;
    }
    ADD_FAILURE() << "no main panel built from a layout table";
    std::abort();
  }
};

TEST_F(OwedLookTest, HeadlessFramesFormatNoTextButShowWhatTheGameReads) {
  Prefs().SetInt("ballCount1", 1);
  Start();
  const layout::BuiltPanel& view = MainView();
  const engine::Text& money = view.TextAt(W::MoneyText);
  const int placings = view.Placings();
  // The money changes in every frame; its widget's text is what a frame
  // formatted for drawing.
  int textsCarried = 0;
  std::string last = money.text;
  const std::string before = panel->MoneyText().text;
  for (int frame = 0; frame < 50; ++frame) {
    Store().AddMoney(BigNumber(7));  // as a ball's hit earns it
    world.Advance(0.02);
    if (money.text != last) ++textsCarried;
    last = money.text;
  }
  ASSERT_NE(panel->MoneyText().text, before);  // the money did change
  EXPECT_EQ(textsCarried, 0);
  EXPECT_EQ(view.Placings(), placings);

  // Which parts are shown is carried in the frame: a ball bought, and
  // enough money, show the next kind's buy row at once, with nothing read.
  const auto plasma = static_cast<int>(RowIndex(BallType::PLASMA));
  ASSERT_FALSE(view.NodeAt(W::Row, plasma).ActiveSelf());
  SetMoney(1e9);
  Row(BallType::BASIC).buyBtn.Click();
  world.Advance(0.02);
  ASSERT_TRUE(Row(BallType::PLASMA).Shown());
  EXPECT_TRUE(view.NodeAt(W::Row, plasma).ActiveSelf());
}

TEST_F(OwedLookTest, AScreenshotAfterHeadlessFramesShowsTheTextsOfItsFrame) {
  Prefs().SetInt("ballCount1", 3);
  Start();
  for (int frame = 0; frame < 50; ++frame) {
    Store().AddMoney(BigNumber(7));
    world.Advance(0.02);
  }
  const testing_support::TempDir dir;
  std::string error;
  ASSERT_TRUE(WriteScreenshot(world.ctx, {540, 960}, (dir / "shot.png").string(), &error)) << error;
  const layout::BuiltPanel& view = MainView();
  const int basic = static_cast<int>(RowIndex(BallType::BASIC));
  const struct {
    const char* what;
    const std::string& shown;
    const std::string& wanted;
  } cases[] = {
      {"money", view.TextAt(W::MoneyText).text, panel->MoneyText().text},
      {"level", view.TextAt(W::LevelText).text, panel->levelText.text},
      {"balls", view.TextAt(W::BallCountText).text, panel->totalBallCount.text},
      {"row count", view.TextAt(W::RowCount, basic).text, Row(BallType::BASIC).countText.text},
      {"row price", view.TextAt(W::RowPrice, basic).text, Row(BallType::BASIC).priceText.text},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(c.wanted.empty()) << c.what;
    EXPECT_EQ(c.shown, c.wanted) << c.what;
  }
}

// Trails shown: a run that will draw records them as the balls fly, one that
// never draws (headless, no screenshot asked for) records no point.
class TrailRecordTest : public PanelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TrailRecordTest, BallTrailsRecordOnlyInARunThatWillDraw) {
  const bool drawsAhead = GetParam();
  // As the app does before it makes the scene.
  engine::DrawSchedule::Of(world.ctx).drawsAhead = drawsAhead;
  Prefs().SetInt("ballCount1", 3);
  Prefs().SetInt("showTrail", 1);
  Start();
  world.Advance(1.0);
  std::vector<BallTrail*> trails;
  for (const auto& root : world.ctx.CurrentScene().Roots())
    root->GetComponentsInChildren<BallTrail>(trails);
  ASSERT_GE(trails.size(), 3U);
  std::size_t points = 0;
  for (const BallTrail* trail : trails)
    points += trail->Points().Size();
  if (drawsAhead) {
    EXPECT_GT(points, 0U);
  } else {
    EXPECT_EQ(points, 0U);
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, TrailRecordTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Drawn" : "NeverDrawn"; });

}  // namespace
}  // namespace pellmire
