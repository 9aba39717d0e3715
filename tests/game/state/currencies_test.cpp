// Gold, spendable gold, skill points, brick counters, ball counts, taps and
// lasers: the capped adds, the check-then-subtract spends and their writes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/game/state/store_fixture.h"

namespace pellmire {
namespace {

using store_testing::EventCounter;
using store_testing::StoreTest;

// Runs the store's counters from a prepared save to the values kept in memory and the keys written
// back. Most checks come in pairs, the getter and then the stored key, because these changes are
// expected to save themselves. A test that needs a starting balance puts it in the preferences
// first and then starts or restarts the store, which reads it while loading. The currencies held
// as plain integers share one table, so the same add and spend cases run over them.
class Currencies : public StoreTest {};

// Ties a save key to the calls that read, add to and spend one currency, so the loops below need
// no knowledge of which one they test. The key is a view, so the name behind it must outlive the
// table.
struct IntCurrency {
  const char* what;
  std::string_view key;
  int (DataManager::*read)() const;
  std::function<void(DataManager&, int)> add;
  std::function<bool(DataManager&, int)> use;  // null: cannot be spent
};

// Gold of the run has no spend call, so the spending test skips its row.
const IntCurrency kIntCurrencies[] = {
    {"gold of the run", SaveKeys::Name(SaveKey::GoldCount), &DataManager::RunGold,
     [](DataManager& s, int n) { s.AddGold(n); }, nullptr},
    {"spendable gold", SaveKeys::Name(SaveKey::CanUseGoldCount), &DataManager::SpendableGold,
     [](DataManager& s, int n) { s.AddCanUseGold(n); },
     [](DataManager& s, int n) { return s.UseCanUseGold(n); }},
    {"skill points", SaveKeys::Name(SaveKey::SkillPointCount), &DataManager::SkillPoints,
     [](DataManager& s, int n) { s.AddSkillPoint(n); },
     [](DataManager& s, int n) { return s.UseSkillPoint(n); }},
};

// The cap is 999999999. The case adding 2000000000 to a full balance comes to 2999999999, beyond
// the int range, so the cap has to be applied without first forming that sum as an int. A negative
// amount is accepted and lowers the balance: 10 - 4 = 6.
TEST_F(Currencies, AddsAreCappedAtTheMaximumAndWrittenAtOnce) {
  struct Case {
    int stored;
    int add;
    int want;
  };
  const Case cases[] = {
      {0, 5, 5},
      {999999998, 5, 999999999},
      {999999990, 9, 999999999},  // reaching the cap exactly stores the cap
      {999999999, 2000000000, 999999999},
      {10, -4, 6},
  };
  for (const auto& currency : kIntCurrencies) {
    for (const auto& c : cases) {
      // Stored before the restart, because the store picks up its balances while loading.
      Prefs().SetInt(currency.key, c.stored);
      DataManager& s = Restart();
      currency.add(s, c.add);
      EXPECT_EQ((s.*(currency.read))(), c.want)
          << currency.what << ": " << c.stored << " + " << c.add;
      // No save call stands between the add and this check, so the add itself must have written
      // the key.
      EXPECT_EQ(IntKey(currency.key), c.want) << currency.what;
    }
  }
}

// A price equal to the balance is paid and leaves 0; one more than the balance is refused and
// leaves 10.
TEST_F(Currencies, SpendsCheckFirstAndChangeNothingWhenShort) {
  struct Case {
    int stored;
    int price;
    bool paid;
    int left;
  };
  const Case cases[] = {{10, 10, true, 0}, {10, 11, false, 10}, {0, 1, false, 0}, {8, 3, true, 5}};
  for (const auto& currency : kIntCurrencies) {
    if (!currency.use) continue;
    for (const auto& c : cases) {
      Prefs().SetInt(currency.key, c.stored);
      DataManager& s = Restart();
      // Taken after the restart, since loading the store makes a write of its own that would spoil
      // the difference.
      const std::size_t writesBefore = Prefs().WriteCount();
      EXPECT_EQ(currency.use(s, c.price), c.paid) << currency.what << ": " << c.stored;
      EXPECT_EQ((s.*(currency.read))(), c.left);
      EXPECT_EQ(IntKey(currency.key), c.left);
      // A paid spend costs exactly one write and a refused one none, so a refusal does not even
      // rewrite the old value.
      EXPECT_EQ(Prefs().WriteCount() - writesBefore, c.paid ? 1u : 0u);
    }
  }
}

TEST_F(Currencies, GoldGainsRefreshThePrestigePanelAndResetClearsIt) {
  DataManager& s = Started();
  int refreshes = 0;
  // Installed once the store is running, so the count covers the gain alone and nothing from
  // start-up.
  s.hooks.prestigePanelUpdateCanClaimGold = [&] { ++refreshes; };
  s.AddGold(3);
  EXPECT_EQ(refreshes, 1);
  s.ResetGold();
  EXPECT_EQ(s.RunGold(), 0);
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::GoldCount)), 0);
}

// The call with an argument sets the flag and the one without reads it. In the save, true is 1 and
// false is -1, not 0.
TEST_F(Currencies, DoubleGoldIsWrittenBeforeItIsSetAndSurvivesRestarts) {
  DataManager& s = Started();
  s.DoubleGold(true);
  EXPECT_TRUE(s.DoubleGold());
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::DoubleGold)), 1);
  EXPECT_TRUE(Restart().DoubleGold());
  // Goes through the current store, because the reference above was taken before the restart.
  Store().DoubleGold(false);
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::DoubleGold)), -1);
}

// The achievement hook is given the running total after each brick, hence 1 then 2, and not the
// size of the step.
TEST_F(Currencies, EveryTimeABrickBreaksTheRunAndLifetimeCountsGrow) {
  DataManager& s = Started();
  std::vector<int> told;
  s.hooks.achievementAddBreackBrickCount = [&](int total) { told.push_back(total); };
  s.UpdateDefeatBrickCount(1);
  s.UpdateDefeatBrickCount(1);
  EXPECT_EQ(s.Counters().RunBricks(), 2);
  EXPECT_EQ(s.Counters().BricksBroken(), 2);
  EXPECT_EQ(told, (std::vector<int>{1, 2}));
  // The lifetime counters are the achievements' to write.
  EXPECT_FALSE(Prefs().HasKey(SaveKeys::Name(SaveKey::BreakBrickTotalCount)));
}

// The loop runs past 3600, the sixth multiple of 600, to show that the grants stop after 3000.
TEST_F(Currencies, PowerUpChargesComeOnlyAtTheFirstFiveMultiplesOf600) {
  DataManager& s = Started();
  EventCounter charges(UConst::Event_OnPowerUpChange);
  std::vector<int> grantedAt;
  for (int brick = 1; brick <= 3700; ++brick) {
    // Comparing the charges around a single brick pins each grant to the exact brick that caused
    // it.
    const int before = s.PowerUps().Charges();
    s.UpdateDefeatBrickCount(1);
    if (s.PowerUps().Charges() != before) grantedAt.push_back(brick);
  }
  EXPECT_EQ(grantedAt, (std::vector<int>{600, 1200, 1800, 2400, 3000}));
  EXPECT_EQ(s.PowerUps().Charges(), 5);
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::PowerUpsCount)), 5);
  EXPECT_EQ(charges.count, 5);
}

// The stored black-brick count of 2000000000 is brought down to 999999999 on loading. The lifetime
// total starts at the largest int, where a plain add of one would overflow.
TEST_F(Currencies, BrickCountersAreHeldAtTheCap) {
  Prefs().SetInt(SaveKeys::Name(SaveKey::BreakBlackBrickCount), 2000000000);
  // The run count is rebuilt from the level; the highest level loads at the cap.
  Prefs().SetInt(SaveKeys::Name(SaveKey::GameLevel), 2000000000);
  Prefs().SetInt(SaveKeys::Name(SaveKey::PrestigeCount), 0);
  Prefs().SetInt(SaveKeys::Name(SaveKey::BreakBrickTotalCount), 2147483647);
  DataManager& s = Started();
  s.UpdateDefeatBrickCount(1);
  EXPECT_EQ(s.Counters().BlackBricksBroken(), 999999999);
  EXPECT_EQ(s.Counters().RunBricks(), 950499901);  // rebuilt from level 10000000, then one more
  // 950499901 + 100000000 = 1050499901, which is over the cap, so the run count stops at
  // 999999999.
  s.UpdateDefeatBrickCount(100000000);
  EXPECT_EQ(s.Counters().RunBricks(), 999999999);
  EXPECT_EQ(s.Counters().BricksBroken(), 2147483647);  // no cap, but no overflow either
}

// BASIC ends at 1 + 2 - 1 = 2 and POISON at 4, which gives the total of 6. The three adds and the
// removal refresh the panel once each.
TEST_F(Currencies, BallCountsAreWrittenPerKindAndSummed) {
  DataManager& s = Started();
  int panelRefreshes = 0;
  s.hooks.mainPanelUpdateBallCount = [&] { ++panelRefreshes; };
  s.AddBallCount(BallType::BASIC, 1);
  s.AddBallCount(BallType::BASIC, 2);
  s.AddBallCount(BallType::POISON, 4);
  s.RemoveBallCount(BallType::BASIC, 1);
  EXPECT_EQ(s.GetBallCount(BallType::BASIC), 2);
  EXPECT_EQ(s.GetBallCount(BallType::POISON), 4);
  EXPECT_EQ(s.GetBallCount(BallType::SnowBall), 0);  // a kind without an entry
  EXPECT_EQ(s.totalBallCount, 6);
  // The key ends in the kind's number, 1 for BASIC and 6 for POISON.
  EXPECT_EQ(IntKey("ballCount1"), 2);
  EXPECT_EQ(IntKey("ballCount6"), 4);
  EXPECT_EQ(panelRefreshes, 4);

  s.ResetBallCount();
  EXPECT_EQ(s.totalBallCount, 0);
  // Goes through all the shop's kinds, not just the two that were bought, so the reset is checked
  // on untouched ones too.
  for (const BallType bt : kShopBallTypes) {
    EXPECT_EQ(s.GetBallCount(bt), 0);
    EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::BallCount, ToInt(bt))), 0) << Name(bt);
  }
}

// The argument of 5 still moves the damage from 1 to 2. The price holds at 50.00 for the first
// upgrade and rises to 60.00 after the second.
TEST_F(Currencies, TapDamageRisesByOneWhateverTheArgument) {
  DataManager& s = Started();
  EXPECT_EQ(s.ClickDamageUpgradeCost().ToString(), "50.00");
  s.ClickDamageUpgrade(5);
  EXPECT_EQ(s.Counters().TapDamage(), 2);
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::ClickDamage)), 2);
  EXPECT_EQ(s.ClickDamageUpgradeCost().ToString(), "50.00");
  s.ClickDamageUpgrade(1);
  EXPECT_EQ(s.ClickDamageUpgradeCost().ToString(), "60.00");
}

// Damage is 50 per laser level, so level 2 gives 100. Unlike the tap price, this one rises with
// the first upgrade, by a fifth: 200K to 240K.
TEST_F(Currencies, LaserLevelSetsLaserDamageAndItsPrice) {
  DataManager& s = Started();
  EXPECT_EQ(s.LaserDamageUpgradeCost().ToString(), "200K");
  s.LaserLevelUpgrade();
  EXPECT_EQ(s.Counters().LaserLevel(), 2);
  EXPECT_EQ(s.Counters().LaserDamage(), 100);
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::LaserLevel)), 2);
  EXPECT_EQ(s.LaserDamageUpgradeCost().ToString(), "240K");
}

// The skill is read from its own key while loading, and the reset then either zeroes the balance
// and its row or leaves both at 2K.
TEST_F(Currencies, ResettingBlackBricksKeepsThemWithTheRetainSkill) {
  struct Case {
    bool retain;
    const char* left;
    const char* saved;
  };
  const Case cases[] = {{false, "0.00", "0.00"}, {true, "2K", "2K"}};
  for (const auto& c : cases) {
    Prefs().SetString(SaveKeys::Name(SaveKey::BlackBricks), "2K");
    Prefs().SetInt("isGetSkill21", c.retain ? 1 : -1);  // BASIC tree, skill 2
    DataManager& s = Restart();
    // Stops here if the skill did not load, since the results below would then say nothing about
    // the reset.
    ASSERT_EQ(s.retainBlackBricksAfterPrestige, c.retain);
    s.ResetBBCount();
    EXPECT_EQ(s.BlackBricks().ToString(), c.left) << "retain " << c.retain;
    EXPECT_EQ(StringKey(SaveKeys::Name(SaveKey::BlackBricks)), c.saved) << "retain " << c.retain;
  }
}

}  // namespace
}  // namespace pellmire
