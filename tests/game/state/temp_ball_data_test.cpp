// The live ball records: upgrades, the numbers the player sees after them,
// the highest levels, and the reset of a claim.
#include <gtest/gtest.h>

#include "tests/game/state/store_fixture.h"

namespace pellmire {
namespace {

using store_testing::StoreTest;

class BallRecords : public StoreTest {
 protected:
  // Dereferences the lookup without a check, so pass a kind that has a live record; for None or
  // SnowBall the lookup gives null.
  TempBallData& Ball(BallType bt) { return *Store().GetTempBallData(bt); }
};

TEST_F(BallRecords, SpeedAndPowerUpgradesRaiseTheStatsAndThePrices) {
  Started();
  TempBallData& basic = Ball(BallType::BASIC);
  basic.SpeedUp();
  EXPECT_EQ(basic.speedLevel, 2);
  // The key ends in the kind's number, 1 for BASIC. Had the upgrade not been saved, IntKey would
  // return its fallback of -12345 and the check would fail.
  EXPECT_EQ(IntKey("speedLevel1"), 2);
  EXPECT_EQ(basic.speed, 2);
  EXPECT_EQ(basic.nextSpeed, 3);
  EXPECT_EQ(basic.finalSpeed, 2);  // ceil(1.6)
  EXPECT_EQ(basic.speedUpgradeCost.ToString(), "200.00");

  // Two upgrades from level 1 reach level 3, so the price factor below is applied level - 1 = 2
  // times.
  basic.PowerUp();
  basic.PowerUp();
  EXPECT_EQ(basic.powerLevel, 3);
  EXPECT_EQ(IntKey("powerLevel1"), 3);
  EXPECT_EQ(basic.power, 3);
  EXPECT_EQ(basic.nextPower, 4);
  EXPECT_EQ(basic.finalPower, 3);
  EXPECT_EQ(basic.powerUpgradeCost.ToString(), "680.62");  // 250 x 1.65f^2 = 680.624980

  TempBallData& cannon = Ball(BallType::CANNON);
  cannon.PowerUp();
  EXPECT_EQ(cannon.finalPower, 75);
  EXPECT_EQ(cannon.powerUpgradeCost.ToString(), "187.5K");
}

TEST_F(BallRecords, PlasmaRangeUpgradeAndItsPriceAfterARestart) {
  Started();
  TempBallData& plasma = Ball(BallType::PLASMA);
  EXPECT_EQ(plasma.rangeLevel, 1);
  EXPECT_EQ(plasma.range, 1);
  EXPECT_EQ(plasma.nextRange, 2);
  EXPECT_EQ(plasma.rangeUpgradeCost.ToString(), "1K");
  plasma.RangeUp();
  EXPECT_EQ(plasma.rangeLevel, 2);
  EXPECT_EQ(plasma.range, 2);
  EXPECT_EQ(plasma.nextRange, 3);
  EXPECT_EQ(plasma.rangeUpgradeCost.ToString(), "2.5K");
  EXPECT_EQ(IntKey("rangeLevel2"), 2);

  Restart();
  // Restart destroys the world that held the store, so the record is looked up again; the plasma
  // reference from before must not be used any more.
  const TempBallData& again = Ball(BallType::PLASMA);
  EXPECT_EQ(again.range, 2);
  EXPECT_EQ(again.rangeUpgradeCost.ToString(), "2.5K");
}

TEST_F(BallRecords, ScatterExtraBallsUpToTheHighestLevel) {
  Started();
  TempBallData& scatter = Ball(BallType::SCATTER);
  EXPECT_EQ(scatter.extraBall, 2);
  EXPECT_EQ(scatter.nextExtraBall, 3);
  EXPECT_EQ(scatter.extraBallUpgradeCost.ToString(), "75K");
  // Seven upgrades from level 1 end exactly at the cap, level 8, while the extra balls go from 2
  // to 9.
  for (int i = 0; i < 7; ++i)
    scatter.ExtraCountUp();
  EXPECT_EQ(scatter.extraBallLevel, UConst::Value_MaxExtraBallLevel);
  EXPECT_EQ(scatter.extraBall, 9);
  EXPECT_EQ(IntKey("ebLevel4"), 8);
  // Only PLASMA and SCATTER carry these upgrades.
  EXPECT_EQ(Ball(BallType::SNIPER).extraBallLevel, 0);
  EXPECT_EQ(Ball(BallType::SNIPER).rangeLevel, 0);
  // Starting the store must not create a key for a kind that lacks the upgrade.
  EXPECT_FALSE(Prefs().HasKey("ebLevel3"));
}

TEST_F(BallRecords, PrestigeSpeedFactorShowsTheProductAndMovesAtEightTenths) {
  // The save is seeded before Started so that Init already finds the prestige level.
  Prefs().SetInt(SaveKeys::Name(SaveKey::PrestigeLevel, ToInt(PrestigeType::BallSpeed)), 1);
  Started();
  const TempBallData& scatter = Ball(BallType::SCATTER);
  EXPECT_EQ(scatter.speed, 3);
  EXPECT_EQ(scatter.uiShowSpeed, 6);
  // Rounding up comes last: 3 x 2 x 0.8 = 4.8 becomes 5, whereas rounding 2.4 up first and then
  // doubling would give 6. The square below is that of the rounded 5, not of 4.8.
  EXPECT_EQ(scatter.finalSpeed, 5);  // 6 x 0.8 = 4.8
  EXPECT_EQ(scatter.finalSpeedSqr, 25);
}

TEST_F(BallRecords, HighestSpeedLevelRisesByTwoWithTheSpeedLimitSkill) {
  DataManager& s = Started();
  EXPECT_EQ(s.BallMaxSpeedLevel(BallType::SNIPER), 7);
  EXPECT_EQ(s.BallMaxPowerLevel(BallType::SNIPER), 40000);
  s.GetSkillData(3, 4).GetSkill();  // SNIPER tree: SpeedLimit
  EXPECT_EQ(s.BallMaxSpeedLevel(BallType::SNIPER), 9);
  // Restart replaces the store behind s, so the level is read through the reference it returns.
  EXPECT_EQ(Restart().BallMaxSpeedLevel(BallType::BASIC), 14);
}

TEST_F(BallRecords, NextBallPriceFollowsTheBallsOwned) {
  DataManager& s = Started();
  TempBallData& basic = Ball(BallType::BASIC);
  s.AddBallCount(BallType::BASIC, 3);
  EXPECT_EQ(basic.newBallCost.ToString(), "25.00");  // until the shop asks again
  basic.UpdateNewBallCost();
  // The price is a stored value that adding balls leaves stale. The refreshed one agrees with 25 x
  // 1.5^3 = 84.375, one factor for each of the three balls added, shown with two decimals.
  EXPECT_EQ(basic.newBallCost.ToString(), "84.38");
}

TEST_F(BallRecords, ResetTakesEveryLevelBackToOne) {
  Prefs().SetInt(SaveKeys::Name(SaveKey::PrestigeLevel, ToInt(PrestigeType::BallPower)), 1);
  Prefs().SetInt("ballCount2", 4);
  DataManager& s = Started();
  // All four upgrades run on every record, so the checks below also cover the kinds that carry no
  // range or extra-ball upgrade.
  for (TempBallData& ball : s.tempBallDataList) {
    ball.SpeedUp();
    ball.PowerUp();
    ball.RangeUp();
    ball.ExtraCountUp();
  }
  // The counts are cleared before the records are reset: the price of the next ball follows the
  // balls owned, and PLASMA starts here with four in the save.
  s.ResetBallCount();
  for (TempBallData& ball : s.tempBallDataList)
    ball.ResetTempBallData();

  for (const TempBallData& ball : s.tempBallDataList) {
    const std::string kind(Name(ball.ballType));
    const BaseBallData& row = *ball.baseBallData;
    EXPECT_EQ(ball.speedLevel, 1) << kind;
    EXPECT_EQ(ball.powerLevel, 1) << kind;
    EXPECT_EQ(ball.power, row.basePower) << kind;
    // Prestige outlives the reset, so the base power is still multiplied by 10.
    EXPECT_EQ(ball.finalPower, row.basePower * 10) << kind;  // prestige power level 1
    EXPECT_EQ(ball.speed, row.baseSpeed) << kind;
    EXPECT_EQ(ball.powerUpgradeCost, BigNumber(row.basePowerUpgradeCost)) << kind;
    EXPECT_EQ(ball.speedUpgradeCost, BigNumber(row.baseSpeedUpgradeCost)) << kind;
    // The save must go back together with the record, or a restart would bring the old levels
    // back.
    EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::SpeedLevel, ToInt(ball.ballType))), 1) << kind;
    EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::PowerLevel, ToInt(ball.ballType))), 1) << kind;
  }
  // Level 1 is the floor for a kind that has the upgrade; level 0 marks a kind without it.
  EXPECT_EQ(Ball(BallType::PLASMA).rangeLevel, 1);
  EXPECT_EQ(Ball(BallType::PLASMA).rangeUpgradeCost.ToString(), "1K");
  EXPECT_EQ(Ball(BallType::PLASMA).newBallCost.ToString(), "200.00");
  EXPECT_EQ(Ball(BallType::SCATTER).extraBallLevel, 1);
  EXPECT_EQ(IntKey("ebLevel4"), 1);
  // The range and extra-ball upgrades did nothing to the other kinds.
  EXPECT_EQ(Ball(BallType::BASIC).rangeLevel, 0);
  EXPECT_EQ(Ball(BallType::BASIC).extraBallLevel, 0);
  EXPECT_FALSE(Prefs().HasKey("rangeLevel1"));
  EXPECT_FALSE(Prefs().HasKey("ebLevel1"));
}

TEST_F(BallRecords, OnlyTheSixShopKindsHaveALiveRecord) {
  DataManager& s = Started();
  for (const BallType bt : kShopBallTypes)
    EXPECT_NE(s.GetTempBallData(bt), nullptr) << Name(bt);
  EXPECT_EQ(s.GetTempBallData(BallType::None), nullptr);
  EXPECT_EQ(s.GetTempBallData(BallType::SnowBall), nullptr);
}

}  // namespace
}  // namespace pellmire
