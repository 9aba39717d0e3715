// The autoplayer travels through the early game by pressing the panels' buttons.
#include <gtest/gtest.h>

#include "app/auto_player.h"
#include "shell/ads/ad_settings.h"
#include "tests/app/panel_fixture.h"
#include "ui/power_up_panel.h"

namespace pellmire {
namespace {

using AutoPlayerTest = PanelTest;

TEST_F(AutoPlayerTest, FromAFreshSaveItBuysBallsAndUpgradesAndClimbsLevels) {
  Start();
  AutoPlayer& player = world.ctx.CurrentScene().CreateNode("AutoPlayer").AddComponent<AutoPlayer>();
  world.Advance(600);
  EXPECT_GT(player.taps, 0);
  EXPECT_GE(player.ballsBought, 5);
  EXPECT_GE(player.upgradesBought, 1);
  EXPECT_EQ(Store().totalBallCount, static_cast<int>(Field().ballList.size()));
  EXPECT_EQ(Store().totalBallCount, player.ballsBought - player.ballsRemoved);
  EXPECT_GT(Store().curLevel, 10);
  EXPECT_GT(Store().showBallIndex, 1);  // it went beyond the first kind
  // It presses only what it can pay for, and leaves the upgrades panel closed.
  EXPECT_EQ(Refusals(), 0);
  EXPECT_FALSE(upgrades->IsShow());
}

TEST_F(AutoPlayerTest, TheSameSeedPlaysTheSameGame) {
  Start();
  world.ctx.CurrentScene().CreateNode("AutoPlayer").AddComponent<AutoPlayer>();
  world.Advance(120);
  const int level = Store().curLevel;
  const std::string money = Store().moneyCount.ToString();

  testing_support::TestWorld other;
  LocalizationConfig::Of(other.ctx).commandLineLanguage = LanguageId::English;
  other.ctx.RegisterScene(kGameSceneName, AssembleGameScene);
  other.ctx.LoadScene(kGameSceneName);
  other.Advance(0.2);
  other.ctx.CurrentScene().CreateNode("AutoPlayer").AddComponent<AutoPlayer>();
  other.Advance(120);
  EXPECT_EQ(DataManager::Instance().curLevel, level);
  EXPECT_EQ(DataManager::Instance().moneyCount.ToString(), money);
}

}  // namespace
}  // namespace pellmire

namespace pellmire {
namespace {

TEST_F(AutoPlayerTest, WithTheFieldFullItMakesRoomForAKindItHasNoneOf) {
  Prefs().SetInt("ballCount1", 20);
  Prefs().SetInt("ballCount2", 10);
  Prefs().SetInt("showBallIndex", 3);
  Start();
  SetMoney(1e6);
  AutoPlayer& player = world.ctx.CurrentScene().CreateNode("AutoPlayer").AddComponent<AutoPlayer>();
  world.Advance(0.3);
  EXPECT_EQ(player.ballsRemoved, 1);
  EXPECT_EQ(Store().GetBallCount(BallType::BASIC), 19);
  EXPECT_EQ(Store().GetBallCount(BallType::SNIPER), 1);
  EXPECT_EQ(Store().totalBallCount, 30);
  EXPECT_EQ(Refusals(), 0);
}

}  // namespace
}  // namespace pellmire

namespace pellmire {
namespace {

// With charges in stock it opens the power-up panel as a player would, takes
// both video offers one look at a time, and starts power-ups until the
// charges are gone; the panel is left closed.
TEST_F(AutoPlayerTest, ItTakesThePowerUpOffersAndUsesItsCharges) {
  Prefs().SetInt("gameLevel", 7);
  Prefs().SetInt("pusCount", 3);
  AdSettings::Of(world.ctx).build.TopOn = true;
  Start();
  AutoPlayer& player = world.ctx.CurrentScene().CreateNode("AutoPlayer").AddComponent<AutoPlayer>();
  world.Advance(75);
  // The first press finds no video loaded yet and is pressed again later.
  EXPECT_GE(player.powerUpOffersTaken, 2);
  EXPECT_TRUE(Store().powerUpAddDur);
  EXPECT_TRUE(Store().demonCoreDamageX2);
  EXPECT_EQ(player.powerUpsUsed, 3);
  EXPECT_EQ(Store().powerUpsCount, 0);
  int used = 0;
  for (const PowerUpType put : kAllPowerUpTypes)
    used += Store().GetPowerUpState(put) > 0 ? 1 : 0;
  EXPECT_EQ(used, 3);
  EXPECT_FALSE(world.ctx.FindObjectOfType<PowerUpPanel>()->IsShow());
  EXPECT_EQ(player.Report()["powerUpsUsed"], 3);
  EXPECT_EQ(player.Report()["powerUpOffersTaken"], player.powerUpOffersTaken);
}

// Without an ad to be had the offers never pay; the charges are used anyway.
TEST_F(AutoPlayerTest, AnOfferThatNeverPaysDoesNotKeepTheChargesIdle) {
  Prefs().SetInt("gameLevel", 7);
  Prefs().SetInt("pusCount", 2);
  Start();
  AutoPlayer& player = world.ctx.CurrentScene().CreateNode("AutoPlayer").AddComponent<AutoPlayer>();
  world.Advance(45);
  EXPECT_FALSE(Store().powerUpAddDur);
  EXPECT_EQ(player.powerUpsUsed, 2);
  EXPECT_EQ(Store().powerUpsCount, 0);
}

}  // namespace
}  // namespace pellmire
