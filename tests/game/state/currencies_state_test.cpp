// The currencies state on a preferences store alone: loading the balances,
// the throttled money and black-brick writes, spending and the capped counts.

#include "game/state/currencies_state.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/memory_prefs.h"

namespace pellmire {
namespace {

// Falls back to "(none)", which no balance prints as, so a test can tell a row that was never
// written from one written as "0.00".
std::string StoredText(const engine::MemoryPrefs& prefs, SaveKey key) {
  return prefs.GetString(SaveKeys::Name(key), "(none)");
}

// One money row as found in the save, with the text it must print as once loaded. The unsaved flag
// says whether the balance in memory is expected to differ from its row.
struct BalanceCase {
  const char* stored;  // nullptr: no row in the save
  const char* loaded;
  bool unsaved;
};

// A missing row gives the starting 20.00 and leaves nothing to save. Text that does not parse and
// a negative number both become zero, and the balance is then flagged unsaved because the row
// still holds the old text.
TEST(CurrenciesState, BalancesLoadFromTheSaveAndAnUnreadableOrNegativeOneLoadsAsZeroUnsaved) {
  const BalanceCase cases[] = {
      {nullptr, "20.00", false}, {"1500", "1.5K", false}, {"3M", "3M", false},
      {"lots", "0.00", true},    {"-40", "0.00", true},
  };
  for (const BalanceCase& c : cases) {
    engine::MemoryPrefs prefs;
    // Skipping the write keeps the row truly absent, which loads differently from a row holding
    // bad text.
    if (c.stored != nullptr) prefs.SetString(SaveKeys::Name(SaveKey::Money), c.stored);
    CurrenciesState currencies;
    currencies.Load(prefs);
    const char* label = c.stored == nullptr ? "no row" : c.stored;
    EXPECT_EQ(currencies.Money().ToString(), c.loaded) << label;
    EXPECT_EQ(currencies.MoneyUnsaved(), c.unsaved) << label;
    // Loading is not earning: a balance of 3M still starts with nothing earned.
    EXPECT_TRUE(currencies.MoneyEarned().IsZero()) << label;
  }
  // Black bricks follow the same rule as money for a negative row: zero in memory, and unsaved.
  engine::MemoryPrefs prefs;
  prefs.SetString(SaveKeys::Name(SaveKey::BlackBricks), "-3");
  CurrenciesState currencies;
  currencies.Load(prefs);
  EXPECT_TRUE(currencies.BlackBricks().IsZero());
  EXPECT_TRUE(currencies.BlackBricksUnsaved());
}

// The counts and the flag go through the typed writer, while black bricks are a big number kept as
// text. The three counts differ from one another, so two rows read into each other's field would
// show.
TEST(CurrenciesState, TheCountsAndTheDoubleGoldFlagLoadFromTheirRows) {
  engine::MemoryPrefs prefs;
  SaveKeys::Write<SaveKey::GoldCount>(prefs, 7);
  SaveKeys::Write<SaveKey::CanUseGoldCount>(prefs, 11);
  SaveKeys::Write<SaveKey::SkillPointCount>(prefs, 3);
  SaveKeys::Write<SaveKey::DoubleGold>(prefs, true);
  prefs.SetString(SaveKeys::Name(SaveKey::BlackBricks), "250");
  CurrenciesState currencies;
  currencies.Load(prefs);
  EXPECT_EQ(currencies.RunGold(), 7);
  EXPECT_EQ(currencies.SpendableGold(), 11);
  EXPECT_EQ(currencies.SkillPoints(), 3);
  EXPECT_TRUE(currencies.DoubleGold());
  EXPECT_EQ(currencies.BlackBricks().ToString(), "250.00");
  EXPECT_FALSE(currencies.BlackBricksUnsaved());
}

// The balance starts at 20 and each gain adds 10, so the stored text tells how many gains had been
// made when the last write happened.
TEST(CurrenciesState, MoneyIsWrittenAtMostEveryFiveSecondsOfGameClockUnlessForced) {
  engine::MemoryPrefs prefs;
  CurrenciesState currencies;
  currencies.Load(prefs);
  // The gain comes before the save request, so a write that is due already includes it.
  const auto gain = [&](float now) {
    currencies.AddMoney(BigNumber(10));
    currencies.SaveMoneyIfDue(prefs, now);
  };
  gain(1.0f);
  EXPECT_EQ(StoredText(prefs, SaveKey::Money), "(none)");  // within 5 s of the clock's start
  EXPECT_TRUE(currencies.MoneyUnsaved());
  // 5.5 s is past the first five seconds, so this write carries both gains: 20 + 10 + 10 = 40.
  gain(5.5f);
  EXPECT_EQ(StoredText(prefs, SaveKey::Money), "40.00");
  EXPECT_FALSE(currencies.MoneyUnsaved());
  gain(10.0f);  // 4.5 s after the last write
  EXPECT_EQ(StoredText(prefs, SaveKey::Money), "40.00");
  EXPECT_TRUE(currencies.MoneyUnsaved());
  // 5.1 s after the write at 5.5. The row jumps from 40 to 60 because it also picks up the gain
  // held back at 10.0, and that refused request did not restart the wait.
  gain(10.6f);
  EXPECT_EQ(StoredText(prefs, SaveKey::Money), "60.00");
  gain(11.0f);
  currencies.WriteMoney(prefs);  // leaving the app, whatever the throttle says
  EXPECT_EQ(StoredText(prefs, SaveKey::Money), "70.00");
  EXPECT_FALSE(currencies.MoneyUnsaved());
  // Five gains of 10. The starting 20 is part of the balance of 70 but not of the money earned.
  EXPECT_EQ(currencies.MoneyEarned().ToString(), "50.00");
}

// Black bricks are throttled by the number of changes. The writes fall on changes 2, 54 and 106,
// which are 52 apart, and the loop ends on the third.
TEST(CurrenciesState, BlackBricksAreWrittenOnTheSecondChangeThenEveryFiftySecond) {
  engine::MemoryPrefs prefs;
  CurrenciesState currencies;
  currencies.Load(prefs);
  int writes = 0;
  // Starts as "(none)". The count grows by one per change, so any write alters the text and
  // comparing neighbouring texts finds it.
  std::string last = StoredText(prefs, SaveKey::BlackBricks);
  for (int change = 1; change <= 106; ++change) {
    currencies.AddBlackBricks(1);
    currencies.SaveBlackBricksIfDue(prefs, 0);
    const std::string now = StoredText(prefs, SaveKey::BlackBricks);
    const bool due = change == 2 || change == 54 || change == 106;
    EXPECT_EQ(now != last, due) << "change " << change;
    writes += now != last ? 1 : 0;
    last = now;
  }
  EXPECT_EQ(writes, 3);
  EXPECT_EQ(last, "106.00");
}

TEST(CurrenciesState, SpendingIsRefusedWhenShortAndOtherwiseWrittenAtOnce) {
  engine::MemoryPrefs prefs;
  CurrenciesState currencies;
  currencies.Load(prefs);  // 20 money
  // 21 is more than the 20 held. The row stays absent, so a refusal neither takes money nor
  // writes.
  EXPECT_FALSE(currencies.UseMoney(prefs, BigNumber(21)));
  EXPECT_EQ(StoredText(prefs, SaveKey::Money), "(none)");
  // The spend writes by itself, with no save request and no wait for the throttle: 20 - 15 = 5.
  EXPECT_TRUE(currencies.UseMoney(prefs, BigNumber(15)));
  EXPECT_EQ(StoredText(prefs, SaveKey::Money), "5.00");
  EXPECT_EQ(currencies.Money().ToString(), "5.00");

  // The three bricks exist only in memory here. Asking for 4 must leave them alone, since the
  // spend of 2 then stores 3 - 2 = 1.
  currencies.AddBlackBricks(3);
  EXPECT_FALSE(currencies.UseBlackBricks(prefs, BigNumber(4)));
  EXPECT_TRUE(currencies.UseBlackBricks(prefs, BigNumber(2)));
  EXPECT_EQ(StoredText(prefs, SaveKey::BlackBricks), "1.00");

  currencies.AddSkillPoints(prefs, 2);
  EXPECT_FALSE(currencies.UseSkillPoints(prefs, 3));
  EXPECT_TRUE(currencies.UseSkillPoints(prefs, 2));
  EXPECT_EQ(SaveKeys::Read<SaveKey::SkillPointCount>(prefs), 0);

  // The first add fills the count from 0 to the cap. The second must leave both memory and the row
  // there, as a wrapped sum would come out negative or small.
  currencies.AddSpendableGold(prefs, UConst::Value_MaxInt);
  currencies.AddSpendableGold(prefs, 5);  // capped, not wrapped
  EXPECT_EQ(currencies.SpendableGold(), UConst::Value_MaxInt);
  EXPECT_EQ(SaveKeys::Read<SaveKey::CanUseGoldCount>(prefs), UConst::Value_MaxInt);
}

// Each reset changes memory and the row together. The new money balance is handed in and replaces
// the old one: 20 + 30 = 50 becomes 500, not 550.
TEST(CurrenciesState, AClaimsResetsSetTheBalanceAndTheRunGoldAndKeepTheMoneyEarned) {
  engine::MemoryPrefs prefs;
  CurrenciesState currencies;
  currencies.Load(prefs);
  currencies.AddMoney(BigNumber(30));
  currencies.AddRunGold(prefs, 4);
  currencies.AddBlackBricks(9);
  currencies.ResetMoney(prefs, BigNumber(500));
  currencies.ResetRunGold(prefs);
  // The nine bricks were never written, so this reset is what creates the row, as "0.00".
  currencies.ResetBlackBricks(prefs);
  EXPECT_EQ(StoredText(prefs, SaveKey::Money), "500.00");
  EXPECT_EQ(SaveKeys::Read<SaveKey::GoldCount>(prefs), 0);
  EXPECT_EQ(currencies.RunGold(), 0);
  EXPECT_TRUE(currencies.BlackBricks().IsZero());
  EXPECT_EQ(StoredText(prefs, SaveKey::BlackBricks), "0.00");
  // Still the 30 gained before the reset. The 500 handed to the reset does not count as earned,
  // and the total goes to zero through its own call below.
  EXPECT_EQ(currencies.MoneyEarned().ToString(), "30.00");
  currencies.ClearMoneyEarned();
  EXPECT_TRUE(currencies.MoneyEarned().IsZero());
  currencies.SetDoubleGold(prefs, true);
  EXPECT_TRUE(SaveKeys::Read<SaveKey::DoubleGold>(prefs));
}

}  // namespace
}  // namespace pellmire
