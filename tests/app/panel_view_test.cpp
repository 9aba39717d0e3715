// The drawn panels take the finger: presses at the widgets' screen places
// reach the panels' click paths, and what the panels show reaches the widgets.
#include <gtest/gtest.h>

#include "app/screen_fit.h"
#include "engine/graphics/null_renderer.h"
#include "engine/graphics/pointer_input.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_system.h"
#include "game/field/brick.h"
#include "game/field/view/game_camera.h"
#include "tests/app/panel_fixture.h"
#include "ui/layout/built_panel.h"
#include "ui/panel_registry.h"

namespace pellmire {
namespace {

using Phase = engine::PointerEvent::Phase;

class PanelViewTest : public PanelTest {
 protected:
  void Press(engine::Vec2 at) {
    auto& pointer = world.ctx.GetService<engine::PointerInput>();
    pointer.Push({Phase::Down, at});
    world.Advance(0.02);
    pointer.Push({Phase::Up, at});
    world.Advance(0.02);
  }
  void Down(engine::Vec2 at) {
    world.ctx.GetService<engine::PointerInput>().Push({Phase::Down, at});
    world.Advance(0.02);
  }
  void Up(engine::Vec2 at) {
    world.ctx.GetService<engine::PointerInput>().Push({Phase::Up, at});
    world.Advance(0.02);
  }
  int Placings(const std::string& name) {
    for (const RegisteredPanel& entry : PanelRegistry::Of(world.ctx).Panels()) {
      if (entry.name == name && entry.built != nullptr) return entry.built->Placings();
    }
    ADD_FAILURE() << "no panel " << name << " built from a layout table";
    return -1;
  }
};

TEST_F(PanelViewTest, APressOnTheDrawnBuyButtonBuysABall) {
  Start();
  SetMoney(1000);
  world.Advance(0.02);
  const engine::Vec2 at = panel->layout.ballRows[0].Center();
  Press(at);
  EXPECT_EQ(Store().GetBallCount(BallType::BASIC), 1);
  EXPECT_EQ(Field().ballList.size(), 1U);
}

TEST_F(PanelViewTest, HoldingTheBuyButtonShowsThePopupUntilRelease) {
  Prefs().SetInt("ballCount1", 2);
  Start();
  SetMoney(0);
  const engine::Vec2 at = panel->layout.ballRows[0].Center();
  Down(at);
  EXPECT_TRUE(panel->ballInfo->infoShown);
  Up(at);
  EXPECT_FALSE(panel->ballInfo->infoShown);
}

TEST_F(PanelViewTest, TheUpgradesButtonOpensThePanelAndItsDimmedBackgroundClosesIt) {
  Start();
  Press(panel->layout.systemButtons[MainPanelLayout::kUpgrades].Center());
  ASSERT_TRUE(upgrades->IsShow());
  world.Advance(0.5);  // the card's pop-in
  // A corner of the screen is the dimmed background, outside the card.
  Press({3, 3});
  EXPECT_FALSE(upgrades->IsShow());
}

TEST_F(PanelViewTest, APressOnAnOpenPanelNeverTapsTheBrickUnderIt) {
  Start();
  std::vector<int> hp;
  for (const Brick* brick : Field().bricksList)
    hp.push_back(brick->hp);
  int pressed = 0;
  for (const Brick* brick : Field().bricksList) {
    if (brick->IsHide()) continue;
    // A brick under the dim closes the panel with its press (the card fits
    // its rows and leaves much of the field under the dim): open it again.
    if (!upgrades->IsShow())
      Press(panel->layout.systemButtons[MainPanelLayout::kUpgrades].Center());
    ASSERT_TRUE(upgrades->IsShow());
    const engine::Vec2 at =
        GameCamera::Instance().WorldCamera().WorldToScreen(brick->GetNode().Position().XY());
    Down(at);
    Up(at);
    ++pressed;
  }
  EXPECT_GT(pressed, 0);
  std::vector<int> after;
  for (const Brick* brick : Field().bricksList)
    after.push_back(brick->hp);
  EXPECT_EQ(after, hp);
}

// Money changing on every frame, balls bought: the panels' values follow,
// their places are kept. A new screen, or a row that comes, places them again.
// The frames are drawn, as in a window (a headless frame places nothing
// until something reads the places: see owed_look_test.cpp).
TEST_F(PanelViewTest, ThePanelsArePlacedOnlyWhenTheScreenOrTheRoomOfTheirPartsChanges) {
  Prefs().SetInt("ballCount1", 1);
  engine::WidgetSystem::Of(world.ctx).drawsEveryFrame = true;
  Start();
  const int mainAtStart = Placings("MainPanel");
  EXPECT_GE(mainAtStart, 1);
  for (int frame = 0; frame < 50; ++frame) {
    SetMoney(1000 + frame);
    world.Advance(0.02);
  }
  Row(BallType::BASIC).buyBtn.Click();
  world.Advance(0.5);
  EXPECT_EQ(Placings("MainPanel"), mainAtStart);

  FitGameToScreen(world.ctx, {1280, 720});
  world.Advance(0.1);
  EXPECT_EQ(Placings("MainPanel"), mainAtStart + 1);

  panel->upgradesBtn.Click();
  world.Advance(0.5);
  EXPECT_EQ(Placings("Upgrades"), 1);
  SetMoney(5000);
  world.Advance(0.5);
  EXPECT_EQ(Placings("Upgrades"), 1);
  // A second kind on the field: its row comes and the card grows.
  upgrades->btnClose.Click();
  SetMoney(1e9);
  ASSERT_TRUE(Row(BallType::PLASMA).Shown());
  Row(BallType::PLASMA).buyBtn.Click();
  panel->upgradesBtn.Click();
  world.Advance(0.1);
  EXPECT_TRUE(UpgradeRow(BallType::PLASMA).ContentShown());
  EXPECT_EQ(Placings("Upgrades"), 2);
}

TEST_F(PanelViewTest, TheMoneyTextReachesItsWidget) {
  Start();
  SetMoney(1234);
  Store().UseMoney(BigNumber(0));
  world.Advance(0.02);
  // A draw reads the texts (a headless frame leaves them to it).
  engine::NullRenderer renderer({540, 960});
  engine::WidgetSystem::Of(world.ctx).DrawTo(renderer);
  bool found = false;
  std::vector<engine::Text*> texts;
  for (const auto& root : world.ctx.CurrentScene().Roots())
    root->GetComponentsInChildren<engine::Text>(texts);
  for (const engine::Text* text : texts)
    found |= text->text == panel->MoneyText().text;
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace pellmire
