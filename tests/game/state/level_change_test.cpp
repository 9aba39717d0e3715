// The level change: the save, the achievement call, the first run's guide
// steps and the one-time rate prompt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/state/store_fixture.h"

namespace pellmire {
namespace {

using store_testing::StoreTest;

// Turns the hooks called by a level change into lines of text in one list, so a single comparison
// covers which calls were made, with what, and in what order. A test starts or restarts the store,
// attaches the recorder to it, changes the level and compares the list. The message box is
// recorded without being answered; its two callbacks are kept for the test to run later.
class LevelChange : public StoreTest {
 protected:
  // Records the calls the level change makes into the parts above the store.
  void Record(DataManager& s) {
    // Reads the level at the moment of the call, not when the hook is installed, so the recorded
    // number also proves the level was already updated by then. The store is held by reference and
    // must still exist when the hook runs.
    s.hooks.achievementUpdateReachLevel = [this, &s] {
      calls.push_back("reach " + std::to_string(s.curLevel));
    };
    s.hooks.guideShowGuide = [this](GuideType g) {
      calls.push_back("guide " + std::string(Name(g)));
    };
    s.hooks.mainPanelUpdateSystemBtnShow = [this] { calls.push_back("system buttons"); };
    s.hooks.showMessageTwoBtn = [this](const std::string& content, const std::string& ok,
                                       const std::string& cancel, std::function<void()> onOk,
                                       std::function<void()> onCancel) {
      calls.push_back("box " + content + "/" + ok + "/" + cancel);
      // Kept instead of run, so a test can check the state while the box is still open.
      okCallBack = std::move(onOk);
      cancelCallBack = std::move(onCancel);
    };
    s.hooks.openGameOnMarket = [this] { calls.push_back("store page"); };
  }

  // Lives in the fixture and so carries over a restart; tests clear it by hand between cases.
  std::vector<std::string> calls;
  std::function<void()> okCallBack;
  std::function<void()> cancelCallBack;
};

// Level 2 has no guide step, so the achievement call is the whole list.
TEST_F(LevelChange, SavesTheLevelAndTellsTheAchievements) {
  DataManager& s = Started();
  Record(s);
  s.UpdateCurLevel(2);
  EXPECT_EQ(s.curLevel, 2);
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::GameLevel)), 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"reach 2"}));
}

// The guide steps belong to levels 7, 11, 21 and 101 exactly; 8 and 100 show that neighbouring
// levels stay quiet. A single claim is enough to silence them, while the achievement call still
// comes first in all cases.
TEST_F(LevelChange, GuideStepsShowOnlyBeforeTheFirstClaim) {
  struct Case {
    int level;
    int prestigeCount;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {7, 0, {"reach 7", "guide PowerUp", "system buttons"}},
      {11, 0, {"reach 11", "guide Achievement", "system buttons"}},
      {21, 0, {"reach 21", "guide Prestige", "system buttons"}},
      {101, 0, {"reach 101", "guide Boss", "system buttons"}},
      {8, 0, {"reach 8"}},
      {100, 0, {"reach 100"}},
      {7, 1, {"reach 7"}},
      {11, 1, {"reach 11"}},
      {21, 2, {"reach 21"}},
      {101, 1, {"reach 101"}},
  };
  for (const auto& c : cases) {
    Prefs().SetInt(SaveKeys::Name(SaveKey::PrestigeCount), c.prestigeCount);
    DataManager& s = Restart();
    // Cleared after the restart and just before recording, so the list holds nothing but what this
    // level change causes.
    calls.clear();
    Record(s);
    s.UpdateCurLevel(c.level);
    EXPECT_EQ(calls, c.want) << "level " << c.level << ", claims " << c.prestigeCount;
  }
}

TEST_F(LevelChange, Level101IsRememberedOnce) {
  DataManager& s = Started();
  s.UpdateCurLevel(101);
  EXPECT_TRUE(s.reach101Level);
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::Reach101)), 1);
  EXPECT_TRUE(Restart().reach101Level);
  // Counted after the restart, because loading writes too. The flag is already set from the save,
  // so the repeated call must not write again.
  const std::size_t writesBefore = Prefs().WriteCount();
  Store().UpdateReach101Level();
  EXPECT_EQ(Prefs().WriteCount(), writesBefore);
}

// The level must be equal to 120. Passing from 119 to 121 skips the prompt and leaves it pending,
// so reaching 120 afterwards still shows it.
TEST_F(LevelChange, TheRatePromptShowsOnceAtExactlyLevel120) {
  DataManager& s = Started();
  Record(s);
  s.hooks.getString = [](std::string_view key) { return "[" + std::string(key) + "]"; };
  s.UpdateCurLevel(119);
  s.UpdateCurLevel(121);
  EXPECT_TRUE(s.showRateTip);
  s.UpdateCurLevel(120);
  // The flag is already off and saved as -1 while the box is open, before either button is
  // pressed. Closing the app at this point would not bring the prompt back.
  EXPECT_FALSE(s.showRateTip);
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::RateTip)), -1);
  EXPECT_EQ(calls, (std::vector<std::string>{"reach 119", "reach 121", "reach 120",
                                             "box [rate_tip]/[rate_ok]/[rate_cancel]"}));
  // Confirm opens the store page; cancel only closes the box.
  ASSERT_TRUE(okCallBack);
  okCallBack();
  // The cancel callback may be empty, and calling an empty std::function throws.
  if (cancelCallBack) cancelCallBack();
  EXPECT_EQ(calls.back(), "store page");
  // Three level calls, the box and the store page. The count shows that cancelling added nothing.
  EXPECT_EQ(calls.size(), 5u);

  calls.clear();
  s.UpdateCurLevel(120);
  EXPECT_EQ(calls, (std::vector<std::string>{"reach 120"}));

  // The saved -1 reads back as false, so the prompt stays away after a restart as well.
  DataManager& again = Restart();
  EXPECT_FALSE(again.showRateTip);
  calls.clear();
  Record(again);
  again.UpdateCurLevel(120);
  EXPECT_EQ(calls, (std::vector<std::string>{"reach 120"}));
}

// The shop index only moves forward: 2 is taken, 1 is ignored, and 2 again changes nothing, which
// leaves a single refresh for three calls.
TEST_F(LevelChange, BossLevelTrailsAndShopIndexAreSavedAtOnce) {
  DataManager& s = Started();
  int shopRefreshes = 0;
  s.hooks.mainPanelUpdateShowBall = [&] { ++shopRefreshes; };
  s.UpdateCurBossLevel(5);
  s.UpdateShowTrail(true);
  s.UpdateShowBallIndex(2);
  s.UpdateShowBallIndex(1);  // never goes back
  s.UpdateShowBallIndex(2);
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::BossLevel)), 5);
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::ShowTrail)), 1);
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::ShowBallIndex)), 2);
  EXPECT_EQ(s.showBallIndex, 2);
  EXPECT_EQ(shopRefreshes, 1);
  s.UpdateShowTrail(false);
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::ShowTrail)), -1);

  // Loads everything afresh, so these values can come from nowhere but the keys written above.
  const DataManager& again = Restart();
  EXPECT_EQ(again.Bosses().Level(), 5);
  EXPECT_EQ(again.showBallIndex, 2);
  EXPECT_FALSE(again.showTrail);
}

}  // namespace
}  // namespace pellmire
