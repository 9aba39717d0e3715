// A ball's hit on the boss in the assembled scene, with the overlay that
// hears of every hit, allocates nothing: the overlay keeps the hit points
// and formats them only when it draws.
#include "tests/app/boss_panel_fixture.h"

#include "game/field/base_ball.h"
#include "game/field/brick.h"
#include "tests/support/count_allocations.h"
#include "ui/boss_brick_ui.h"

namespace pellmire {
namespace {

TEST_F(BossPanelTest, BallHitsOnTheBossUnderItsOverlayAllocateNothing) {
  if (!testing_support::kCountsAllocations) GTEST_SKIP() << "allocations are not counted here";
  Save("reach101", 1);
  Save("gameLevel", 31);
  Save("ballCount3", 1);  // a sniper: Block Hero takes double from it
  SaveText("money2", "1K");
  Launch();
  OpenPanel();
  PressBoss(W::FightButton);
  ASSERT_TRUE(Field().bossFight.InFight());
  const auto* overlay = world->ctx.FindObjectOfType<BossBrickUI>();
  ASSERT_TRUE(overlay != nullptr && overlay->IsShow());
  Advance(0.1);  // drawn once
  ASSERT_FALSE(Field().ballList.empty());
  engine::Node& ball = Field().ballList.front()->GetNode();
  Brick& boss = *Field().bossBrick;
  const BigNumber before = boss.bossHp;
  long allocations = 0;
  {
    const testing_support::AllocationCount count;
    for (int i = 0; i < 3; ++i)
      boss.OnCollisionEnter2D(ball);
    allocations = count.Count();
  }
  EXPECT_LT(boss.bossHp, before);
  EXPECT_EQ(allocations, 0);
  // The figure follows at the next drawing.
  const std::string shown = overlay->hpText.text;
  Advance(0.02);
  EXPECT_NE(overlay->hpText.text, shown);
  EXPECT_EQ(overlay->hpText.text, boss.bossHp.ToString());
}

}  // namespace
}  // namespace pellmire
