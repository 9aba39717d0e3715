/*
 * Runs tables of whole-number inputs through the damage functions and the snow ball's growth step,
 * one function per test and without a store. Rounding differs by rule: the reduced shares of extra
 * balls and splashes round up, so a power of 1 still hurts for 1, while the halved boss damage
 * rounds down and can reach 0. Growth past the int range stops at INT_MAX instead of wrapping.
 */
#include "game/state/damage_rules.h"

#include <gtest/gtest.h>

#include <climits>

namespace pellmire::damage_rules {
namespace {

TEST(DamageRules, ExtraBallsHitForTwiceOrHalfTheirKindsPower) {
  struct Case {
    int power;
    bool skill;
    int damage;
  };
  // Exact arithmetic would halve 16777217 to 8388608.5 and round up to 8388609; the last row
  // expects 8388608, so moving the halving to integers or double changes results.
  const Case cases[] = {
      {1, false, 1},  // half of 1, rounded up: never nothing
      {2, false, 1},
      {3, false, 2},
      {7, false, 4},
      {1000, false, 500},
      {1, true, 2},
      {7, true, 14},
      {INT_MAX, true, INT_MAX},    // saturates
      {16777217, false, 8388608},  // a float holds 16777216: the share is taken in float
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExtraBallDamage(c.power, c.skill), c.damage) << c.power << (c.skill ? " x2" : "");
  }
}

TEST(DamageRules, ASplashHurtsForFourTimesOrAQuarterOfThePlasmaPower) {
  struct Case {
    int power;
    bool skill;
    int damage;
  };
  // A quarter of 5 is 1.25 and becomes 2; a quarter of 9 is 2.25 and becomes 3.
  const Case cases[] = {
      {1, false, 1}, {3, false, 1}, {4, false, 1},     {5, false, 2},
      {9, false, 3}, {3, true, 12}, {250, true, 1000}, {INT_MAX / 2, true, INT_MAX},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplashDamage(c.power, c.skill), c.damage) << c.power << (c.skill ? " x4" : "");
  }
}

TEST(DamageRules, BossesTakeHalfRoundedDownOrDouble) {
  struct Case {
    int damage;
    BossModifier modifier;
    int taken;
  };
  const Case cases[] = {
      {7, BossModifier::None, 7},
      {7, BossModifier::Half, 3},
      {1, BossModifier::Half, 0},
      {7, BossModifier::Double, 14},
      {INT_MAX, BossModifier::Double, INT_MAX},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BossDamage(c.damage, c.modifier), c.taken) << c.damage;
  }
}

TEST(DamageRules, TheSnowBallGainsTenPowerAndTwoSpeedBelowTheLimit) {
  struct Case {
    int power, speed;
    int wantPower, wantSpeed;
  };
  const Case cases[] = {
      {1, 1, 11, 3},       // a fresh snow ball
      {91, 19, 101, 21},   // still below the limit of 20: one more step, past it
      {101, 20, 111, 20},  // at the limit: power only
      {INT_MAX - 3, 21, INT_MAX, 21},
  };
  for (const Case& c : cases) {
    // The limit is compared with the speed before the hit and does not clamp the result: 19 is
    // below 20, so it becomes 21.
    const SnowBallGrowth grown = SnowBallAfterHit(c.power, c.speed, 20);
    EXPECT_EQ(grown.power, c.wantPower) << c.power;
    EXPECT_EQ(grown.speed, c.wantSpeed) << c.speed;
  }
}

}  // namespace
}  // namespace pellmire::damage_rules
