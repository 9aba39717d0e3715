// The main panel over the whole game scene: the ball shop, the texts, the
// system buttons, the banner, the popup and the play area it lays out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/screen_fit.h"
#include "engine/graphics/screen.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_system.h"
#include "framework/uconst.h"
#include "game/field/base_ball.h"
#include "game/field/brick.h"
#include "game/field/game_manager.h"
#include "game/field/laser.h"
#include "game/field/laser_manager.h"
#include "game/field/palette.h"
#include "game/field/view/game_camera.h"
#include "tests/app/panel_fixture.h"
#include "tests/support/clear_level.h"
#include "tests/support/writable_state.h"
#include "ui/achievement_panel.h"
#include "ui/boss_panel.h"
#include "ui/layout/built_panel.h"
#include "ui/layout/main_panel_ids.h"
#include "ui/panel_registry.h"
#include "ui/power_up_panel.h"
#include "ui/prestige_panel.h"

namespace pellmire {
namespace {

using MainPanelTest = PanelTest;

// The purchase is checked in the store, the field, the shop row and the panel's totals, so a click
// that updates just one of them fails here.
TEST_F(MainPanelTest, BuyingABallSpendsItsPriceAddsItAndRaisesThePrice) {
  Start();
  SetMoney(1000);
  MainPanelBallItem& row = Row(BallType::BASIC);
  // Copied before the click, because the purchase raises newBallCost in place and the checks below
  // need the price that was paid.
  const BigNumber price = row.tbd->newBallCost;
  const std::size_t before = Field().ballList.size();
  // Hidden before the purchase; without this check the row's showing at the end would prove
  // nothing.
  EXPECT_FALSE(Row(BallType::PLASMA).Shown());

  row.buyBtn.Click();

  EXPECT_EQ(Store().Money(), BigNumber(1000) - price);
  EXPECT_EQ(Field().ballList.size(), before + 1);
  EXPECT_EQ(Store().GetBallCount(BallType::BASIC), 1);
  EXPECT_EQ(Store().totalBallCount, 1);
  EXPECT_GT(row.tbd->newBallCost, price);
  EXPECT_EQ(row.priceText.text, row.tbd->newBallCost.ToString());
  EXPECT_EQ(row.countText.text, "1");
  EXPECT_EQ(panel->totalBallCount.text, "BALLS\n1/30");
  EXPECT_EQ(panel->MoneyText().text, "$:" + Store().Money().ToString());
  // The next kind of the shop comes up with the first ball of this one.
  EXPECT_TRUE(Row(BallType::PLASMA).Shown());
  EXPECT_FALSE(Row(BallType::SNIPER).Shown());
  EXPECT_EQ(Refusals(), 0);
}

// The limit counts balls of all kinds together: thirty BASIC balls already refuse the first PLASMA
// ball.
TEST_F(MainPanelTest, AFullFieldRefusesABuyWithoutSpending) {
  Prefs().SetInt("ballCount1", 30);
  Prefs().SetInt("showBallIndex", 1);
  Start();
  // Far more than the price, so the full field is the one reason left for the refusal.
  SetMoney(1e9);
  EXPECT_EQ(panel->totalBallCount.text, "BALLS\n30/30");
  EXPECT_EQ(panel->totalBallCount.color, ColorOf(ColorToken::LimitReached));

  Row(BallType::PLASMA).buyBtn.Click();

  // The notice tells the two refusals apart: this one names the ball limit, the other one the
  // money.
  EXPECT_EQ(LastNotice(), "You have the most balls you can own!");
  EXPECT_EQ(Store().Money(), BigNumber(1e9));
  EXPECT_EQ(Store().totalBallCount, 30);
  EXPECT_EQ(Field().ballList.size(), 30U);
}

// The button still takes the click while its price is coloured NotYet; the refusal comes from the
// click itself, with a notice.
TEST_F(MainPanelTest, TooLittleMoneyRefusesABuyAndLeavesTheFieldAlone) {
  Start();
  SetMoney(1);
  MainPanelBallItem& row = Row(BallType::BASIC);
  EXPECT_EQ(row.priceBg.color, ColorOf(ColorToken::NotYet));

  row.buyBtn.Click();

  EXPECT_EQ(LastNotice(), "Not enough money!");
  EXPECT_EQ(Refusals(), 1);
  EXPECT_TRUE(Field().ballList.empty());
  EXPECT_EQ(Store().Money(), BigNumber(1));
  // A kind with no balls shows an empty count, not "0".
  EXPECT_EQ(row.countText.text, "");
}

// Checks both sides of the boundary: one below the price is NotYet, exactly the price is
// Affordable. The colour has to change on a change of money alone, with no click and no restart.
TEST_F(MainPanelTest, PriceColourFollowsTheMoneyWhileTheRowIsShown) {
  Start();
  MainPanelBallItem& row = Row(BallType::BASIC);
  SetMoney(row.tbd->newBallCost.ToDouble() - 1);
  EXPECT_EQ(row.priceBg.color, ColorOf(ColorToken::NotYet));
  SetMoney(row.tbd->newBallCost.ToDouble());
  EXPECT_EQ(row.priceBg.color, ColorOf(ColorToken::Affordable));
}

TEST_F(MainPanelTest, TheTenthBallOfAKindSetsItsTenFlag) {
  // Nine saved balls leave the flag off, so the one ball bought below is the step from 9 to 10
  // that sets it.
  Prefs().SetInt("ballCount1", 9);
  Start();
  MainPanelBallItem& row = Row(BallType::BASIC);
  EXPECT_FALSE(row.ballCount10);
  SetMoney(1e9);
  row.buyBtn.Click();
  EXPECT_TRUE(row.ballCount10);
  EXPECT_EQ(row.countText.text, "10");
}

// One row of the table: the saved level and the reach101 mark, then whether each button is
// expected to show. The field skills is compared with bossBtn.
struct SystemButtonCase {
  int level;
  bool reach101;
  bool powerUps, achievements, prestige, skills;
};

// GoogleTest finds this by argument-dependent lookup and prints it for a failing case, so it has
// to stay in the namespace of SystemButtonCase.
void PrintTo(const SystemButtonCase& c, std::ostream* os) {
  *os << "level " << c.level << (c.reach101 ? " after level 101" : "");
}

// TEST_P needs a fixture that offers GetParam(), so the panel fixture is joined with the parameter
// interface.
class SystemButtonTest : public PanelTest,
                         public ::testing::WithParamInterface<SystemButtonCase> {};

TEST_P(SystemButtonTest, EachButtonShowsAboveItsLevelOrOnceLevel101WasReached) {
  const SystemButtonCase c = GetParam();
  Prefs().SetInt("gameLevel", c.level);
  // The save holds 1 for reached and -1 for not reached, so a plain 0 or 1 would not match the
  // form used here.
  Prefs().SetInt("reach101", c.reach101 ? 1 : -1);
  Start();
  EXPECT_EQ(panel->powerUpsBtn.shown, c.powerUps);
  EXPECT_EQ(panel->achievementBtn.shown, c.achievements);
  EXPECT_EQ(panel->prestigeBtn.shown, c.prestige);
  EXPECT_EQ(panel->bossBtn.shown, c.skills);
  // These two buttons have no column in the table: they are expected at every level, level 1
  // included.
  EXPECT_TRUE(panel->upgradesBtn.shown);
  EXPECT_TRUE(panel->settingBtn.shown);
}

// Levels 6 and 7 stand on both sides of the power-up button's step, 100 and 101 on both sides of
// the boss button's. The last row is level 1 again with level 101 reached before, where the level
// alone would show none of the four buttons.
INSTANTIATE_TEST_SUITE_P(Levels, SystemButtonTest,
                         ::testing::Values(SystemButtonCase{1, false, false, false, false, false},
                                           SystemButtonCase{6, false, false, false, false, false},
                                           SystemButtonCase{7, false, true, false, false, false},
                                           SystemButtonCase{11, false, true, true, false, false},
                                           SystemButtonCase{21, false, true, true, true, false},
                                           SystemButtonCase{100, false, true, true, true, false},
                                           SystemButtonCase{101, false, true, true, true, true},
                                           SystemButtonCase{1, true, true, true, true, true}),
                         [](const auto& info) {
                           // Test names must be unique within the suite. Level 1 occurs twice, so
                           // the suffix keeps Level1 and Level1After101 apart.
                           return "Level" + std::to_string(info.param.level) +
                                  (info.param.reach101 ? "After101" : "");
                         });

// The level changes while the panel is up, so the button has to follow the store's change and not
// just the level read at the start.
TEST_F(MainPanelTest, ReachingLevelSevenBringsUpThePowerUpButton) {
  Prefs().SetInt("gameLevel", 6);
  Start();
  EXPECT_FALSE(panel->powerUpsBtn.shown);
  Store().UpdateCurLevel(7);
  EXPECT_TRUE(panel->powerUpsBtn.shown);
}

// The bonus is paid when the banner comes up, not when it goes: 5 x 3 = 15 is in the store before
// the clock moves. The two waits end at 1.9 s and 2.1 s, on both sides of the two seconds.
TEST_F(MainPanelTest, BannerPaysTheBonusTimesTheLevelAndHidesAfterTwoSeconds) {
  Prefs().SetInt("gameLevel", 3);
  Start();
  SetMoney(0);
  panel->ShowLevelCompleteReward(5);
  EXPECT_TRUE(panel->levelCompleteRewardShown);
  EXPECT_EQ(panel->levelCompleteRewardText.text, "Level 3 cleared! $5 x 3 = $15.00");
  EXPECT_EQ(Store().Money(), BigNumber(15));
  world.Advance(1.9);
  EXPECT_TRUE(panel->levelCompleteRewardShown);
  world.Advance(0.2);
  EXPECT_FALSE(panel->levelCompleteRewardShown);
}

// The second banner comes at 1.5 s. At 3.0 s it is 1.5 s old and still up, though the first one's
// time ran out at 2.0 s; at 3.6 s it is 2.1 s old and gone.
TEST_F(MainPanelTest, ASecondBannerWithinTwoSecondsStartsItsTimeAgain) {
  Start();
  panel->ShowLevelCompleteReward(1);
  world.Advance(1.5);
  panel->ShowLevelCompleteReward(1);
  world.Advance(1.5);
  EXPECT_TRUE(panel->levelCompleteRewardShown);
  world.Advance(0.6);
  EXPECT_FALSE(panel->levelCompleteRewardShown);
}

TEST_F(MainPanelTest, ABonusOfZeroShowsNoBannerAndPaysNothing) {
  Start();
  SetMoney(7);
  panel->ShowLevelCompleteReward(0);
  EXPECT_FALSE(panel->levelCompleteRewardShown);
  EXPECT_EQ(Store().Money(), BigNumber(7));
}

TEST_F(MainPanelTest, ClearingALevelWithTheBonusShowsTheBannerAndAdvances) {
  Prefs().SetInt("prestigeLevel0", 2);
  Start();
  // A bonus of zero shows no banner, so without this check a save key that gave no bonus would
  // look like a fault of the banner.
  ASSERT_GT(Store().prestigeLevelCompleteCashBonus, 0);
  SetMoney(0);
  for (Brick* brick : Field().bricksList) {
    // Damage equal to the brick's own hit points breaks it in one blow; no damage is sent to
    // hidden bricks. The level advances once the last standing brick is gone.
    if (!brick->IsHide()) brick->ReceiveDamage(brick->hp, Brick::DamagePayment::BrickPays, nullptr);
  }
  EXPECT_EQ(Store().curLevel, 2);
  EXPECT_EQ(panel->levelText.text, "Level 2");
  EXPECT_TRUE(panel->levelCompleteRewardShown);
}

// Late in the game levels pass faster than a banner can be read: the levels
// cleared while a banner is fresh are told together by the next one, a
// second later, with their bonuses summed; the text changes at most once a
// second, and every level's bonus is still paid when it is cleared.
TEST_F(MainPanelTest, LevelsClearedFasterThanABannerIsReadShareOneBannerASecond) {
  // Each case clears level 57 first, then `levels` more at `every` seconds. In the first case
  // levels 58 to 61 go at 0.2, 0.4, 0.6 and 0.8 s, and their bonuses are 50 x (58 + 59 + 60 + 61)
  // = 11,900. The short money form may end one lower in its last digit, hence $11.89K.
  struct Case {
    double every;        // seconds between two levels cleared
    int levels;          // levels cleared after the first
    const char* second;  // the banner a second after the first level
  };
  const Case cases[] = {
      {0.2, 4, "Levels 58\u201361 cleared! $11.89K"},
      {0.0, 3, "Levels 58\u201360 cleared! $8.84K"},
      {0.5, 1, "Level 58 cleared! $50 x 58 = $2.89K"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    // A world of its own for each case, so that no banner time, level or money is carried over
    // from the case before.
    testing_support::TestWorld fresh;
    LocalizationConfig::Of(fresh.ctx).commandLineLanguage = LanguageId::English;
    fresh.prefs->SetInt("prestigeLevel0", 1);  // $50 x level
    fresh.prefs->SetInt("gameLevel", 57);
    fresh.ctx.RegisterScene(kGameSceneName, AssembleGameScene);
    fresh.ctx.LoadScene(kGameSceneName);
    // The main panel comes up about a tenth of a second after the scene starts; 0.2 s is past
    // that.
    fresh.Advance(0.2);
    auto* main = fresh.ctx.FindObjectOfType<MainPanel>();
    ASSERT_NE(main, nullptr);
    DataManager& store = MutableStore();
    // Empties the purse, so that the balance at the end is made up of brick money and bonuses.
    store.UseMoney(store.Money());
    // The bricks pay their hit points as they break; the rest is the bonus.
    double brickMoney = 0;
    // The hit points are summed before the level is cleared, because clearing lays out the next
    // level's bricks. A gold level keeps its hit points in goldBrick, so the list is not read
    // there; hidden bricks count as 0.
    const auto clear = [&brickMoney] {
      GamePlayManager& field = MutableField();
      if (field.IsGoldLevel()) {
        brickMoney += field.goldBrick->hp;
      } else {
        for (const Brick* brick : field.bricksList)
          brickMoney += brick->IsHide() ? 0 : brick->hp;
      }
      testing_support::ClearLevel(field);
    };
    clear();
    ASSERT_TRUE(main->levelCompleteRewardShown);
    EXPECT_EQ(main->levelCompleteRewardText.text, "Level 57 cleared! $50 x 57 = $2.85K")
        << "the first level of a quiet while is told at once";
    // Seconds since the first banner. The wait after the loop is cut by this amount, so that every
    // case looks at the banner at 1.05 s, whatever its pace.
    double clock = 0;
    for (int i = 0; i < c.levels; ++i) {
      fresh.Advance(c.every);
      clock += c.every;
      clear();
      // The last clearing in the table comes at 0.8 s, so the first text has to stand through the
      // whole loop.
      EXPECT_EQ(main->levelCompleteRewardText.text, "Level 57 cleared! $50 x 57 = $2.85K")
          << "no new text inside a second";
    }
    // The first clearing leads to level 58 and each later one adds a level: four more end at 62.
    ASSERT_EQ(store.curLevel, 58 + c.levels);
    fresh.Advance(1.05 - clock);
    EXPECT_TRUE(main->levelCompleteRewardShown);
    EXPECT_EQ(main->levelCompleteRewardText.text, c.second);
    // Every bonus was paid as its level was cleared, none twice.
    int paid = 0;
    // For the first case this is 50 x (57 + 58 + 59 + 60 + 61) = 14,750: the level told at once
    // and the ones told together.
    for (int level = 57; level <= 57 + c.levels; ++level)
      paid += 50 * level;
    // The tolerance is a thousandth, 14.75 on 14,750. The smallest bonus is 2,850, so one that is
    // missing or paid twice still fails.
    EXPECT_NEAR(store.Money().ToDouble() - brickMoney, paid, paid * 0.001);
    // Told, the banner goes two seconds later.
    fresh.Advance(1.9);
    // The second banner came up about 1.0 s after the first, so it ends near 3.0 s. This check is
    // at 2.95 s and the next at 3.15 s.
    EXPECT_TRUE(main->levelCompleteRewardShown);
    fresh.Advance(0.2);
    EXPECT_FALSE(main->levelCompleteRewardShown);
  }
}

// Levels a second apart or faster, for a while: the banner's text changes at
// most once a second, each text naming the levels since the one before.
TEST_F(MainPanelTest, AStreamOfLevelsChangesTheBannerAtMostOnceASecond) {
  // Level 57's neighbours were cleared in one short burst above; here the clearing goes on for ten
  // seconds, so the limit has to hold from one shared banner to the next.
  testing_support::TestWorld fresh;
  LocalizationConfig::Of(fresh.ctx).commandLineLanguage = LanguageId::English;
  fresh.prefs->SetInt("prestigeLevel0", 1);
  fresh.prefs->SetInt("gameLevel", 1001);
  fresh.ctx.RegisterScene(kGameSceneName, AssembleGameScene);
  fresh.ctx.LoadScene(kGameSceneName);
  fresh.Advance(0.2);
  auto* main = fresh.ctx.FindObjectOfType<MainPanel>();
  ASSERT_NE(main, nullptr);
  // The clock time at which each new text was first seen, with the text. A text that stays the
  // same adds no entry.
  std::vector<std::pair<double, std::string>> texts;
  double clock = 0;
  for (int frame = 0; frame < 500; ++frame) {  // 10 s, a level every 0.3 s
    // Fifteen frames of 0.02 s make the 0.3 s between levels; frame 0 clears one too, so the first
    // banner comes at once.
    if (frame % 15 == 0) testing_support::ClearLevel(MutableField());
    fresh.Advance(0.02);
    clock += 0.02;
    // A reference to the widget's live text; the entry stored below is a copy, which later changes
    // cannot touch.
    const std::string& now = main->levelCompleteRewardText.text;
    if (texts.empty() || texts.back().second != now) texts.emplace_back(clock, now);
  }
  // Ten seconds leave room for about ten texts. The lower bound catches a banner that is held back
  // for good, which the gaps checked below would not show.
  ASSERT_GE(texts.size(), 8U) << "a text a second or so";
  for (std::size_t i = 1; i < texts.size(); ++i) {
    // Texts are seen at the ends of frames, so a gap of one second can be measured a frame short:
    // 1 - 0.02 = 0.98.
    EXPECT_GE(texts[i].first - texts[i - 1].first, 0.98) << texts[i].second;
    // At 0.3 s a level, at least three are cleared in each second, so every text after the first
    // tells several levels.
    EXPECT_NE(texts[i].second.find("Levels "), std::string::npos) << texts[i].second;
  }
}

// The banner belongs to the level just cleared: a claim starts another run,
// and a fight puts the boss's name and bar where the banner stands.
TEST_F(MainPanelTest, TheBannerGoesAtAClaimAndAtAFightsStart) {
  enum class Then { Claim, Fight };
  for (const Then then : {Then::Claim, Then::Fight}) {
    SCOPED_TRACE(then == Then::Claim ? "claim" : "fight");
    testing_support::TestWorld fresh;
    LocalizationConfig::Of(fresh.ctx).commandLineLanguage = LanguageId::English;
    fresh.prefs->SetInt("prestigeLevel0", 2);
    fresh.prefs->SetInt("gameLevel", 57);
    fresh.prefs->SetInt("goldCount", 3);
    fresh.ctx.RegisterScene(kGameSceneName, AssembleGameScene);
    fresh.ctx.LoadScene(kGameSceneName);
    fresh.Advance(0.2);
    auto* main = fresh.ctx.FindObjectOfType<MainPanel>();
    auto* prestige = fresh.ctx.FindObjectOfType<PrestigePanel>();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(prestige, nullptr);
    // Brings up a real banner by clearing a level, so that both ways of ending it start from the
    // same state.
    testing_support::ClearLevel(MutableField());
    ASSERT_TRUE(main->levelCompleteRewardShown);
    fresh.Advance(0.5);
    // The claim goes through the buttons a player presses, in their order: open the panel, claim,
    // confirm. The level's fall to 5 proves that the claim went through before the banner is
    // looked at.
    if (then == Then::Claim) {
      main->prestigeBtn.Click();
      prestige->claimBtn.Click();
      prestige->confirmBtn.Click();
      ASSERT_EQ(MutableStore().curLevel, 5);
    } else {
      ASSERT_TRUE(MutableField().ShowBossBrick());
      EXPECT_FALSE(main->levelText.shown);
    }
    EXPECT_FALSE(main->levelCompleteRewardShown);
    // Nor does the old banner's time bring anything back.
    fresh.Advance(2);
    // The old banner is 2.5 s old here, past its two seconds, so whatever its timer would still do
    // has happened.
    EXPECT_FALSE(main->levelCompleteRewardShown);
  }
}

// The screen changes while the lasers are on their way. A path kept from the larger landscape
// field would carry them out of the smaller portrait one.
TEST_F(MainPanelTest, AfterAResizeInAFightTheLasersRunAlongTheNewField) {
  Prefs().SetInt("prestigeLevel3", 4);  // all four lasers
  Prefs().SetInt("gameLevel", 101);
  // A landscape start: its field is larger in world units than a portrait one.
  world.ctx.GetService<engine::Screen>().SetSize({1280, 720});
  Start();
  ASSERT_TRUE(Field().ShowBossBrick());
  world.Advance(1.3);  // each laser part-way along its first leg
  FitGameToScreen(world.ctx, {540, 960});
  // Read after the refit, so the bounds below are those of the new field; the edges are worked out
  // from its centre and size.
  const FieldGeometry& field = Field().geometry;
  const float left = field.center.x - field.width / 2;
  const float bottom = field.center.y - field.height / 2;
  // Two seconds in steps of 0.02 s. Each frame is checked, because a laser could leave the field
  // and be back by the end.
  for (int frame = 0; frame < 100; ++frame) {
    world.Advance(0.02);
    for (const Laser* laser : LaserManager::Instance().laserList) {
      const engine::Vec3 at = laser->GetNode().Position();
      ASSERT_TRUE(at.x >= left && at.x <= left + field.width && at.y >= bottom &&
                  at.y <= bottom + field.height)
          << "frame " << frame << ": (" << at.x << ", " << at.y << ") outside the field";
    }
  }
}

TEST_F(MainPanelTest, HoldingABuyButtonShowsTheKindsStatsUntilThePressLeaves) {
  Prefs().SetInt("ballCount2", 3);
  Prefs().SetInt("showBallIndex", 2);
  Start();
  MainPanelBallItem& row = Row(BallType::PLASMA);
  // The press events are raised directly, without a pointer, so this covers what the row does with
  // them and not how a finger reaches it.
  row.onPressDown.Invoke();
  MainPanelBallInfo& info = *panel->ballInfo;
  ASSERT_TRUE(info.infoShown);
  EXPECT_EQ(info.ballName.text, "Plasma Ball(3)");
  // With no prestige level saved, the lines hold the plain values, without a factor in brackets.
  EXPECT_EQ(info.att1.text, "Speed:" + std::to_string(row.tbd->uiShowSpeed));
  EXPECT_EQ(info.att2.text, "Power:" + std::to_string(row.tbd->finalPower));
  EXPECT_EQ(info.att3.text, "Range:" + std::to_string(row.tbd->range));
  EXPECT_EQ(info.infoPos, row.ballInfoPos);
  row.onPressExit.Invoke();
  EXPECT_FALSE(info.infoShown);
}

TEST_F(MainPanelTest, PopupShowsThePrestigeFactorsBesideTheBaseValues) {
  Prefs().SetInt("prestigeLevel1", 1);
  Prefs().SetInt("prestigeLevel2", 1);
  Start();
  // Without a prestige factor the popup shows the plain form, so the texts expected below need a
  // factor above 1.
  ASSERT_GT(Store().prestigeBallSpeedIncrease, 1);
  MainPanelBallItem& row = Row(BallType::BASIC);
  row.onPressDown.Invoke();
  const TempBallData& t = *row.tbd;
  // The form is total(base x factor): first the value in effect, then the two numbers it comes
  // from.
  EXPECT_EQ(panel->ballInfo->att1.text,
            "Speed:" + std::to_string(t.uiShowSpeed) + "(" + std::to_string(t.speed) + "x" +
                std::to_string(Store().prestigeBallSpeedIncrease) + ")");
  EXPECT_EQ(panel->ballInfo->att2.text,
            "Power:" + std::to_string(t.finalPower) + "(" + std::to_string(t.power) + "x" +
                std::to_string(Store().prestigeBallPowerMultiplier) + ")");
  // BASIC has no third line, where PLASMA shows its range.
  EXPECT_EQ(panel->ballInfo->att3.text, "");
}

// The scene is loaded by hand so that the clock can be stopped before the field is ready: nothing
// is up at 0.06 s, and at 0.16 s both the field and the panel are.
TEST_F(MainPanelTest, CornersReachTheFieldATenthOfASecondAfterTheStart) {
  world.ctx.RegisterScene(kGameSceneName, AssembleGameScene);
  world.ctx.LoadScene(kGameSceneName);
  world.Advance(0.06);
  EXPECT_FALSE(MutableField().fieldReady);
  MainPanel* main = world.ctx.FindObjectOfType<MainPanel>();
  ASSERT_NE(main, nullptr);
  EXPECT_FALSE(main->IsShow());
  world.Advance(0.1);
  ASSERT_TRUE(MutableField().fieldReady);
  EXPECT_TRUE(main->IsShow());
  // The field's rectangle has the play area's shape: square cells.
  const FieldGeometry& g = MutableField().geometry;
  EXPECT_NEAR(g.cellWidth, g.cellHeight, 1e-4);
  EXPECT_NEAR(g.width / g.height, main->layout.playArea.width / main->layout.playArea.height, 1e-4);
}

TEST_F(MainPanelTest, AResizeRefitsTheFieldKeepingEveryBrickAndBall) {
  Prefs().SetInt("ballCount1", 4);
  Prefs().SetInt("ballCount4", 2);
  Start();
  world.Advance(2);
  GamePlayManager& field = Field();
  // Hit points in list order, with -1 for a hidden brick, so that a brick which hides or comes
  // back in the resize is noticed as well as one that loses hit points.
  std::vector<int> hpBefore;
  for (const Brick* brick : field.bricksList)
    hpBefore.push_back(brick->IsHide() ? -1 : brick->hp);
  const std::size_t balls = field.ballList.size();
  const float widthBefore = field.geometry.width;

  // As the window does: the screen's size, the camera, then the panel.
  world.ctx.GetService<engine::Screen>().SetSize({1280, 720});
  // The play area is in pixels and the field in world units. The camera has to know the new screen
  // before the panel lays the field out, or the field would be placed by the old mapping.
  GameCamera::Instance().Refit();
  panel->OnScreenResize({1280, 720});

  EXPECT_TRUE(panel->layout.landscape);
  EXPECT_NE(field.geometry.width, widthBefore);
  for (std::size_t i = 0; i < field.bricksList.size(); ++i) {
    const Brick* brick = field.bricksList[i];
    EXPECT_EQ(brick->IsHide() ? -1 : brick->hp, hpBefore[i]) << "brick " << i;
  }
  for (const auto& [cell, brick] : field.cellIndexBrickDic) {
    // The bricks have to move along with their cells: each one stands exactly at the new position
    // of the cell it is filed under.
    EXPECT_EQ(brick->GetNode().Position(), field.cellPosList[static_cast<std::size_t>(cell)]);
  }
  EXPECT_EQ(field.ballList.size(), balls);
  EXPECT_EQ(Store().totalBallCount, 6);
  EXPECT_EQ(field.CountEscapedBalls(), 0);
  // The field is where the panel's play area is on the new screen.
  const engine::Camera2D& camera = GameCamera::Instance().WorldCamera();
  const engine::Vec2 topLeft = camera.WorldToScreen(field.geometry.topLeft.XY());
  // The field's corner is mapped back to pixels and compared with the play area, with half a pixel
  // allowed for rounding.
  EXPECT_NEAR(topLeft.x, panel->layout.playArea.x, 0.5);
  EXPECT_NEAR(topLeft.y, panel->layout.playArea.y, 0.5);
  // A ball left outside the new walls might show only after some flight, so the count is taken
  // again ten seconds later.
  world.Advance(10);
  EXPECT_EQ(field.CountEscapedBalls(), 0);
  EXPECT_EQ(field.escapedBalls, 0);
}

TEST_F(MainPanelTest, SystemButtonsOpenTheirPanelsAndCloseButtonsHideThem) {
  // At level 1 most of these buttons would be hidden; the reach101 mark brings them all up, so
  // that they can be pressed.
  Prefs().SetInt("reach101", 1);
  Start();
  struct Case {
    PanelButton* button;
    BasePanelUI* panel;
  };
  const Case cases[] = {{&panel->settingBtn, panel->settingPanel}};
  for (const Case& c : cases) {
    ASSERT_NE(c.panel, nullptr);
    EXPECT_FALSE(c.panel->IsShow());
    c.button->Click();
    EXPECT_TRUE(c.panel->IsShow());
    // The panel is held by its base type; the title and the close button belong to the concrete
    // class, hence the cast and its null check.
    auto* settings = dynamic_cast<SettingPanel*>(c.panel);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->titleText.text, "Settings");
    settings->btnClose.Click();
    EXPECT_FALSE(c.panel->IsShow());
  }
  auto* boss = dynamic_cast<BossPanel*>(panel->bossPanel);
  ASSERT_NE(boss, nullptr);
  panel->bossBtn.Click();
  EXPECT_TRUE(boss->IsShow());
  EXPECT_EQ(boss->titleText.text, "Boss & Skills");
  boss->btnClose.Click();
  EXPECT_FALSE(boss->IsShow());
  auto* achievements = dynamic_cast<AchievementPanel*>(panel->achievementPanel);
  ASSERT_NE(achievements, nullptr);
  panel->achievementBtn.Click();
  EXPECT_TRUE(achievements->IsShow());
  EXPECT_EQ(achievements->titleText.text, "Achievements");
  achievements->btnClose.Click();
  EXPECT_FALSE(achievements->IsShow());
  panel->prestigeBtn.Click();
  EXPECT_TRUE(panel->prestigePanel->IsShow());
  // The prestige panel has not been closed at this point, so this also shows that the upgrades
  // open while another panel was opened before them.
  panel->upgradesBtn.Click();
  EXPECT_TRUE(upgrades->IsShow());
  EXPECT_EQ(upgrades->titleText.text, "Upgrades");
  auto* powerUps = dynamic_cast<PowerUpPanel*>(panel->powerUpPanel);
  ASSERT_NE(powerUps, nullptr);
  panel->powerUpsBtn.Click();
  EXPECT_TRUE(powerUps->IsShow());
  EXPECT_EQ(powerUps->titleText.text, "Power-ups");
  powerUps->btnClose.Click();
  EXPECT_FALSE(powerUps->IsShow());
}

TEST_F(MainPanelTest, RunningPowerUpsShowTheirBadgesWithTheSecondsLeft) {
  Start();
  // The running state is set by hand and drawn by one call of UpdatePowerUpsItem, so the 25
  // seconds cannot tick down before they are read.
  Field().powerCashedUp = true;
  Field().cashedUpEndTime = 25;
  Store().DoubleGold(true);
  panel->UpdatePowerUpsItem();
  const auto& badges = panel->mainPanelPowerUpItem;
  EXPECT_TRUE(badges[0].shown);
  EXPECT_EQ(badges[0].cdText.text, "25s");
  EXPECT_EQ(badges[0].nameText.text, "Cashed Up");
  EXPECT_FALSE(badges[1].shown);
  EXPECT_FALSE(badges[2].shown);
  EXPECT_FALSE(badges[3].shown);
  EXPECT_TRUE(badges[4].shown);
  // Double gold was switched on without an end time, so its badge shows with no seconds.
  EXPECT_EQ(badges[4].cdText.text, "");
}

}  // namespace
}  // namespace pellmire

namespace pellmire {
namespace {

TEST_F(MainPanelTest, APlainClaimGivesNoBallBack) {
  Start();
  // A ball kind is left ready in the field, so that a claim which handed it out would put a ball
  // there and fail.
  Field().randomTempBallData = Store().GetTempBallData(BallType::SNIPER);
  panel->PrestigeClaim();
  EXPECT_TRUE(Field().ballList.empty());
  EXPECT_EQ(panel->totalBallCount.text, "BALLS\n0/30");
}

// The level-complete banner stands clear of the field's top row of cells,
// where new bricks stand, on landscape screens of three shapes: it covered
// the whole top row while it was up, and late in the game it is up almost
// all the time.
class BannerPlaceTest : public PanelTest,
                        public ::testing::WithParamInterface<engine::PixelSize> {};

TEST_P(BannerPlaceTest, TheLevelBannerLeavesTheFieldsTopRowOfBricksInSight) {
  Prefs().SetInt("prestigeLevel0", 2);  // a level's bonus, so that a banner tells it
  Prefs().SetInt("gameLevel", 57);
  // Set before the start, so that the panel and the field are laid out for this screen from the
  // beginning.
  engine::WidgetSystem::Of(world.ctx).SetScreenSize(GetParam());
  Start();
  testing_support::ClearLevel(Field());
  world.Advance(0.1);
  ASSERT_TRUE(panel->levelCompleteRewardShown);
  // Rectangles are read straight after this, so the layout has to be brought up to date with the
  // banner now showing.
  engine::WidgetSystem::Of(world.ctx).UpdateLayout();
  const layout::BuiltPanel* built = nullptr;
  for (const RegisteredPanel& entry : PanelRegistry::Of(world.ctx).Panels()) {
    if (entry.name == "MainPanel") built = entry.built;
  }
  ASSERT_NE(built, nullptr);
  // The banner has to be really on the screen: a hidden or zero-width one overlaps nothing, and
  // the loop below would pass without testing anything.
  ASSERT_TRUE(built->NodeAt(MainPanelWidget::Banner).ActiveInHierarchy());
  const engine::Rect banner = built->RectAt(MainPanelWidget::Banner).ScreenRect();
  EXPECT_GT(banner.width, 0);
  const engine::Camera2D& camera = GameCamera::Instance().WorldCamera();
  const FieldGeometry& g = Field().geometry;
  int topRow = 0;
  for (const engine::Vec3& cell : Field().cellPosList) {
    // The cut lies one cell below the field's top edge. With the top at 10 and cells 1 high, the
    // top row's centres are at 9.5 and stay, the next row's are at 8.5 and are skipped.
    if (cell.y < g.topLeft.y - g.cellHeight) continue;  // below the top row
    ++topRow;
    const engine::Vec2 a =
        camera.WorldToScreen({cell.x - g.cellWidth / 2, cell.y + g.cellHeight / 2});
    const engine::Vec2 b =
        camera.WorldToScreen({cell.x + g.cellWidth / 2, cell.y - g.cellHeight / 2});
    // Built from two opposite corners with min and abs, so the rectangle comes out right whichever
    // way the screen's y axis runs.
    const engine::Rect drawn{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                             std::abs(b.y - a.y)};
    const engine::Rect both = drawn.Intersect(banner);
    // An overlap of up to one pixel in either direction is let through as rounding at a shared
    // edge.
    EXPECT_FALSE(both.width > 1 && both.height > 1)
        << "the banner covers the top row's cell at x " << drawn.x << " y " << drawn.y;
  }
  // Proves that the filter found the whole row of 15 cells; with none found, the loop would have
  // checked nothing.
  EXPECT_EQ(topRow, 15);
}

// Two sizes of 16:9, then 4:3 and 20:9, so the banner is tried on a squarer and on a much wider
// screen.
INSTANTIATE_TEST_SUITE_P(
    Screens, BannerPlaceTest,
    ::testing::Values(engine::PixelSize{1280, 720}, engine::PixelSize{960, 540},
                      engine::PixelSize{1024, 768}, engine::PixelSize{2400, 1080}),
    [](const auto& info) {
      // Gives names such as 1280x720: only letters and digits, as GoogleTest requires, and
      // different for each size.
      return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

}  // namespace
}  // namespace pellmire
