// A demon-core strike and a ball's hit run on the hot path: once the field
// runs they make no heap allocation (the money save, throttled to one in 5 s,
// is the only writer, and it is not due within one instant of the clock).
#include <gtest/gtest.h>

#include "framework/save_keys.h"
#include "game/field/demon_core.h"
#include "tests/game/field/field_fixture.h"
#include "tests/support/count_allocations_new.h"

namespace pellmire {
namespace {

class PowerUpAllocationTest : public FieldTest {};

TEST_F(PowerUpAllocationTest, AStrikeAndAHitAllocateNothing) {
  if (!testing_support::kCountsAllocations) GTEST_SKIP() << "allocations are not counted here";
  Prefs().SetInt(SaveKeys::Name(SaveKey::GameLevel), 151);
  StartField();
  field->UsePowerUps(PowerUpType::DemonCore);
  field->UsePowerUps(PowerUpType::CashedUp);
  field->SetDemonCoreDamage(1);  // 151 and 302 hit points: nothing breaks
  world.Advance(0.4);            // the first strike has run, and saved the money
  Brick& brick = *field->bricksList.back();
  engine::Node& basic = TaggedNode("BASIC");
  engine::Node& snow = TaggedNode("SNOW");
  Store().AddBallCount(BallType::BASIC, 1);  // the kind's record is live
  brick.OnCollisionEnter2D(basic);
  brick.OnCollisionEnter2D(snow);
  const int before = brick.hp;

  long allocations = 0;
  {
    const testing_support::AllocationCount count;
    for (int i = 0; i < 3; ++i) {
      field->demonCore->ExecuteDamage();
      brick.OnCollisionEnter2D(basic);
      brick.OnCollisionEnter2D(snow);
    }
    allocations = count.Count();
  }

  EXPECT_LT(brick.hp, before - 3);  // the strikes and hits landed
  EXPECT_EQ(allocations, 0);
}

// In a boss fight, a ball's hit on the boss (halved, doubled or plain) and a
// cannon's pass allocate nothing either, the overlay's hit-point hook included.
TEST_F(PowerUpAllocationTest, HitsOnTheBossAllocateNothing) {
  if (!testing_support::kCountsAllocations) GTEST_SKIP() << "allocations are not counted here";
  StartField();
  for (const BallType kind : {BallType::BASIC, BallType::SNIPER, BallType::CANNON})
    Store().AddBallCount(kind, 1);
  int hpChanges = 0;
  field->hooks.bossUiUpdateHpBar = [&hpChanges](const BigNumber&) { ++hpChanges; };
  ASSERT_TRUE(field->ShowBossBrick());
  Brick& boss = *field->bossBrick;
  engine::Node& basic = TaggedNode("BASIC");
  engine::Node& sniper = TaggedNode("SNIPER");
  engine::Node& cannon = TaggedNode("CANNON");
  const BigNumber before = boss.bossHp;
  hpChanges = 0;

  long allocations = 0;
  {
    const testing_support::AllocationCount count;
    for (int i = 0; i < 3; ++i) {
      boss.OnCollisionEnter2D(basic);
      boss.OnCollisionEnter2D(sniper);
      boss.OnTriggerEnter2D(cannon);
    }
    allocations = count.Count();
  }

  EXPECT_LT(boss.bossHp, before);
  EXPECT_EQ(hpChanges, 9);
  EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace pellmire
