/*
 * Computes the economy's per-kind and per-level numbers as pure functions: no state is kept, so
 * calls may come in any order. Ball stats grow by a fixed step per level through Linear, while
 * ball, upgrade, tap and laser prices grow by a factor through Grow, with the factor taken from
 * RowOf or written at the call. StepsAbove turns a level into a number of multiplications, so the
 * starting level pays the base price.
 */
#include "game/state/ball_formulas.h"

#include <algorithm>
#include <cmath>

#include "framework/uconst.h"

namespace pellmire::ball_formulas {

namespace {

// Only the price of a new ball has its base here; upgrade prices get theirs from the caller and
// take just the factor from the row.
struct KindRow {
  double newBallBase;
  double newBallFactor;
  double speedFactor;
  double powerFactor;
};

// New-ball base and factor, speed-upgrade factor, power-upgrade factor.
KindRow RowOf(BallType kind) {
  switch (kind) {
    case BallType::BASIC:
      return {25, Single(1.5f), 2.0, Single(1.65f)};
    case BallType::PLASMA:
      return {200, Single(1.4f), 1.0, Single(1.5f)};
    case BallType::SNIPER:
      return {1500, Single(1.35f), 1.75, Single(1.35f)};
    case BallType::SCATTER:
      return {10000, Single(1.35f), 1.0, Single(1.3f)};
    case BallType::CANNON:
      return {75000, Single(1.3f), 1.5, Single(1.25f)};
    case BallType::POISON:
      return {75000, Single(1.25f), 1.5, Single(1.2f)};
    // The zero base keeps a new ball of an unlisted kind at zero, and the factors of 1 leave its
    // upgrade prices at the caller's base.
    default:
      return {0, 0, 1, 1};
  }
}

// Level 1 gives the base itself: base 3, step 5, level 4 gives 3 + 5 x 3 = 18. The product is
// formed in 64 bits, so it cannot overflow before it is clamped.
int Linear(int base, int step, int level) {
  return SaturateToInt(static_cast<std::int64_t>(base) +
                       static_cast<std::int64_t>(step) * (static_cast<std::int64_t>(level) - 1));
}

// Multiplications owed at a level that starts from 1 (none at or below 1).
int StepsAbove(int level, int first) {
  return level > first ? level - first : 0;
}

}  // namespace

BigNumber Grow(BigNumber base, double factor, int times) {
  // A zero price or a factor of 1 stays as it is.
  if (base.IsZero() || factor == 1.0 || times <= 0) return base;
  const int exactSteps = std::min(times, kExactGrowthSteps);
  for (int i = 0; i < exactSteps; ++i)
    base = base * factor;
  // A factor that is not positive has no logarithm, so it ends here with the exact steps alone.
  if (times == exactSteps || !(factor > 0)) return base;
  // Beyond any level play reaches, the rest in one step: factor^rest as a
  // power of 1000, so that a hand-edited level of two billion costs no more
  // than a level of ten thousand.
  const double thousands =
      static_cast<double>(times - exactSteps) * std::log(factor) / std::log(1000.0);
  // The whole part goes into the magnitude and the rest, from 0 up to 1, into the coefficient: 2.5
  // adds 2 and multiplies by about 31.6. Floor also keeps the rest non-negative when the factor
  // shrinks the value.
  const double whole = std::floor(thousands);
  // Both limits must be tested before the cast below, which is undefined for a double outside
  // int's range.
  if (whole > kMaxGrowthMagnitude) return {base.coefficient, kMaxGrowthMagnitude};
  if (whole < -kMaxGrowthMagnitude) return {};  // shrunk past anything a number shows
  return {base.coefficient * std::pow(1000.0, thousands - whole),
          base.magnitude + static_cast<int>(whole)};
}

int BallSpeed(BallType kind, int level, int baseSpeed) {
  switch (kind) {
    case BallType::BASIC:
    case BallType::SNIPER:
      return Linear(baseSpeed, 1, level);
    case BallType::PLASMA:
    case BallType::SCATTER:
      return baseSpeed;
    case BallType::CANNON:
      return Linear(baseSpeed, 2, level);
    case BallType::POISON:
      return Linear(baseSpeed, 3, level);
    default:
      return 0;
  }
}

int BallPower(BallType kind, int level, int basePower) {
  switch (kind) {
    case BallType::BASIC:
      return Linear(basePower, 1, level);
    case BallType::PLASMA:
      return Linear(basePower, 3, level);
    case BallType::SNIPER:
    case BallType::POISON:
      return Linear(basePower, 5, level);
    case BallType::SCATTER:
      return Linear(basePower, 10, level);
    case BallType::CANNON:
      return Linear(basePower, 25, level);
    default:
      return 0;
  }
}

int FinalSpeed(int speed, int prestigeBallSpeedIncrease) {
  const int shown = SaturateToInt(static_cast<std::int64_t>(speed) * prestigeBallSpeedIncrease);
  // The product must round to float before the ceiling: 5 x 0.8f is exactly 4 in float, but in
  // double it is slightly above 4 and would round up to 5.
  const float scaled = static_cast<float>(shown) * 0.8f;
  return SaturateToInt(static_cast<std::int64_t>(std::ceil(scaled)));
}

// At these caps BallPower has added 99999 for BASIC and between 199950 (CANNON) and 199995 for the
// other listed kinds.
int BallMaxPowerLevel(BallType kind) {
  switch (kind) {
    case BallType::BASIC:
      return 100000;
    case BallType::PLASMA:
      return 66666;
    case BallType::SNIPER:
      return 40000;
    case BallType::SCATTER:
      return 20000;
    case BallType::CANNON:
      return 7999;
    case BallType::POISON:
      return 40000;
    default:
      return 10;
  }
}

int BallMaxSpeedLevel(BallType kind, bool speedLimit) {
  int level = 10;
  switch (kind) {
    case BallType::BASIC:
      level = 12;
      break;
    case BallType::PLASMA:
      level = 10;
      break;
    case BallType::SNIPER:
      level = 7;
      break;
    case BallType::SCATTER:
      level = 10;
      break;
    case BallType::CANNON:
      level = 8;
      break;
    case BallType::POISON:
      level = 6;
      break;
    default:
      break;
  }
  // The bonus applies after the switch, so unlisted kinds get it too: 10 becomes 12.
  return speedLimit ? level + 2 : level;
}

// The count owned is used directly as the number of multiplications, so the first ball costs the
// base: BASIC costs 25, then 37.5, then 56.25.
BigNumber NewBallCost(BallType kind, int owned) {
  const KindRow row = RowOf(kind);
  return Grow(BigNumber(row.newBallBase), row.newBallFactor, owned);
}

// PLASMA and SCATTER have a factor of 1, so their price stays at baseCost on each level. For
// SNIPER, a baseCost of 100 at level 3 gives 100 x 1.75 x 1.75 = 306.25.
BigNumber SpeedUpgradeCost(BallType kind, int level, int baseCost) {
  return Grow(BigNumber(static_cast<double>(baseCost)), RowOf(kind).speedFactor,
              StepsAbove(level, 1));
}

BigNumber PowerUpgradeCost(BallType kind, int level, int baseCost) {
  return Grow(BigNumber(static_cast<double>(baseCost)), RowOf(kind).powerFactor,
              StepsAbove(level, 1));
}

BigNumber RangeOrExtraBallUpgradeCost(int level, int baseCost) {
  return Grow(BigNumber(static_cast<double>(baseCost)), 2.5, StepsAbove(level, 1));
}

// Growth counts from 2, so damage 1 and 2 both cost 50 and damage 3 costs about 60.
BigNumber ClickDamageUpgradeCost(int clickDamage) {
  return Grow(BigNumber(50), Single(1.2f), StepsAbove(clickDamage, 2));
}

BigNumber LaserDamageUpgradeCost(int laserLevel) {
  return Grow(BigNumber(200000), Single(1.2f), StepsAbove(laserLevel, 1));
}

BigNumber FightBossUseBB(int bossLevel) {
  return BigNumber(1000) * static_cast<double>(bossLevel);
}

// Levels 1 to 1000 give 1 and level 1001 gives 2; level 0 gives none.
int GetGoldCount(int level) {
  const float thousands = static_cast<float>(level) / 1000.0f;
  return SaturateToInt(static_cast<std::int64_t>(std::ceil(thousands)));
}

}  // namespace pellmire::ball_formulas
