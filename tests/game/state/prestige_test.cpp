// The five prestige upgrades and the store's side of a claim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/state/store_fixture.h"

namespace pellmire {
namespace {

using store_testing::StoreTest;

// Covers the prestige upgrades from saved level to effect, and the claim that trades a run for
// gold. A start reads each level and derives value, next value, price and text from it; levelling
// up saves the new level and passes the value to the store and the balls. Buying puts a gold check
// in front of that step. A claim pays out the run's gold and resets the run, but leaves the
// upgrade levels alone. Most tests seed the preferences, restart, act, and then compare memory
// with the saved keys.
class Prestige : public StoreTest {
 protected:
  // Looks the upgrade up in the current store on each call, so fetch it again after a Restart and
  // do not keep the old reference. The list is indexed by the enum's number, and at() throws if
  // the entry is not there.
  PrestigeData& Upgrade(PrestigeType t) {
    return Store().prestigeDataList.at(static_cast<std::size_t>(ToInt(t)));
  }
  // Needs no store, so a level can be seeded before the start that reads it.
  static std::string LevelKey(PrestigeType t) {
    return SaveKeys::Name(SaveKey::PrestigeLevel, ToInt(t)).ToString();
  }
};

TEST_F(Prestige, ValuesAndPricesFollowTheLevel) {
  struct Case {
    PrestigeType type;
    int level;
    int value;
    int next;
    int cost;
    bool top;
  };
  // The rows fit simple rules. Reward: 50 x level, price 5 x (level + 1). Speed: level + 1, price
  // doubling from 5. Power: 10 x level, but 1 at level 0 so that it stays neutral as a factor.
  // Lasers: the level, price 10 x (level + 1). Balls: 30 + 5 x level, price 5 + 6 x level, so
  // level 2 costs 17. At the top level the next value and price are still worked out one step
  // further, so only IsMaxLevel tells that the upgrade is sold out.
  const Case cases[] = {
      {PrestigeType::LevelCompleteReward, 0, 0, 50, 5, false},
      {PrestigeType::LevelCompleteReward, 3, 150, 200, 20, false},
      {PrestigeType::LevelCompleteReward, 1000, 50000, 50050, 5005, true},
      {PrestigeType::BallSpeed, 0, 1, 2, 5, false},
      {PrestigeType::BallSpeed, 1, 2, 3, 10, false},
      {PrestigeType::BallSpeed, 2, 3, 4, 20, false},
      {PrestigeType::BallSpeed, 3, 4, 5, 40, true},
      {PrestigeType::BallPower, 0, 1, 10, 5, false},
      {PrestigeType::BallPower, 1, 10, 20, 10, false},
      {PrestigeType::BallPower, 1000, 10000, 10010, 5005, true},
      {PrestigeType::UnlockVausLaser, 0, 0, 1, 10, false},
      {PrestigeType::UnlockVausLaser, 2, 2, 3, 30, false},
      {PrestigeType::UnlockVausLaser, 4, 4, 5, 50, true},
      {PrestigeType::MaxNumberOfBalls, 0, 30, 35, 5, false},
      {PrestigeType::MaxNumberOfBalls, 2, 40, 45, 17, false},
      {PrestigeType::MaxNumberOfBalls, 26, 160, 165, 161, true},
  };
  for (const auto& c : cases) {
    Prefs().SetInt(LevelKey(c.type), c.level);
    Restart();
    const PrestigeData& pd = Upgrade(c.type);
    const std::string label = std::string(Name(c.type)) + " level " + std::to_string(c.level);
    EXPECT_EQ(pd.curLevel, c.level) << label;
    EXPECT_EQ(pd.curValue, c.value) << label;
    EXPECT_EQ(pd.nextValue, c.next) << label;
    EXPECT_EQ(pd.upgradeCost, c.cost) << label;
    EXPECT_EQ(pd.IsMaxLevel(), c.top) << label;
  }
}

// Levels outside the range are pulled to the nearest end: 40 becomes 3 and -3 becomes 0.
TEST_F(Prestige, AHandEditedLevelLoadsWithinTheUpgradesLevels) {
  Prefs().SetInt(LevelKey(PrestigeType::BallSpeed), 40);
  Prefs().SetInt(LevelKey(PrestigeType::MaxNumberOfBalls), -3);
  Started();
  EXPECT_EQ(Upgrade(PrestigeType::BallSpeed).curLevel, 3);  // the top of three
  EXPECT_TRUE(Upgrade(PrestigeType::BallSpeed).IsMaxLevel());
  EXPECT_EQ(Upgrade(PrestigeType::MaxNumberOfBalls).curLevel, 0);
}

TEST_F(Prestige, RowTextsAreFormattedWithTheValues) {
  Store().hooks.getFormatString = [&](std::string_view key, const std::vector<std::string>& args) {
    std::string text(key);
    for (const auto& a : args)
      text += " " + a;
    return text;
  };
  Started();
  EXPECT_EQ(Upgrade(PrestigeType::BallSpeed).desc, "pDBallSpeed 1 2");
  EXPECT_EQ(Upgrade(PrestigeType::UnlockVausLaser).desc, "pDUnlockVausLaser 0");
  // Levelling up has to rebuild the text as well, or the row would keep showing 30 and 35.
  Upgrade(PrestigeType::MaxNumberOfBalls).LevelUp();
  EXPECT_EQ(Upgrade(PrestigeType::MaxNumberOfBalls).desc, "pDMaxNumberOfBalls 35 40");
}

TEST_F(Prestige, LevelUpsSaveAndFeedTheStoreAndTheBalls) {
  DataManager& s = Started();
  std::vector<std::string> calls;
  // The hooks read the store while they are being called, so "lasers 1" also proves that the count
  // was updated before the laser manager was told.
  s.hooks.laserManagerUpdateShowLaser = [&] {
    calls.push_back("lasers " + std::to_string(s.laserCount));
  };
  s.hooks.achievementUpdateUnLockLaserCount = [&] { calls.push_back("laser achievement"); };
  s.hooks.mainPanelUpdateBallCount = [&] {
    calls.push_back("ball count " + std::to_string(s.ballMaxCount));
  };

  Upgrade(PrestigeType::BallSpeed).LevelUp();
  EXPECT_EQ(IntKey(LevelKey(PrestigeType::BallSpeed)), 1);
  EXPECT_EQ(s.prestigeBallSpeedIncrease, 2);
  EXPECT_EQ(s.GetTempBallData(BallType::BASIC)->finalSpeed, 2);
  EXPECT_EQ(s.GetTempBallData(BallType::POISON)->finalSpeed, 8);  // 5 x 2 x 0.8

  Upgrade(PrestigeType::BallPower).LevelUp();
  EXPECT_EQ(s.prestigeBallPowerMultiplier, 10);
  // Base power 50 times the new multiplier 10. The balls are recalculated at once, without a
  // restart.
  EXPECT_EQ(s.GetTempBallData(BallType::CANNON)->finalPower, 500);

  Upgrade(PrestigeType::LevelCompleteReward).LevelUp();
  EXPECT_EQ(s.prestigeLevelCompleteCashBonus, 50);

  Upgrade(PrestigeType::UnlockVausLaser).LevelUp();
  Upgrade(PrestigeType::MaxNumberOfBalls).LevelUp();
  EXPECT_EQ(s.laserCount, 1);
  EXPECT_EQ(s.ballMaxCount, 35);
  // Speed, power and reward were raised as well, but only the laser and ball count upgrades call
  // these hooks.
  EXPECT_EQ(calls, (std::vector<std::string>{"lasers 1", "laser achievement", "ball count 35"}));

  const DataManager& again = Restart();
  EXPECT_EQ(again.prestigeBallSpeedIncrease, 2);
  EXPECT_EQ(again.prestigeBallPowerMultiplier, 10);
  EXPECT_EQ(again.laserCount, 1);
  EXPECT_EQ(again.ballMaxCount, 35);
}

TEST_F(Prestige, APlainClaimResetsTheRunAndKeepsTheLifetimeValues) {
  // The run values are seeded away from what a claim leaves behind, so a reset that is skipped
  // shows up. The lifetime values are seeded too, so a reset that goes too far shows up as well.
  Prefs().SetInt(SaveKeys::Name(SaveKey::GameLevel), 57);
  Prefs().SetInt(SaveKeys::Name(SaveKey::GoldCount), 3);
  Prefs().SetInt(SaveKeys::Name(SaveKey::CanUseGoldCount), 4);
  Prefs().SetInt(SaveKeys::Name(SaveKey::SkillPointCount), 6);
  Prefs().SetInt(SaveKeys::Name(SaveKey::ClickDamage), 12);
  Prefs().SetInt(SaveKeys::Name(SaveKey::LaserLevel), 3);
  Prefs().SetInt(SaveKeys::Name(SaveKey::BossLevel), 2);
  Prefs().SetInt(SaveKeys::Name(SaveKey::PowerUpsCount), 2);
  Prefs().SetInt(SaveKeys::Name(SaveKey::ShowTrail), 1);
  Prefs().SetInt(SaveKeys::Name(SaveKey::DoubleGold), 1);
  Prefs().SetInt(SaveKeys::Name(SaveKey::PowerUpAddDur), 1);
  Prefs().SetInt(SaveKeys::Name(SaveKey::DemonCoreDamageX2), 1);
  Prefs().SetInt("pus1", 1);
  Prefs().SetInt("ballCount1", 5);
  Prefs().SetInt("ballCount3", 2);
  Prefs().SetInt("powerLevel3", 9);
  Prefs().SetInt(LevelKey(PrestigeType::BallPower), 2);
  Prefs().SetString(SaveKeys::Name(SaveKey::Money), "7M");
  Prefs().SetString(SaveKeys::Name(SaveKey::BlackBricks), "3K");
  DataManager& s = Started();
  int claimsTold = 0;
  s.hooks.achievementUpdatePrestigeTime = [&] { ++claimsTold; };

  s.PrestigeClaim();

  // A claim sets the money to 50 whatever was held, which differs from the 20 of a fresh save.
  EXPECT_EQ(s.Money().ToString(), "50.00");
  EXPECT_EQ(StringKey(SaveKeys::Name(SaveKey::Money)), "50.00");
  // The run's 3 gold join the 4 already spendable, and the run count goes to 0. Without that reset
  // the same gold could be paid again by the next claim.
  EXPECT_EQ(s.SpendableGold(), 7);
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::CanUseGoldCount)), 7);
  EXPECT_EQ(s.RunGold(), 0);
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::GoldCount)), 0);
  EXPECT_TRUE(s.BlackBricks().IsZero());
  EXPECT_EQ(StringKey(SaveKeys::Name(SaveKey::BlackBricks)), "0.00");
  EXPECT_EQ(s.prestigeCount, 1);
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::PrestigeCount)), 1);
  EXPECT_EQ(claimsTold, 1);
  EXPECT_EQ(s.curLevel, 5);
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::GameLevel)), 5);
  EXPECT_EQ(s.Counters().TapDamage(), 1);
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::ClickDamage)), 1);
  EXPECT_EQ(s.Counters().RunBricks(), 0);
  EXPECT_EQ(s.PowerUps().Charges(), 0);
  EXPECT_EQ(s.GetPowerUpState(PowerUpType::ClickFrenzy), -1);
  // Resetting the power-ups for a run keeps the bonuses, so the claim has to clear them in
  // addition.
  EXPECT_FALSE(s.PowerUps().AddedDuration());
  EXPECT_FALSE(s.PowerUps().DemonCoreX2());
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::PowerUpAddDur)), -1);
  EXPECT_EQ(s.totalBallCount, 0);
  EXPECT_EQ(IntKey("ballCount1"), 0);
  for (const TempBallData& ball : s.tempBallDataList) {
    EXPECT_EQ(ball.powerLevel, 1) << Name(ball.ballType);
    EXPECT_EQ(ball.speedLevel, 1) << Name(ball.ballType);
  }
  // The ball's own level is back at 1, but the final power still includes the multiplier 20 from
  // prestige level 2, so balls must be recalculated with the kept upgrades.
  EXPECT_EQ(s.GetTempBallData(BallType::SNIPER)->finalPower, 100);  // 5 x 20: prestige kept
  EXPECT_EQ(s.GetTempBallData(BallType::BASIC)->newBallCost.ToString(), "25.00");

  // Kept.
  EXPECT_EQ(s.SkillPoints(), 6);
  EXPECT_EQ(s.Counters().LaserLevel(), 3);
  EXPECT_EQ(s.Bosses().Level(), 2);
  EXPECT_TRUE(s.showTrail);
  EXPECT_TRUE(s.DoubleGold());
  EXPECT_TRUE(s.showRateTip);
  EXPECT_EQ(s.prestigeBallPowerMultiplier, 20);
}

TEST_F(Prestige, ClaimBenefitsPayMoreMoneyOrMoreGold) {
  struct Case {
    PrestigeAdType benefit;
    int gold;
    int paid;
    const char* money;
  };
  // The extra gold is a fifth of the run's gold, rounded up: 11 x 0.2 = 2.2 gives 3, so 14 are
  // paid, and 1 gold still earns 1 more. The rows with 5 and 10 are exact fifths, where a rounding
  // error in the product must not add a further gold. The total stops at 999999999.
  const Case cases[] = {
      {PrestigeAdType::None, 7, 7, "50.00"},
      {PrestigeAdType::KeepABall, 7, 7, "50.00"},  // the field keeps the ball
      {PrestigeAdType::Money10X, 7, 7, "500.00"},
      {PrestigeAdType::MoreGold, 7, 9, "50.00"},  // 7 x 0.2 = 1.4, ceiling 2
      {PrestigeAdType::MoreGold, 10, 12, "50.00"},
      {PrestigeAdType::MoreGold, 5, 6, "50.00"},
      {PrestigeAdType::MoreGold, 1, 2, "50.00"},
      {PrestigeAdType::MoreGold, 11, 14, "50.00"},
      {PrestigeAdType::MoreGold, 999999999, 999999999, "50.00"},  // capped
  };
  for (const auto& c : cases) {
    Prefs().SetInt(SaveKeys::Name(SaveKey::GoldCount), c.gold);
    // Spendable gold starts at 0, so the amount read afterwards is exactly what this claim paid.
    Prefs().SetInt(SaveKeys::Name(SaveKey::CanUseGoldCount), 0);
    DataManager& s = Restart();
    // The claim asks this hook which benefit was chosen, so it has to be set before the claim
    // runs.
    s.hooks.prestigeAdType = [&] { return c.benefit; };
    s.PrestigeClaim();
    EXPECT_EQ(s.SpendableGold(), c.paid) << Name(c.benefit) << " with " << c.gold;
    EXPECT_EQ(s.Money().ToString(), c.money) << Name(c.benefit);
  }
}

// Integer division drops the remainder, 105 / 10 = 10 and 57 / 10 = 5. Level 9 would give 0, so
// the result is raised to 1.
TEST_F(Prestige, TheLevelDropsToATenthAndNeverBelowOne) {
  const std::pair<int, int> cases[] = {{105, 10}, {20, 2}, {57, 5}, {10, 1}, {9, 1}, {1, 1}};
  for (const auto& [level, after] : cases) {
    Prefs().SetInt(SaveKeys::Name(SaveKey::GameLevel), level);
    DataManager& s = Restart();
    s.PrestigeClaim();
    EXPECT_EQ(s.curLevel, after) << "from " << level;
    EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::GameLevel)), after);
  }
}

TEST_F(Prestige, BlackBricksSurviveAClaimWithTheRetainSkill) {
  Prefs().SetString(SaveKeys::Name(SaveKey::BlackBricks), "3K");
  // Skill 2 of tree 1: the key holds the skill's id first and then its tree.
  Prefs().SetInt("isGetSkill21", 1);
  DataManager& s = Started();
  s.PrestigeClaim();
  EXPECT_EQ(s.BlackBricks().ToString(), "3K");
  EXPECT_EQ(StringKey(SaveKeys::Name(SaveKey::BlackBricks)), "3K");
}

TEST_F(Prestige, AFirstClaimBelowLevel101CountsAsHavingReachedIt) {
  Prefs().SetInt(SaveKeys::Name(SaveKey::GameLevel), 57);
  DataManager& s = Started();
  // Confirms that starting at level 57 does not set the flag, so the claim must be what sets it.
  ASSERT_FALSE(s.reach101Level);
  std::vector<bool> shownWithAll;  // what the system buttons saw when told to refresh
  // Stores the flag as it is at the moment of the call. A single true means one refresh, made
  // after the flag was set; a refresh made earlier would record false.
  s.hooks.mainPanelUpdateSystemBtnShow = [&] { shownWithAll.push_back(s.reach101Level); };
  s.PrestigeClaim();
  EXPECT_TRUE(s.reach101Level);
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::Reach101)), 1);
  EXPECT_EQ(shownWithAll, std::vector<bool>{true}) << "the buttons are refreshed after the flag";
  EXPECT_TRUE(Restart().reach101Level);
}

// A purchase is all or nothing. At speed level 2 the price is 20, so 25 gold leaves 5, while 19
// leaves gold and level untouched. The sold-out rows hold more gold than the price still shown, so
// it must be the top level that refuses them.
TEST_F(Prestige, BuyingSpendsTheGoldAndRaisesTheLevelOrChangesNothing) {
  struct Case {
    PrestigeType type;
    int level;
    int gold;
    bool bought;
    int goldAfter;
    int levelAfter;
  };
  const Case cases[] = {
      {PrestigeType::BallSpeed, 0, 5, true, 0, 1},
      {PrestigeType::BallSpeed, 2, 25, true, 5, 3},
      {PrestigeType::BallSpeed, 2, 19, false, 19, 2},    // short of gold
      {PrestigeType::BallSpeed, 3, 999, false, 999, 3},  // sold out
      {PrestigeType::MaxNumberOfBalls, 2, 17, true, 0, 3},
      {PrestigeType::UnlockVausLaser, 4, 100, false, 100, 4},
  };
  for (const auto& c : cases) {
    Prefs().SetInt(LevelKey(c.type), c.level);
    Prefs().SetInt(SaveKeys::Name(SaveKey::CanUseGoldCount), c.gold);
    DataManager& s = Restart();
    const std::string label = std::string(Name(c.type)) + " at " + std::to_string(c.level);
    EXPECT_EQ(s.BuyPrestige(c.type), c.bought) << label;
    EXPECT_EQ(s.SpendableGold(), c.goldAfter) << label;
    // The saved gold and level are compared after refusals too, so that a failed purchase cannot
    // leave half a change behind in the preferences.
    EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::CanUseGoldCount)), c.goldAfter) << label;
    EXPECT_EQ(Upgrade(c.type).curLevel, c.levelAfter) << label;
    EXPECT_EQ(IntKey(LevelKey(c.type)), c.levelAfter) << label;
  }
}

}  // namespace
}  // namespace pellmire
