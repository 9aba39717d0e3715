// The autoplayer travels through the early game by pressing the panels' buttons.
#include <gtest/gtest.h>

#include "app/auto_player.h"
#include "tests/app/panel_fixture.h"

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
