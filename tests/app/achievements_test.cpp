// The thirteen achievements in the assembled game: each follows the part of
// the game that counts it, the damage counters reach the save on pause and
// quit, and the panel shows twelve rows under the bricks' header.
#include <climits>
#include <string>

#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_image.h"
#include "framework/save_keys.h"
#include "game/progression/achievement_manager.h"
#include "tests/app/power_up_panel_fixture.h"
#include "tests/support/count_allocations.h"
#include "ui/achievement_item.h"
#include "ui/achievement_panel.h"
#include "ui/game_icons.h"
#include "ui/layout/achievement_panel_ids.h"
#include "ui/main_panel_ball_item.h"
#include "ui/prestige_panel.h"

namespace pellmire {
namespace {

class AchievementsTest : public PowerUpPanelTest {
 protected:
  AchievementManager& Ac() { return AchievementManager::Instance(); }
  const AchievementData& Record(std::size_t index) { return Ac().achievementDatas.at(index); }
  const AchievementData& Of(AchievementType type) { return *Ac().GetAchievementData(type); }
  std::string Stored(SaveKey key, int index) {
    const auto name = SaveKeys::Name(key, index);
    return world->prefs->HasKey(name) ? std::to_string(world->prefs->GetInt(name)) : "none";
  }
};

TEST_F(AchievementsTest, TheThirteenRecordsStandInTheirOrderWithTheirTargets) {
  Launch();
  struct Row {
    AchievementType type;
    BallType kind;
    int target;
  };
  const Row rows[] = {
      {AchievementType::BallDamage, BallType::BASIC, 100000000},
      {AchievementType::BallDamage, BallType::PLASMA, 100000000},
      {AchievementType::BallDamage, BallType::SCATTER, 100000000},
      {AchievementType::BallDamage, BallType::CANNON, 100000000},
      {AchievementType::BallDamage, BallType::POISON, 100000000},
      {AchievementType::BallDamage, BallType::SNIPER, 100000000},
      {AchievementType::PowerUps, BallType::None, 5},
      {AchievementType::PrestigeTimes, BallType::None, 5},
      {AchievementType::EachBallHaveCount, BallType::None, 10},
      {AchievementType::BreakBlackBricksCount, BallType::None, 1000},
      {AchievementType::ReachLevel, BallType::None, 250},
      {AchievementType::UnlockLasersCount, BallType::None, 4},
      {AchievementType::BreakBricksCount, BallType::None, 100000000},
  };
  ASSERT_EQ(Ac().achievementDatas.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(Record(i).achievementType, rows[i].type) << i;
    EXPECT_EQ(Record(i).ballType, rows[i].kind) << i;
    EXPECT_EQ(Record(i).targetCount, rows[i].target) << i;
  }
}

// The balls' hits on the field add what they dealt; a BASIC record 20 short
// of the target is finished by them and stops at the target.
TEST_F(AchievementsTest, BallHitsFinishTheirKindsDamageRecordAtTheTarget) {
  Save("gameLevel", 3);
  Save("ballCount1", 2);
  Save("powerLevel1", 50);
  Save("acBallDamage1", 99999980);
  Save("acBallDamage2", 12);
  Launch();
  EXPECT_EQ(Record(0).curCount, 99999980);
  EXPECT_FALSE(Record(0).isFinished);
  Advance(30);
  EXPECT_EQ(Record(0).curCount, 100000000);
  EXPECT_TRUE(Record(0).isFinished);
  EXPECT_EQ(Record(1).curCount, 12) << "no plasma ball played";
}

// As a boss hit of the saturated damage would call it: added in 64 bits,
// then capped; the snow ball has no record to add to.
TEST_F(AchievementsTest, AHitNearTheIntsTopIsCappedAndTheSnowBallIsIgnored) {
  Save("acBallDamage1", 99999999);
  Save("acBallDamage6", 5);
  Launch();
  Ac().AddBallDamage(BallType::BASIC, INT_MAX);
  EXPECT_EQ(Record(0).curCount, 100000000);
  EXPECT_TRUE(Record(0).isFinished);
  Ac().AddBallDamage(BallType::SnowBall, 1000);
  for (std::size_t i = 1; i < 6; ++i) {
    EXPECT_EQ(Record(i).curCount, Record(i).ballType == BallType::POISON ? 5 : 0) << i;
  }
}

TEST_F(AchievementsTest, AStoredNegativeDamageLoadsAsFinished) {
  Save("acBallDamage1", -7);
  Launch();
  EXPECT_EQ(Record(0).curCount, 100000000);
  EXPECT_TRUE(Record(0).isFinished);
}

// The damage counters are written when the app is paused (not when it
// resumes) and when it quits, with the two lifetime brick counts.
TEST_F(AchievementsTest, TheCountersAreSavedOnPauseAndQuit) {
  Save("gameLevel", 3);
  Save("ballCount1", 2);
  Save("powerLevel1", 50);
  Launch();
  Advance(20);
  ASSERT_GT(Record(0).curCount, 0);
  ASSERT_GT(Store().Counters().BricksBroken(), 0);
  EXPECT_EQ(Stored(SaveKey::AcBallDamage, 1), "none") << "not while playing";
  EXPECT_FALSE(world->prefs->HasKey("breakBTotalCount"));

  world->ctx.SendApplicationPause(true);
  EXPECT_EQ(Stored(SaveKey::AcBallDamage, 1), std::to_string(Record(0).curCount));
  EXPECT_EQ(world->prefs->GetInt("breakBTotalCount"), Store().Counters().BricksBroken());
  EXPECT_EQ(world->prefs->GetInt("breakBBCount"), Store().Counters().BlackBricksBroken());
  world->ctx.SendApplicationPause(false);
  Advance(10);
  const int afterResume = Record(0).curCount;
  EXPECT_NE(Stored(SaveKey::AcBallDamage, 1), std::to_string(afterResume));
  world->ctx.SendApplicationQuit();
  EXPECT_EQ(Stored(SaveKey::AcBallDamage, 1), std::to_string(afterResume));

  // The next start reads what was saved.
  Launch();
  EXPECT_EQ(Record(0).curCount, afterResume);
  EXPECT_EQ(Of(AchievementType::BreakBricksCount).curCount, Store().Counters().BricksBroken());
}

// Cashed Up started in two runs counts once; Click Frenzy adds one more.
TEST_F(AchievementsTest, EachPowerUpCountsOnceOverEveryRun) {
  Save("gameLevel", 7);
  Save("pusCount", 3);
  Launch();
  OpenPanel();
  PressWidget(W::RowUse, ToInt(PowerUpType::CashedUp));
  EXPECT_EQ(Of(AchievementType::PowerUps).curCount, 1);
  EXPECT_EQ(Stored(SaveKey::AcPowerUpUse, ToInt(PowerUpType::CashedUp)), "1");
  Save("pus0", -1);  // a new run: the power-up can be used again
  Launch();
  EXPECT_EQ(Of(AchievementType::PowerUps).curCount, 1);
  OpenPanel();
  PressWidget(W::RowUse, ToInt(PowerUpType::CashedUp));
  ASSERT_TRUE(Field().powerCashedUp);
  EXPECT_EQ(Of(AchievementType::PowerUps).curCount, 1);
  Advance(60);
  OpenPanel();
  PressWidget(W::RowUse, ToInt(PowerUpType::ClickFrenzy));
  EXPECT_EQ(Of(AchievementType::PowerUps).curCount, 2);
  EXPECT_FALSE(Of(AchievementType::PowerUps).isFinished);
}

// The tenth ball of the last kind bought finishes the full set, for good.
TEST_F(AchievementsTest, TenBallsOfEveryKindAtOnceFinishTheSet) {
  Save("showBallIndex", 6);
  Save("reach101", 1);
  Save("gameLevel", 120);
  Save("prestigeLevel4", 6);  // room for 60 balls
  for (int kind = 1; kind <= 6; ++kind)
    Save("ballCount" + std::to_string(kind), kind == 1 ? 9 : 10);
  Launch();
  EXPECT_EQ(Of(AchievementType::EachBallHaveCount).curCount, 0);
  Store().AddMoneyAndSave(BigNumber(1e12));
  main->ballItemList[0]->buyBtn.Click();
  ASSERT_EQ(Store().GetBallCount(BallType::BASIC), 10);
  EXPECT_EQ(Of(AchievementType::EachBallHaveCount).curCount, 10);
  EXPECT_TRUE(Of(AchievementType::EachBallHaveCount).isFinished);
  EXPECT_EQ(world->prefs->GetInt("acEachBallCount"), 10);
}

// Level 250 finishes the level record; a claim there starts a lower level
// and it shows as not finished again, while the claim counts.
TEST_F(AchievementsTest, AClaimUnfinishesTheLevelRecordAndCountsAsAClaim) {
  Save("gameLevel", 249);
  Save("goldCount", 7);
  Launch();
  EXPECT_FALSE(Of(AchievementType::ReachLevel).isFinished);
  Store().UpdateCurLevel(300);
  EXPECT_EQ(Of(AchievementType::ReachLevel).curCount, 300);
  EXPECT_TRUE(Of(AchievementType::ReachLevel).isFinished);

  auto* prestige = world->ctx.FindObjectOfType<PrestigePanel>();
  ASSERT_NE(prestige, nullptr);
  main->prestigeBtn.Click();
  prestige->claimBtn.Click();
  prestige->confirmBtn.Click();
  ASSERT_EQ(Store().prestigeCount, 1);
  EXPECT_LT(Store().curLevel, 250);
  EXPECT_EQ(Of(AchievementType::ReachLevel).curCount, Store().curLevel);
  EXPECT_FALSE(Of(AchievementType::ReachLevel).isFinished);
  EXPECT_EQ(Of(AchievementType::PrestigeTimes).curCount, 1);
}

// Black bricks and lasers follow the store's counts.
TEST_F(AchievementsTest, BlackBricksAndLasersFollowTheStore) {
  Save("breakBBCount", 998);
  Save("cuGoldCount", 1000);
  Launch();
  EXPECT_EQ(Of(AchievementType::BreakBlackBricksCount).curCount, 998);
  Store().AddBlackBrick(3);
  EXPECT_EQ(Of(AchievementType::BreakBlackBricksCount).curCount, 1001);
  EXPECT_TRUE(Of(AchievementType::BreakBlackBricksCount).isFinished);
  const int before = Of(AchievementType::UnlockLasersCount).curCount;
  ASSERT_TRUE(Store().BuyPrestige(PrestigeType::UnlockVausLaser));
  EXPECT_EQ(Of(AchievementType::UnlockLasersCount).curCount, Store().laserCount);
  EXPECT_EQ(Of(AchievementType::UnlockLasersCount).curCount, before + 1);
}

// Twelve rows in the records' order without the bricks broken in all, which
// is the header; a hit refreshes the open panel's row of its kind.
TEST_F(AchievementsTest, ThePanelShowsTwelveRowsUnderTheBricksHeader) {
  Save("gameLevel", 3);
  Save("ballCount1", 2);
  Save("powerLevel1", 50);
  Save("reach101", 1);
  Save("acBallDamage1", -7);
  Save("acPUUse1", 1);
  Launch();
  auto* panel = world->ctx.FindObjectOfType<AchievementPanel>();
  ASSERT_NE(panel, nullptr);
  Press(main->layout.systemButtons[MainPanelLayout::kAchievement].Center());
  ASSERT_TRUE(panel->IsShow());
  EXPECT_EQ(panel->titleText.text, "Achievements");
  ASSERT_EQ(panel->itemList.size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(panel->itemList[i]->Data(), &Record(i)) << i;
  }
  const AchievementItem& basic = *panel->itemList[0];
  EXPECT_EQ(basic.countText.text, "100000000");
  EXPECT_TRUE(basic.finishedShown);
  EXPECT_TRUE(basic.iconShown);
  EXPECT_EQ(basic.nameText.text, "Deal 100M damage with this ball");
  EXPECT_EQ(panel->itemList[6]->countText.text, "1/5");
  EXPECT_FALSE(panel->itemList[6]->finishedShown);
  EXPECT_EQ(panel->itemList[8]->countText.text, "");
  EXPECT_EQ(panel->breakBrickCountTip.text, "Break 100000000 bricks");

  // The header and the level row follow the field while the panel shows.
  const int bricks = Store().Counters().BricksBroken();
  Advance(20);
  ASSERT_GT(Store().Counters().BricksBroken(), bricks);
  EXPECT_EQ(panel->breakBrickCountText.text, std::to_string(Store().Counters().BricksBroken()));
  Store().UpdateCurLevel(250);
  EXPECT_EQ(panel->itemList[10]->countText.text, "250");
  EXPECT_TRUE(panel->itemList[10]->finishedShown);
}

// A hit's report, as the brick makes it on every hit: no allocation, with the
// panel hidden or showing the kind's row.
TEST_F(AchievementsTest, AHitsDamageReportAllocatesNothing) {
  if (!testing_support::kCountsAllocations) GTEST_SKIP() << "allocations are not counted here";
  Save("reach101", 1);
  Launch();
  auto* panel = world->ctx.FindObjectOfType<AchievementPanel>();
  ASSERT_NE(panel, nullptr);
  const auto& report = Field().hooks.achievementAddBallDamage;
  ASSERT_TRUE(report);
  for (const bool shown : {false, true}) {
    if (shown) panel->Show();
    const int before = Record(0).curCount;
    long allocations = 0;
    {
      const testing_support::AllocationCount count;
      for (int i = 0; i < 100; ++i)
        report(BallType::BASIC, 12345);
      allocations = count.Count();
    }
    EXPECT_EQ(allocations, 0) << shown;
    EXPECT_EQ(Record(0).curCount, before + 100 * 12345);
    if (shown) {
      EXPECT_EQ(panel->itemList[0]->countText.text, std::to_string(Record(0).curCount));
    }
  }
}

}  // namespace
}  // namespace pellmire

namespace pellmire {
namespace {

// A damage goal's row shows its ball, every other row its kind's picture; a
// finished goal has the check, an open one none.
TEST_F(AchievementsTest, RowsShowTheirBallOrKindAndACheckOnceFinished) {
  Save("gameLevel", 3);
  Save("reach101", 1);
  Save("acBallDamage1", -7);  // the basic ball's damage goal is reached
  Launch();
  auto* panel = world->ctx.FindObjectOfType<AchievementPanel>();
  ASSERT_NE(panel, nullptr);
  Press(main->layout.systemButtons[MainPanelLayout::kAchievement].Center());
  ASSERT_TRUE(panel->IsShow());
  Advance(0.3);
  const layout::BuiltPanel* view = nullptr;
  for (const RegisteredPanel& entry : PanelRegistry::Of(world->ctx).Panels()) {
    if (entry.panel == panel) view = entry.built;
  }
  ASSERT_NE(view, nullptr);
  using AW = AchievementPanelWidget;
  engine::Context& ctx = world->ctx;
  const auto check = GameIcon(ctx, IconPath("system", "Check"));
  ASSERT_NE(check, nullptr);
  for (std::size_t i = 0; i < panel->itemList.size(); ++i) {
    const AchievementItem& item = *panel->itemList[i];
    const int row = static_cast<int>(i);
    const AchievementData& record = Record(i);
    const std::string want = record.achievementType == AchievementType::BallDamage
                                 ? BallIconPath(record.ballType)
                                 : AchievementIconPath(record.achievementType);
    SCOPED_TRACE(want);
    EXPECT_TRUE(view->NodeAt(AW::RowIcon, row).ActiveInHierarchy());
    EXPECT_EQ(view->ImageAt(AW::RowIcon, row).sprite, GameIcon(ctx, want));
    EXPECT_EQ(view->NodeAt(AW::RowDone, row).ActiveInHierarchy(), item.finishedShown);
    if (item.finishedShown) {
      EXPECT_EQ(view->ImageAt(AW::RowDone, row).sprite, check);
    }
  }
  EXPECT_TRUE(panel->itemList[0]->finishedShown);
  EXPECT_FALSE(panel->itemList[1]->finishedShown);
}

}  // namespace
}  // namespace pellmire
