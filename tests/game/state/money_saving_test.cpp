// Money and black bricks: the throttled writes and events of the hot path,
// the writes of spending, and the save when the app is left.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/game/state/store_fixture.h"

namespace pellmire {
namespace {

using store_testing::EventCounter;
using store_testing::StoreTest;

// Drives the store through money and black brick changes on a game clock that moves only when a
// test advances it, then compares three views: the value held in memory, the string in the
// preferences, and the events or hooks fired. A fresh store starts with 20 money, which the
// expected totals build on. Preferences outlive a Restart, so tests seed them first and start the
// store afterwards. At moves the clock by the difference to the current time, so the steps of a
// table must be in rising order of time.
class MoneySaving : public StoreTest {
 protected:
  // Advances the game clock to `t` seconds.
  void At(double t) { World().Advance(t - World().ctx.Time().Now()); }
};

TEST_F(MoneySaving, GainsWriteMoneyOnlyWhenMoreThanFiveSecondsPassedSinceTheLastWrite) {
  DataManager& s = Started();
  struct Step {
    double t;
    int gain;
    const char* saved;  // "money" after the gain
  };
  const Step steps[] = {
      {5.0, 10, "<absent>"},  // exactly 5 s after the start: not more than 5, no write
      {6.0, 10, "40.00"},     // more than 5 s: writes, remembers 6.0
      {9.0, 10, "40.00"},     // 3 s later: no write
      {10.9, 10, "40.00"},    // 4.9 s after the write
      {11.1, 10, "70.00"},    // 5.1 s after the write
      {12.0, 10, "70.00"},
  };
  for (const auto& step : steps) {
    // The clock moves before the gain because the throttle is checked inside the gain itself;
    // passing time alone is not what triggers the write.
    At(step.t);
    s.AddMoney(step.gain);
    EXPECT_EQ(StringKey(SaveKeys::Name(SaveKey::Money)), step.saved) << "gain at " << step.t;
  }
  EXPECT_EQ(s.Money().ToString(), "80.00");  // the field always holds every gain
}

// The three ways of gaining money share one throttle time, so a level reward can push the event
// that earlier ball hits were denied. Spending pushes without asking the throttle and leaves its
// time alone: at 2.85 only 0.85 s have passed since the spend, but 0.93 s since the push at 1.92,
// so the gain pushes.
TEST_F(MoneySaving, GainsPushTheMoneyEventAtMostEveryNineTenthsAndSpendingAtOnce) {
  DataManager& s = Started();
  EventCounter events(UConst::Event_MoneyChange);
  struct Step {
    double t;
    std::function<void()> act;
    int pushed;  // pushes so far
  };
  const Step steps[] = {
      {0.5, [&] { s.AddMoney(1); }, 0},
      {1.0, [&] { s.AddMoney(1); }, 1},
      {1.5, [&] { s.AddMoney(BigNumber(5)); }, 1},
      {1.92, [&] { s.LevelCompleteAddMoney(BigNumber(5)); }, 2},
      {2.0, [&] { EXPECT_TRUE(s.UseMoney(BigNumber(1))); }, 3},
      // 0.93 s after the last gain-driven push: the spend did not move that time.
      {2.85, [&] { s.AddMoney(1); }, 4},
      {2.9, [&] { EXPECT_FALSE(s.UseMoney(BigNumber(1e9))); }, 4},  // refused: no push
  };
  // The counts are running totals, so one push too many or too few makes the later steps fail as
  // well.
  for (const auto& step : steps) {
    At(step.t);
    step.act();
    EXPECT_EQ(events.count, step.pushed) << "at " << step.t;
  }
}

// Simulates a minute of heavy play to bound the cost of the hot path: 3000 frames x 5 hits give
// 15000 gains, yet about a dozen writes.
TEST_F(MoneySaving, BallHitsTouchTheStoreOnlyAsOftenAsTheThrottleAllows) {
  DataManager& s = Started();
  EventCounter events(UConst::Event_MoneyChange);
  // Only the difference from this count is judged, which leaves out whatever was written while the
  // store started.
  const std::size_t writesBefore = Prefs().WriteCount();
  int hits = 0;
  for (int frame = 0; frame < 3000; ++frame) {  // 60 s, five hits a frame
    World().Advance(0.02);
    for (int i = 0; i < 5; ++i, ++hits)
      s.AddMoney(3);
  }
  const std::size_t writes = Prefs().WriteCount() - writesBefore;
  // A range is used because gains fall on frame edges 0.02 s apart. Waiting for more than 5 s can
  // take until the next frame, 5.02 s, and 60 / 5.02 gives 11 full waits.
  EXPECT_GE(writes, 11u);
  EXPECT_LE(writes, 12u);       // 60 s / 5 s
  // 60 / 0.9 is 66.7. Frame steps stretch each wait a little, so the real count lies below that,
  // and the lower bound catches a throttle that waits too long.
  EXPECT_LE(events.count, 67);  // 60 s / 0.9 s
  EXPECT_GE(events.count, 60);
  EXPECT_EQ(s.Money().ToString(), "45.02K");  // 20 + 15000 x 3
  EXPECT_EQ(hits, 15000);
}

// The overload decides: the int one counts as ball money and goes through the hook's factor, 20 +
// 10 x 2 = 40, while the BigNumber one and the level reward add their amount as given, 40 + 10 +
// 10 = 60.
TEST_F(MoneySaving, CashedUpDoublesBallMoneyButNotLargeAmounts) {
  DataManager& s = Started();
  s.hooks.cashedUpAddition = [] { return 2; };
  s.AddMoney(10);
  EXPECT_EQ(s.Money().ToString(), "40.00");
  s.AddMoney(BigNumber(10));
  s.LevelCompleteAddMoney(BigNumber(10));
  EXPECT_EQ(s.Money().ToString(), "60.00");
}

// The clock stands still here, so three refreshes in a row show that the panel hook is not held
// back by the event throttle. The refused spend adds no entry. 1025 is shown as 1.02K, yet the
// spend works on the full value: 1025 - 525 = 500.
TEST_F(MoneySaving, EveryMoneyChangeRefreshesTheMainPanelWithTheValue) {
  DataManager& s = Started();
  std::vector<std::string> shown;
  s.hooks.mainPanelUpdateMoneyText = [&](const BigNumber& m) { shown.push_back(m.ToString()); };
  s.AddMoney(5);
  s.AddMoney(BigNumber(1000));
  EXPECT_TRUE(s.UseMoney(BigNumber(525)));
  EXPECT_FALSE(s.UseMoney(BigNumber(1e6)));
  EXPECT_EQ(shown, (std::vector<std::string>{"25.00", "1.02K", "500.00"}));
}

TEST_F(MoneySaving, SpendingChecksFirstAndWritesAtOnce) {
  struct Case {
    double money;
    double price;
    bool paid;
    const char* left;
  };
  // A price equal to the balance is still paid, down to zero. The row with 1.5e6 pins the text
  // form after a subtraction, which stays in millions instead of turning into 500K.
  const Case cases[] = {
      {100, 100, true, "0.00"},
      {100, 101, false, "100.00"},
      {1.5e6, 1e6, true, "0.5M"},  // (1.5, 2) - (1, 2) keeps magnitude 2
      {999, 1000, false, "999.00"},
  };
  for (const auto& c : cases) {
    // The seed has to be in the preferences before Restart, because the store reads its money when
    // it starts.
    Prefs().SetString(SaveKeys::Name(SaveKey::Money), BigNumber(c.money).ToString());
    DataManager& s = Restart();
    const std::size_t writesBefore = Prefs().WriteCount();
    EXPECT_EQ(s.UseMoney(BigNumber(c.price)), c.paid) << c.money << " - " << c.price;
    EXPECT_EQ(s.Money().ToString(), c.left);
    // No time passes after the restart, so this single write cannot come from the gain throttle. A
    // refused spend must not write, not even the unchanged value.
    EXPECT_EQ(Prefs().WriteCount() - writesBefore, c.paid ? 1u : 0u);
    EXPECT_EQ(StringKey(SaveKeys::Name(SaveKey::Money)),
              c.paid ? c.left : BigNumber(c.money).ToString());
  }
}

// The throttle for black bricks counts additions instead of seconds: the first write comes at the
// second addition and the next ones 52 additions apart, 2, 54, 106, 158. The field and the
// lifetime counter still take in all 160.
TEST_F(MoneySaving, BlackBricksAreWrittenOnTheSecondAdditionThenEveryFiftySecond) {
  DataManager& s = Started();
  std::vector<int> writtenAt;
  std::string last = StringKey(SaveKeys::Name(SaveKey::BlackBricks));
  for (int k = 1; k <= 160; ++k) {
    s.AddBlackBrick(1);
    const std::string now = StringKey(SaveKeys::Name(SaveKey::BlackBricks));
    // A changed string stands for a write. This works because the total grows with each addition
    // and stays below 1000, where two decimals tell neighbouring totals apart.
    if (now != last) writtenAt.push_back(k);
    last = now;
  }
  EXPECT_EQ(writtenAt, (std::vector<int>{2, 54, 106, 158}));
  EXPECT_EQ(s.Counters().BlackBricksBroken(), 160);
  EXPECT_EQ(s.BlackBricks().ToString(), "160.00");
}

// The order is fixed too: the achievement gets the count of broken bricks as an int, then the
// panel gets the current amount, then the boss bar is refreshed.
TEST_F(MoneySaving, BlackBrickGainsTellTheAchievementsThePanelAndTheBossPanel) {
  DataManager& s = Started();
  std::vector<std::string> calls;
  s.hooks.achievementUpdateBlackBrickCount = [&](int n) {
    calls.push_back("achievement " + std::to_string(n));
  };
  s.hooks.mainPanelUpdateBlackBrickCount = [&](const BigNumber& b) {
    calls.push_back("BB:" + b.ToString());
  };
  s.hooks.bossPanelUpdateCostBar = [&] { calls.push_back("boss bar"); };
  s.AddBlackBrick(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"achievement 1", "BB:1.00", "boss bar"}));
}

// The first boss fight costs 1000, as 1500 - 1000 leaves 500; the second costs more than the 1500
// held, so it is refused and the saved string stays as it was.
TEST_F(MoneySaving, SpendingBlackBricksChecksFirstAndWritesAtOnce) {
  Prefs().SetString(SaveKeys::Name(SaveKey::BlackBricks), "1.5K");
  DataManager& s = Started();
  EXPECT_FALSE(s.UseBlackBrick(s.FightBossUseBB(2)));
  EXPECT_EQ(StringKey(SaveKeys::Name(SaveKey::BlackBricks)), "1.5K");
  EXPECT_TRUE(s.UseBlackBrick(s.FightBossUseBB(1)));
  EXPECT_EQ(s.BlackBricks().ToString(), "500.00");
  EXPECT_EQ(StringKey(SaveKeys::Name(SaveKey::BlackBricks)), "500.00");
}

// Each message is sent with unsaved gains pending. The ones that leave the app must flush both
// values, while their opposites, which reach the same handlers with the other flag, must not.
TEST_F(MoneySaving, LeavingTheAppSavesTheThrottledMoneyAndBlackBricks) {
  struct Case {
    const char* what;
    std::function<void(engine::Context&)> send;
    bool saves;
  };
  const Case cases[] = {
      {"pause", [](engine::Context& c) { c.SendApplicationPause(true); }, true},
      {"focus lost", [](engine::Context& c) { c.SendApplicationFocus(false); }, true},
      {"quit", [](engine::Context& c) { c.SendApplicationQuit(); }, true},
      {"resume", [](engine::Context& c) { c.SendApplicationPause(false); }, false},
      {"focus back", [](engine::Context& c) { c.SendApplicationFocus(true); }, false},
  };
  for (const auto& c : cases) {
    Prefs().SetString(SaveKeys::Name(SaveKey::Money), "100.00");
    // Preferences carry over from case to case, so both keys are put back; otherwise the bricks
    // saved by one case would be loaded by the next.
    Prefs().DeleteKey(SaveKeys::Name(SaveKey::BlackBricks));
    DataManager& s = Restart();
    World().Advance(1);
    s.AddMoney(50);      // within 5 s of the start: not written by the throttle
    s.AddBlackBrick(1);  // the first addition is not written either
    // Proves the gain is still unsaved, so that a 150.00 found later can only come from the
    // message.
    ASSERT_EQ(StringKey(SaveKeys::Name(SaveKey::Money)), "100.00") << c.what;
    c.send(World().ctx);
    EXPECT_EQ(StringKey(SaveKeys::Name(SaveKey::Money)), c.saves ? "150.00" : "100.00") << c.what;
    EXPECT_EQ(StringKey(SaveKeys::Name(SaveKey::BlackBricks)), c.saves ? "1.00" : "<absent>")
        << c.what;
  }
}

TEST_F(MoneySaving, OpeningAndLeavingWithoutChangesKeepsTheSavedStringsByteForByte) {
  // The save form reads back through a single-precision float: "1.29K" loads
  // as 1289.99..., which would be written back as "1.28K". Leaving without a
  // change must therefore write nothing at all.
  struct Leave {
    const char* what;
    std::function<void(engine::Context&)> send;
  };
  const Leave leaves[] = {
      {"quit", [](engine::Context& c) { c.SendApplicationQuit(); }},
      {"pause", [](engine::Context& c) { c.SendApplicationPause(true); }},
      {"focus lost", [](engine::Context& c) { c.SendApplicationFocus(false); }},
  };
  for (const char* saved : {"1.29K", "2.12M", "999.99", "1.02K"}) {
    for (const auto& leave : leaves) {
      Prefs().SetString(SaveKeys::Name(SaveKey::Money), saved);
      Prefs().SetString(SaveKeys::Name(SaveKey::BlackBricks), saved);
      // Repeating the launch makes a small loss visible: if each round rewrote the value slightly
      // lower, twenty rounds would add up.
      for (int launch = 0; launch < 20; ++launch) {
        Restart();
        World().Advance(1);
        leave.send(World().ctx);
      }
      EXPECT_EQ(StringKey(SaveKeys::Name(SaveKey::Money)), saved) << leave.what;
      EXPECT_EQ(StringKey(SaveKeys::Name(SaveKey::BlackBricks)), saved) << leave.what;
    }
  }
}

// The price is taken from the loaded amount, so about 0.0005 remains whatever rounding the load
// caused. The lower bound fails if the save drops the rest to zero, the upper one if it comes back
// in a larger unit.
TEST_F(MoneySaving, AFractionOfMoneyLeftByASpendStaysAFractionAfterARestart) {
  Prefs().SetString(SaveKeys::Name(SaveKey::Money), "18.12");
  DataManager& s = Started();
  ASSERT_TRUE(s.UseMoney(s.Money() - BigNumber(0.0005)));
  const DataManager& again = Restart();
  EXPECT_LT(again.Money(), BigNumber(0.001));
  EXPECT_GT(again.Money(), BigNumber(0.0001));
}

TEST_F(MoneySaving, GainsOfTheLastSecondsSurviveAQuitAndRestart) {
  DataManager& s = Started();
  // Two seconds is inside the 5 s throttle, and a single black brick is not written either, so the
  // quit has to save both.
  World().Advance(2);
  for (int i = 0; i < 40; ++i)
    s.AddMoney(37);
  s.AddBlackBrick(1);
  const std::string shownAtQuit = s.Money().ToString();
  World().ctx.SendApplicationQuit();
  const DataManager& again = Restart();
  EXPECT_GT(again.Money(), BigNumber(1400));  // 20 + 40 x 37, less the save format's loss
  EXPECT_EQ(again.Money().ToString(), shownAtQuit);
  EXPECT_EQ(again.BlackBricks().ToString(), "1.00");
}

// The store exists but has not read the preferences, so a save here would replace the player's 5K
// with a value that was never loaded.
TEST_F(MoneySaving, LeavingBeforeTheStoreHasLoadedWritesNothing) {
  Prefs().SetString(SaveKeys::Name(SaveKey::Money), "5K");
  Store();  // made, not started
  World().ctx.SendApplicationPause(true);
  World().ctx.SendApplicationQuit();
  EXPECT_EQ(StringKey(SaveKeys::Name(SaveKey::Money)), "5K");
  EXPECT_EQ(StringKey(SaveKeys::Name(SaveKey::BlackBricks)), "<absent>");
}

}  // namespace
}  // namespace pellmire
