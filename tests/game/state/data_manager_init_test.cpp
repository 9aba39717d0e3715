// Start-up of the store: defaults of a fresh install, every saved key read
// back with its encoding, and the values derived while loading.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "tests/game/state/store_fixture.h"

namespace pellmire {
namespace {

using store_testing::StoreTest;

// Prepares a save, starts the store on it and reads the fields that loading filled in. Values the
// store derives, such as laser damage, the bricks of the run or a ball's final power, are checked
// against figures worked out by hand from the stored levels. Hooks that loading calls, for texts
// and for the main panel, have to be installed before the start. Tests with several saves restart
// the store for each, as a change to the preferences shows up at the next load.
class StoreInit : public StoreTest {};

// With no keys at all, levels and multipliers begin at 1, which leaves base stats unchanged, while
// bonuses and counts begin at 0. The rate prompt is the one flag here that starts out true.
TEST_F(StoreInit, FreshInstallStartsFromTheDefaults) {
  const DataManager& s = Started();
  EXPECT_EQ(s.curLevel, 1);
  EXPECT_EQ(s.Bosses().Level(), 1);
  EXPECT_EQ(s.Counters().TapDamage(), 1);
  EXPECT_EQ(s.Counters().LaserLevel(), 1);
  EXPECT_EQ(s.Counters().LaserDamage(), 50);
  EXPECT_EQ(s.Money().ToString(), "20.00");
  EXPECT_TRUE(s.BlackBricks().IsZero());
  EXPECT_EQ(s.RunGold(), 0);
  EXPECT_EQ(s.SpendableGold(), 0);
  EXPECT_EQ(s.SkillPoints(), 0);
  EXPECT_EQ(s.totalBallCount, 0);
  EXPECT_EQ(s.ballMaxCount, 30);
  EXPECT_EQ(s.prestigeBallSpeedIncrease, 1);
  EXPECT_EQ(s.prestigeBallPowerMultiplier, 1);
  EXPECT_EQ(s.prestigeLevelCompleteCashBonus, 0);
  EXPECT_EQ(s.laserCount, 0);
  EXPECT_EQ(s.Counters().RunBricks(), 0);
  EXPECT_TRUE(s.showRateTip);
  EXPECT_FALSE(s.showTrail);
  EXPECT_FALSE(s.reach101Level);
  EXPECT_FALSE(s.DoubleGold());
  EXPECT_EQ(s.PowerUps().Charges(), 0);
  EXPECT_FALSE(s.PowerUps().AddedDuration());
  EXPECT_FALSE(s.PowerUps().DemonCoreX2());
  // -1 is the state of a power-up that has not been used, so 0 must not be taken for it.
  for (const PowerUpType put : kAllPowerUpTypes)
    EXPECT_EQ(s.GetPowerUpState(put), -1);
  for (const BallType bt : kShopBallTypes)
    EXPECT_EQ(s.GetBallCount(bt), 0);

  // The first live record belongs to BASIC. With the prestige speed and power both at 1, its final
  // values equal its base values.
  const TempBallData& basic = s.tempBallDataList.at(0);
  EXPECT_EQ(basic.ballType, BallType::BASIC);
  EXPECT_EQ(basic.power, 1);
  EXPECT_EQ(basic.finalPower, 1);
  EXPECT_EQ(basic.speed, 1);
  EXPECT_EQ(basic.finalSpeed, 1);
  EXPECT_EQ(basic.speedUpgradeCost.ToString(), "100.00");
  EXPECT_EQ(basic.powerUpgradeCost.ToString(), "250.00");
  EXPECT_EQ(basic.newBallCost.ToString(), "25.00");
}

// The flag is written as -1, the stored form of false. Being the single write, it also shows that
// the other defaults stay in memory and leave no keys behind.
TEST_F(StoreInit, StartUpWritesTheDoubleGoldFlagBackAndNothingElse) {
  Started();
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::DoubleGold)), -1);
  EXPECT_EQ(Prefs().WriteCount(), 1u);
}

// All the keys go into one save and are read by one start, so loading one value must not disturb
// another.
TEST_F(StoreInit, IntegerKeysLoadIntoTheirFields) {
  struct Case {
    std::string_view key;
    int stored;
    int (*read)(const DataManager&);
  };
  // The readers capture nothing, so they convert to the plain function pointers the table holds.
  const Case cases[] = {
      {SaveKeys::Name(SaveKey::GameLevel), 57, [](const DataManager& d) { return d.curLevel; }},
      {SaveKeys::Name(SaveKey::ClickDamage), 9,
       [](const DataManager& d) { return d.Counters().TapDamage(); }},
      {SaveKeys::Name(SaveKey::LaserLevel), 3,
       [](const DataManager& d) { return d.Counters().LaserLevel(); }},
      {SaveKeys::Name(SaveKey::ShowBallIndex), 2,
       [](const DataManager& d) { return d.showBallIndex; }},
      {SaveKeys::Name(SaveKey::BreakBlackBrickCount), 77,
       [](const DataManager& d) { return d.Counters().BlackBricksBroken(); }},
      {SaveKeys::Name(SaveKey::BreakBrickTotalCount), 12345,
       [](const DataManager& d) { return d.Counters().BricksBroken(); }},
      {SaveKeys::Name(SaveKey::PowerUpsCount), 2,
       [](const DataManager& d) { return d.PowerUps().Charges(); }},
      {SaveKeys::Name(SaveKey::PrestigeCount), 3,
       [](const DataManager& d) { return d.prestigeCount; }},
      {SaveKeys::Name(SaveKey::GoldCount), 8, [](const DataManager& d) { return d.RunGold(); }},
      {SaveKeys::Name(SaveKey::CanUseGoldCount), 999999999,
       [](const DataManager& d) { return d.SpendableGold(); }},
      {SaveKeys::Name(SaveKey::SkillPointCount), 10,
       [](const DataManager& d) { return d.SkillPoints(); }},
  };
  for (const auto& c : cases)
    Prefs().SetInt(c.key, c.stored);
  // Kept out of the table and checked on its own after the loop.
  Prefs().SetInt(SaveKeys::Name(SaveKey::BossLevel), 4);
  const DataManager& s = Started();
  for (const auto& c : cases)
    EXPECT_EQ(c.read(s), c.stored) << c.key;
  EXPECT_EQ(s.Bosses().Level(), 4);
  // Not stored anywhere: derived from laser level 3 at 50 a level.
  EXPECT_EQ(s.Counters().LaserDamage(), 150);
}

// A stored flag is true when its integer is above zero. A plain conversion to bool would take -1
// for true, yet -1 is how the store saves false.
TEST_F(StoreInit, FlagsAreTrueOnlyAboveZero) {
  struct Case {
    std::string_view key;
    bool (*read)(const DataManager&);
  };
  const Case flags[] = {
      {SaveKeys::Name(SaveKey::RateTip), [](const DataManager& d) { return d.showRateTip; }},
      {SaveKeys::Name(SaveKey::ShowTrail), [](const DataManager& d) { return d.showTrail; }},
      {SaveKeys::Name(SaveKey::PowerUpAddDur),
       [](const DataManager& d) { return d.PowerUps().AddedDuration(); }},
      {SaveKeys::Name(SaveKey::DemonCoreDamageX2),
       [](const DataManager& d) { return d.PowerUps().DemonCoreX2(); }},
      {SaveKeys::Name(SaveKey::Reach101), [](const DataManager& d) { return d.reach101Level; }},
      {SaveKeys::Name(SaveKey::DoubleGold), [](const DataManager& d) { return d.DoubleGold(); }},
  };
  const std::pair<int, bool> stored[] = {{1, true}, {5, true}, {0, false}, {-1, false}};
  for (const auto& [value, want] : stored) {
    // All the flags are set again on each pass, so nothing left from the previous value, or
    // written back by the previous start, can decide the result.
    for (const auto& f : flags)
      Prefs().SetInt(f.key, value);
    const DataManager& s = Restart();
    for (const auto& f : flags)
      EXPECT_EQ(f.read(s), want) << f.key << " = " << value;
  }
}

// The preferences keep the type a value was stored with. The text "57" is not parsed and the float
// 4.0 is not converted; both fields fall back to their default of 1.
TEST_F(StoreInit, ValuesOfAnotherTypeReadAsTheDefault) {
  Prefs().SetString(SaveKeys::Name(SaveKey::GameLevel), "57");
  Prefs().SetFloat(SaveKeys::Name(SaveKey::ClickDamage), 4.0f);
  const DataManager& s = Started();
  EXPECT_EQ(s.curLevel, 1);
  EXPECT_EQ(s.Counters().TapDamage(), 1);
}

// Finished levels count 100 bricks each, except that levels 19, 39 and so on count one. Level 20
// therefore gives 18 x 100 + 1 = 1801, level 21 adds a full 100, and level 40 gives 37 x 100 + 2 =
// 3702. At level 10000000 there are 500000 of the one-brick levels, so 9499999 x 100 + 500000 =
// 950499900, which still fits an int.
TEST_F(StoreInit, BricksOfTheRunAreRebuiltFromTheLevel) {
  const std::pair<int, int> cases[] = {{1, 0},
                                       {2, 100},
                                       {19, 1800},
                                       {20, 1801},
                                       {21, 1901},
                                       {40, 3702},
                                       {10000000, 950499900},
                                       {2000000000, 950499900}};  // loads as level 10000000
  for (const auto& [level, bricks] : cases) {
    Prefs().SetInt(SaveKeys::Name(SaveKey::GameLevel), level);
    EXPECT_EQ(Restart().Counters().RunBricks(), bricks) << "level " << level;
  }
}

// A negative count becomes the maximum, not zero, whatever its size. Money and black bricks behave
// differently: a negative balance there loads as zero.
TEST_F(StoreInit, NegativeGoldAndSkillPointsReadAsTheCap) {
  Prefs().SetInt(SaveKeys::Name(SaveKey::GoldCount), -5);
  Prefs().SetInt(SaveKeys::Name(SaveKey::CanUseGoldCount), -1);
  Prefs().SetInt(SaveKeys::Name(SaveKey::SkillPointCount), -100);
  const DataManager& s = Started();
  EXPECT_EQ(s.RunGold(), 999999999);
  EXPECT_EQ(s.SpendableGold(), 999999999);
  EXPECT_EQ(s.SkillPoints(), 999999999);
}

// Commas are skipped, so "1,500" prints as 1.5K, and a suffix after the number is kept, as in
// "7a". Text that starts with a letter has no number to read and gives zero. Both balances share
// these rules and differ when the key is absent: 20.00 for money, 0.00 for black bricks.
TEST_F(StoreInit, MoneyStringsParseAndAnythingElseIsZero) {
  struct Case {
    const char* stored;  // null: key absent
    const char* money;
    const char* blackBricks;
  };
  const Case cases[] = {
      {nullptr, "20.00", "0.00"}, {"1.5K", "1.5K", "1.5K"},   {"1,500", "1.5K", "1.5K"},
      {"7a", "7a", "7a"},         {"K5", "0.00", "0.00"},     {"lots", "0.00", "0.00"},
      {"", "0.00", "0.00"},       {"12.5", "12.50", "12.50"},
  };
  for (const auto& c : cases) {
    if (c.stored == nullptr) {
      // Deletes the keys outright, so this case does not depend on standing first in the table.
      Prefs().DeleteKey(SaveKeys::Name(SaveKey::Money));
      Prefs().DeleteKey(SaveKeys::Name(SaveKey::BlackBricks));
    } else {
      Prefs().SetString(SaveKeys::Name(SaveKey::Money), c.stored);
      Prefs().SetString(SaveKeys::Name(SaveKey::BlackBricks), c.stored);
    }
    const DataManager& s = Restart();
    // The null that marks an absent key must not reach the string constructor, hence the
    // substitute text.
    const std::string label = c.stored ? c.stored : "<absent>";
    EXPECT_EQ(s.Money().ToString(), c.money) << label;
    EXPECT_EQ(s.BlackBricks().ToString(), c.blackBricks) << label;
  }
}

// The level-101 key itself is not set here; the claim count alone is enough to turn the flag on.
TEST_F(StoreInit, AClaimMadeCountsAsHavingReachedLevel101) {
  Prefs().SetInt(SaveKeys::Name(SaveKey::PrestigeCount), 1);
  EXPECT_TRUE(Started().reach101Level);
}

// A ball's final power needs the prestige multiplier and the skill together: 1 x 20 x 2 = 40. A
// record worked out before the prestige values were in would lack the factor 20, and one worked
// out before the skills would stop at 20.
TEST_F(StoreInit, LiveBallRecordsSeeThePrestigeValuesAndTheSkillsLoadedAfterThem) {
  Prefs().SetInt(SaveKeys::Name(SaveKey::PrestigeLevel, ToInt(PrestigeType::BallSpeed)), 1);
  Prefs().SetInt(SaveKeys::Name(SaveKey::PrestigeLevel, ToInt(PrestigeType::BallPower)), 2);
  Prefs().SetInt(SaveKeys::Name(SaveKey::PrestigeLevel, ToInt(PrestigeType::UnlockVausLaser)), 2);
  Prefs().SetInt(SaveKeys::Name(SaveKey::PrestigeLevel, ToInt(PrestigeType::MaxNumberOfBalls)), 2);
  Prefs().SetInt(SaveKeys::Name(SaveKey::PrestigeLevel, ToInt(PrestigeType::LevelCompleteReward)),
                 3);
  Prefs().SetInt("isGetSkill41", 1);  // BASIC tree, skill 4: power doubled
  const DataManager& s = Started();
  // The stored prestige levels turn into effects at different rates: speed level 1 gives 2, power
  // level 2 gives 20, ball-limit level 2 raises 30 to 40, and reward level 3 gives 150.
  EXPECT_EQ(s.prestigeBallSpeedIncrease, 2);
  EXPECT_EQ(s.prestigeBallPowerMultiplier, 20);
  EXPECT_EQ(s.laserCount, 2);
  EXPECT_EQ(s.ballMaxCount, 40);
  EXPECT_EQ(s.prestigeLevelCompleteCashBonus, 150);
  EXPECT_TRUE(s.basicBallPowerx2);

  const TempBallData& basic = s.tempBallDataList.at(0);
  // The speed shown to the player is the unscaled 1 x 2, while the speed used for movement is
  // reduced and rounded up. Here the two happen to agree.
  EXPECT_EQ(basic.uiShowSpeed, 2);
  EXPECT_EQ(basic.finalSpeed, 2);  // ceil(2 x 0.8)
  EXPECT_EQ(basic.finalSpeedSqr, 4);
  EXPECT_EQ(basic.finalPower, 40);  // 1 x 20, doubled
  const TempBallData& plasma = s.tempBallDataList.at(1);
  // Base power 3 x 20 = 60; with the doubling it would have been 120.
  EXPECT_EQ(plasma.finalPower, 60);  // not doubled: BASIC only
}

// The digit at the end of a key is the ball kind's number: 1 BASIC, 2 PLASMA, 4 SCATTER, 5 CANNON.
// Levels count from 1, so level n means n - 1 upgrades on top of the base stat.
TEST_F(StoreInit, BallCountsAndLevelsLoadIntoTheLiveRecords) {
  Prefs().SetInt("ballCount1", 3);
  Prefs().SetInt("ballCount5", 2);
  Prefs().SetInt("powerLevel1", 5);
  Prefs().SetInt("speedLevel5", 3);
  Prefs().SetInt("rangeLevel2", 4);
  Prefs().SetInt("ebLevel4", 8);
  const DataManager& s = Started();
  EXPECT_EQ(s.totalBallCount, 5);
  EXPECT_EQ(s.GetBallCount(BallType::CANNON), 2);

  const TempBallData& basic = *s.GetTempBallData(BallType::BASIC);
  // Three balls owned: 25 x 1.5^3 = 84.375, shown rounded to two decimals.
  EXPECT_EQ(basic.newBallCost.ToString(), "84.38");
  EXPECT_EQ(basic.powerLevel, 5);
  EXPECT_EQ(basic.power, 5);
  EXPECT_EQ(basic.nextPower, 6);
  const TempBallData& cannon = *s.GetTempBallData(BallType::CANNON);
  // Speed grows by 2 a level from the base of 4, so level 3 gives 8 and the next gives 10. The
  // price has risen twice: 10000 x 1.5^2 = 22500.
  EXPECT_EQ(cannon.speed, 8);
  EXPECT_EQ(cannon.nextSpeed, 10);
  EXPECT_EQ(cannon.speedUpgradeCost.ToString(), "22.5K");
  const TempBallData& plasma = *s.GetTempBallData(BallType::PLASMA);
  EXPECT_EQ(plasma.range, 4);
  EXPECT_EQ(plasma.nextRange, 5);
  EXPECT_EQ(plasma.rangeUpgradeCost.ToString(), "15.62K");  // 1000 x 2.5^3
  const TempBallData& scatter = *s.GetTempBallData(BallType::SCATTER);
  // Base of 2 extra balls plus 7 upgrades gives 9.
  EXPECT_EQ(scatter.extraBall, 9);
  EXPECT_EQ(scatter.nextExtraBall, 10);
  // Kinds without the upgrade keep it at 0 and never read its key.
  EXPECT_EQ(basic.rangeLevel, 0);
  EXPECT_EQ(basic.extraBallLevel, 0);
}

// The ball catalogue, row by row in the shop's order: speed, power, extra
// balls, range, then the first power, speed, range and extra-ball upgrade.
TEST_F(StoreInit, TheBallCatalogueHoldsEachKindsBaseStatsAndFirstPrices) {
  // A price of 0 goes with an upgrade the kind has no first price for. PLASMA and SCATTER, for
  // instance, have a speed but no speed price.
  struct Row {
    BallType kind;
    int speed, power, extraBalls, range;
    int powerCost, speedCost, rangeCost, extraBallCost;
  };
  const Row catalogue[] = {
      {BallType::BASIC, 1, 1, 0, 0, 250, 100, 0, 0},
      {BallType::PLASMA, 2, 3, 0, 1, 1250, 0, 1000, 0},
      {BallType::SNIPER, 4, 5, 0, 0, 8000, 7500, 0, 0},
      {BallType::SCATTER, 3, 10, 2, 0, 100000, 0, 0, 75000},
      {BallType::CANNON, 4, 50, 0, 0, 150000, 10000, 0, 0},
      {BallType::POISON, 5, 5, 0, 0, 50000, 120000, 0, 0},
  };
  const DataManager& s = Started();
  // Must stop the test on a mismatch, because the loop indexes the store's list by the size of
  // this table.
  ASSERT_EQ(s.baseBallDataList.size(), std::size(catalogue));
  for (std::size_t i = 0; i < std::size(catalogue); ++i) {
    const Row& row = catalogue[i];
    const BaseBallData& ball = s.baseBallDataList[i];
    // The checks below do not name the ball, so this adds the kind to any failure message.
    SCOPED_TRACE(std::string(Name(row.kind)));
    EXPECT_EQ(ball.ballType, row.kind);
    EXPECT_EQ(ball.baseSpeed, row.speed);
    EXPECT_EQ(ball.basePower, row.power);
    EXPECT_EQ(ball.baseExtraBalls, row.extraBalls);
    EXPECT_EQ(ball.baseRange, row.range);
    EXPECT_EQ(ball.basePowerUpgradeCost, row.powerCost);
    EXPECT_EQ(ball.baseSpeedUpgradeCost, row.speedCost);
    EXPECT_EQ(ball.baseRangeUpgradeCost, row.rangeCost);
    EXPECT_EQ(ball.baseExtraBallUpgreadeCost, row.extraBallCost);
  }
}

// The five power-ups in the panel's order, each with its name and
// description keys and 30 seconds.
TEST_F(StoreInit, ThePowerUpCatalogueHasItsFiveRowsOfThirtySeconds) {
  // The expected texts are the keys in angle brackets, as the hook in this test returns them.
  struct Row {
    PowerUpType type;
    const char* name;
    const char* desc;
  };
  const Row catalogue[] = {
      {PowerUpType::CashedUp, "<puN_CashedUp>", "<puD_CashedUp>"},
      {PowerUpType::ClickFrenzy, "<puN_ClickFrenzy>", "<puD_ClickFrenzy>"},
      {PowerUpType::DemonCore, "<puN_DemonCore>", "<puD_DemonCore>"},
      {PowerUpType::SnowBall, "<puN_SnowBall>", "<puD_SnowBall>"},
      {PowerUpType::GoldX2, "<puN_GoldX2>", "<puD_GoldX2>"},
  };
  // Installed before the start, since the names are fetched while the catalogue is built. Echoing
  // the key shows which text was asked for, independent of any translation.
  Store().hooks.getString = [](std::string_view key) { return "<" + std::string(key) + ">"; };
  const DataManager& s = Started();
  ASSERT_EQ(s.powerUpsDataList.size(), std::size(catalogue));
  for (std::size_t i = 0; i < std::size(catalogue); ++i) {
    const PowerUpData& row = s.powerUpsDataList[i];
    EXPECT_EQ(row.puType, catalogue[i].type) << i;
    EXPECT_EQ(row.name, catalogue[i].name);
    EXPECT_EQ(row.des, catalogue[i].desc);
    EXPECT_EQ(row.duration, 30) << catalogue[i].name;
    EXPECT_EQ(s.GetPowerUpState(catalogue[i].type), -1) << "unused on a fresh save";
  }
}

// Other code can reach a row by position, so the order of each catalogue matters as well as its
// contents.
TEST_F(StoreInit, CataloguesAreBuiltInOrderWithTheirTexts) {
  Store().hooks.getString = [](std::string_view key) { return "<" + std::string(key) + ">"; };
  const DataManager& s = Started();
  ASSERT_EQ(s.baseBallDataList.size(), 6u);
  ASSERT_EQ(s.tempBallDataList.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(s.baseBallDataList[i].ballType, kShopBallTypes[i]);
    EXPECT_EQ(s.tempBallDataList[i].ballIndex, static_cast<int>(i));
    // The live record points at the element inside the base list. That list must not grow, shrink
    // or be reordered once the records exist, or these pointers would go stale.
    EXPECT_EQ(s.tempBallDataList[i].baseBallData, &s.baseBallDataList[i]);
  }
  const BaseBallData& scatter = s.baseBallDataList[3];
  EXPECT_EQ(scatter.baseSpeed, 3);
  EXPECT_EQ(scatter.basePower, 10);
  EXPECT_EQ(scatter.baseExtraBalls, 2);
  EXPECT_EQ(scatter.basePowerUpgradeCost, 100000);
  EXPECT_EQ(scatter.baseExtraBallUpgreadeCost, 75000);
  // The text keys are the kind's name with _n for the name and _d for the description.
  EXPECT_EQ(scatter.ballName, "<SCATTER_n>");
  EXPECT_EQ(scatter.ballDesc, "<SCATTER_d>");

  ASSERT_EQ(s.powerUpsDataList.size(), 5u);
  EXPECT_EQ(s.powerUpsDataList[2].puType, PowerUpType::DemonCore);
  EXPECT_EQ(s.powerUpsDataList[2].name, "<puN_DemonCore>");
  EXPECT_EQ(s.powerUpsDataList[2].des, "<puD_DemonCore>");
  for (const PowerUpData& row : s.powerUpsDataList)
    EXPECT_EQ(row.duration, 30);

  ASSERT_EQ(s.prestigeDataList.size(), 5u);
  // In the order of the prestige types, so a reordering of that list has to be matched here.
  const int maxLevels[] = {1000, 3, 1000, 4, 26};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(s.prestigeDataList[i].pType, kAllPrestigeTypes[i]);
    EXPECT_EQ(s.prestigeDataList[i].maxLevel, maxLevels[i]);
  }
  EXPECT_EQ(s.skillDataList.size(), 24u);
}

// Both hooks append to one list, so the comparison checks that start-up calls each exactly once,
// money before black bricks, and with the values from the save instead of the defaults.
TEST_F(StoreInit, TheMainPanelShowsTheLoadedMoneyAndBlackBricks) {
  Prefs().SetString(SaveKeys::Name(SaveKey::Money), "3M");
  Prefs().SetString(SaveKeys::Name(SaveKey::BlackBricks), "42");
  std::vector<std::string> shown;
  Store().hooks.mainPanelUpdateMoneyText = [&](const BigNumber& m) {
    shown.push_back("$:" + m.ToString());
  };
  Store().hooks.mainPanelUpdateBlackBrickCount = [&](const BigNumber& b) {
    shown.push_back("BB:" + b.ToString());
  };
  Started();
  EXPECT_EQ(shown, (std::vector<std::string>{"$:3M", "BB:42.00"}));
}

// The snowball is not one of the six records in the live list. It has a record of its own, which
// has to be usable with power and speed 1 straight after loading.
TEST_F(StoreInit, SnowBallRecordStartsAtOne) {
  const DataManager& s = Started();
  EXPECT_EQ(s.snowBallData.ballType, BallType::SnowBall);
  EXPECT_EQ(s.snowBallData.finalPower, 1);
  EXPECT_EQ(s.snowBallData.finalSpeed, 1);
}

}  // namespace
}  // namespace pellmire
