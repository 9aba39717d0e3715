#pragma once

#include <cfloat>
#include <cstdint>

#include "framework/uconst.h"
#include "game/state/big_number.h"
#include "game/state/game_types.h"

// The growth decimals of the economy (1.4, 1.35, 1.65, 1.2, 0.8, 0.2, 0.1) are
// single-precision values; the prices and speeds the player sees depend on
// the float arithmetic below, so it must not run in wider precision.
static_assert(FLT_EVAL_METHOD == 0, "float expressions must be evaluated in float");

namespace pellmire::ball_formulas {

// A single-precision factor widened to double: 1.4 -> 1.39999997615814...
constexpr double Single(float factor) {
  return static_cast<double>(factor);
}

// Clamps a wide intermediate into an int, so a hand-edited save with an absurd
// level gives a huge number instead of an overflow.
constexpr int SaturateToInt(std::int64_t value) {
  constexpr std::int64_t kMax = 2147483647;
  constexpr std::int64_t kMin = -kMax - 1;
  return static_cast<int>(value > kMax ? kMax : (value < kMin ? kMin : value));
}

// base x factor, `times` times over, one BigNumber x double step at a time
// (the rounding of each step is part of the prices the player sees) for the
// first kExactGrowthSteps steps, the rest at once: no level play reaches gets
// there, and a saved level of 2147483647 must not loop two billion times.
inline constexpr int kExactGrowthSteps = 10000;
inline constexpr int kMaxGrowthMagnitude = 1000000000;
BigNumber Grow(BigNumber base, double factor, int times);

// Speed and power of a kind at a level (from 1).
int BallSpeed(BallType kind, int level, int baseSpeed);
int BallPower(BallType kind, int level, int basePower);

// The speed the balls move at: ceil(speed x prestige factor x 0.8), the
// multiplication by 0.8 in single precision (5 -> 4, 10 -> 8, 12 -> 10).
int FinalSpeed(int speed, int prestigeBallSpeedIncrease);

// Highest levels; other kinds get 10. The speed-limit skill adds 2 to speed.
int BallMaxPowerLevel(BallType kind);
int BallMaxSpeedLevel(BallType kind, bool speedLimit);

// Costs.
BigNumber NewBallCost(BallType kind, int owned);
BigNumber SpeedUpgradeCost(BallType kind, int level, int baseCost);
BigNumber PowerUpgradeCost(BallType kind, int level, int baseCost);
// Range (PLASMA) and extra balls (SCATTER) at level L: baseCost x 2.5^(L - 1).
BigNumber RangeOrExtraBallUpgradeCost(int level, int baseCost);
// Tap damage: 50 x 1.2^(clickDamage - 2), at least 50.
BigNumber ClickDamageUpgradeCost(int clickDamage);
// Lasers: 200000 x 1.2^(laserLevel - 1).
BigNumber LaserDamageUpgradeCost(int laserLevel);
// The lasers' damage: 50 per level.
constexpr int LaserDamage(int laserLevel) {
  return SaturateToInt(std::int64_t{laserLevel} * UConst::Value_DefaultLaserDamage);
}

// Black bricks to start the fight against a boss: 1000 x bossLevel.
BigNumber FightBossUseBB(int bossLevel);
// Gold of a gold brick: ceil(level / 1000), divided in single precision.
int GetGoldCount(int level);

}  // namespace pellmire::ball_formulas
