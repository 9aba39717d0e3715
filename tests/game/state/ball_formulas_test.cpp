/*
 * Pins the formulas for ball speed, power, level limits and prices to worked tables. Many prices
 * depend on growth factors held in single precision, and since larger amounts are cut off and not
 * rounded when shown, a factor slightly off can change the last digit a player sees. The tables
 * therefore compare shown text, with a few checks on the raw coefficient where the text can't tell
 * two values apart.
 */
#include "game/state/ball_formulas.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>

namespace pellmire {
namespace {

using namespace ball_formulas;

// One row for the speed and power tables, where base is the value at level 1 and want is the value
// at the given level.
struct LevelCase {
  BallType kind;
  int level;
  int base;
  int want;
};

// The growing kinds follow base + (level - 1) x step. CANNON adds 2 a level, so level 3 gives 4 +
// 2 x 2 = 8, and POISON adds 3, so level 6 gives 5 + 5 x 3 = 20. Kinds that aren't upgraded give 0
// whatever their base.
TEST(BallFormulas, SpeedGrowsPerKindAndPlasmaAndScatterNeverChange) {
  const LevelCase cases[] = {
      {BallType::BASIC, 1, 1, 1},    {BallType::BASIC, 12, 1, 12}, {BallType::SNIPER, 7, 4, 10},
      {BallType::PLASMA, 5, 2, 2},   {BallType::SCATTER, 9, 3, 3}, {BallType::CANNON, 3, 4, 8},
      {BallType::POISON, 2, 5, 8},   {BallType::POISON, 6, 5, 20}, {BallType::None, 5, 5, 0},
      {BallType::SnowBall, 3, 3, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BallSpeed(c.kind, c.level, c.base), c.want) << Name(c.kind) << " level " << c.level;
  }
}

// Power follows the same pattern with other steps. CANNON adds 25 a level, so level 7999 gives 50
// + 7998 x 25 = 200000.
TEST(BallFormulas, PowerGrowsByTheKindsStep) {
  const LevelCase cases[] = {
      {BallType::BASIC, 1, 1, 1},     {BallType::BASIC, 5, 1, 5},
      {BallType::PLASMA, 2, 3, 6},    {BallType::SNIPER, 3, 5, 15},
      {BallType::POISON, 3, 5, 15},   {BallType::SCATTER, 2, 10, 20},
      {BallType::CANNON, 3, 50, 100}, {BallType::CANNON, 7999, 50, 200000},
      {BallType::None, 4, 9, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BallPower(c.kind, c.level, c.base), c.want) << Name(c.kind) << " level " << c.level;
  }
}

TEST(BallFormulas, AbsurdSavedLevelsSaturateInsteadOfOverflowing) {
  // The true result is about 50 billion, far beyond int, so it stops at the largest int. The speed
  // below goes past the other end in the same way.
  EXPECT_EQ(BallPower(BallType::CANNON, 2000000000, 50), 2147483647);
  // The smallest int is written as a subtraction because 2147483648 on its own doesn't fit an int.
  EXPECT_EQ(BallSpeed(BallType::POISON, -2000000000, 5), -2147483647 - 1);
}

TEST(BallFormulas, PricesOfLevelsBeyondPlayGrowInOneStepAndKeepTheirSize) {
  // Up to the exact steps the price is the step-by-step product...
  BigNumber stepwise(50);
  // Multiplying one step at a time is the reference, rounding included, so the first comparison
  // allows no real difference.
  for (int i = 0; i < kExactGrowthSteps; ++i)
    stepwise = stepwise * Single(1.2f);
  const BigNumber exact = Grow(BigNumber(50), Single(1.2f), kExactGrowthSteps);
  EXPECT_EQ(exact.magnitude, stepwise.magnitude);
  EXPECT_DOUBLE_EQ(exact.coefficient, stepwise.coefficient);
  // ...and one step further in one go is that times the factor, to rounding.
  const BigNumber next = Grow(BigNumber(50), Single(1.2f), kExactGrowthSteps + 1);
  const BigNumber expected = stepwise * Single(1.2f);
  EXPECT_EQ(next.magnitude, expected.magnitude);
  EXPECT_NEAR(next.coefficient, expected.coefficient, expected.coefficient * 1e-9);

  // A hand-edited level of two billion: log1000(1.4) x 2147483647 thousands.
  const BigNumber huge = Grow(BigNumber(1), 1.4, 2147483647);
  const double thousands = 2147483647.0 * std::log(1.4) / std::log(1000.0);
  // Magnitude plus the base-1000 logarithm of the coefficient is the logarithm of the whole value,
  // so the check holds however the value is split between the two.
  EXPECT_NEAR(huge.magnitude + std::log(huge.coefficient) / std::log(1000.0), thousands, 1e-3);
  // Shrinking factors shrink the same way, without wrapping the magnitude.
  const BigNumber tiny = Grow(BigNumber(1), 0.5, 2147483647);
  EXPECT_GT(tiny.coefficient, 0);
  // The exact figure is near -215 million, well inside the range of int.
  EXPECT_LT(tiny.magnitude, -200000000);
}

// The speed is multiplied by the factor and by 0.8, and rounded up once at the end. 3 x 2 x 0.8 =
// 4.8 gives 5, whereas rounding 2.4 up first would give 6.
TEST(BallFormulas, FinalSpeedTakesEightTenthsInSinglePrecision) {
  struct Case {
    int speed;
    int factor;
    int want;
  };
  // In double precision 5 and 10 would give 5 and 9: 0.8f is a hair above 0.8.
  const Case cases[] = {{1, 1, 1},  {2, 1, 2},   {3, 1, 3}, {5, 1, 4}, {6, 1, 5},
                        {10, 1, 8}, {12, 1, 10}, {3, 2, 5}, {5, 2, 8}, {20, 4, 64}};
  for (const auto& c : cases) {
    EXPECT_EQ(FinalSpeed(c.speed, c.factor), c.want) << c.speed << " x " << c.factor;
  }
}

TEST(BallFormulas, HighestLevelsPerKindAndTheSpeedLimitSkill) {
  struct Case {
    BallType kind;
    int power;
    int speed;
  };
  const Case cases[] = {
      {BallType::BASIC, 100000, 12},  {BallType::PLASMA, 66666, 10}, {BallType::SNIPER, 40000, 7},
      {BallType::SCATTER, 20000, 10}, {BallType::CANNON, 7999, 8},   {BallType::POISON, 40000, 6},
      {BallType::SnowBall, 10, 10},   {BallType::None, 10, 10},
  };
  for (const auto& c : cases) {
    // The CANNON limit of 7999 is the level at which its power reaches 200000 in the table above.
    EXPECT_EQ(BallMaxPowerLevel(c.kind), c.power) << Name(c.kind);
    EXPECT_EQ(BallMaxSpeedLevel(c.kind, false), c.speed) << Name(c.kind);
    // The skill raises the speed limit by two levels for each kind, even those without a table of
    // their own.
    EXPECT_EQ(BallMaxSpeedLevel(c.kind, true), c.speed + 2) << Name(c.kind);
  }
}

// The cost is worked out as the table is built, and what names the row in a failure message.
struct CostCase {
  const char* what;
  BigNumber cost;
  const char* shown;
};

// From 1K up the text is cut after two decimals. The float nearest 1.3 is slightly low, so 75000 x
// 1.3 shows as 97.49K, while the float nearest 1.2 is slightly high and gives 86.4K. Below 1K the
// text is rounded, so 412.49999404 still shows as 412.50.
TEST(BallFormulas, PricesShowTheSinglePrecisionFactors) {
  // Hand-computed with the float factors widened to double; where the double
  // factor would show another price it is noted.
  const CostCase cases[] = {
      {"BASIC new ball, none owned", NewBallCost(BallType::BASIC, 0), "25.00"},
      {"BASIC new ball, 3 owned: 84.375", NewBallCost(BallType::BASIC, 3), "84.38"},
      {"PLASMA new ball, 1 owned: 279.99999523", NewBallCost(BallType::PLASMA, 1), "280.00"},
      {"SNIPER new ball, 2 owned: 2733.75009656", NewBallCost(BallType::SNIPER, 2), "2.73K"},
      {"CANNON new ball, 1 owned (double: 97.5K)", NewBallCost(BallType::CANNON, 1), "97.49K"},
      {"CANNON new ball, 2 owned (double: 126.75K)", NewBallCost(BallType::CANNON, 2), "126.74K"},
      {"other kinds cost nothing", NewBallCost(BallType::SnowBall, 4), "0.00"},
      {"BASIC power level 1", PowerUpgradeCost(BallType::BASIC, 1, 250), "250.00"},
      {"BASIC power level 2: 412.49999404", PowerUpgradeCost(BallType::BASIC, 2, 250), "412.50"},
      {"SCATTER power level 2 (double: 130K)", PowerUpgradeCost(BallType::SCATTER, 2, 100000),
       "129.99K"},
      {"POISON power level 4 (double: 86.39K)", PowerUpgradeCost(BallType::POISON, 4, 50000),
       "86.4K"},
      {"BASIC speed level 3: 100 x 2 x 2", SpeedUpgradeCost(BallType::BASIC, 3, 100), "400.00"},
      {"SNIPER speed level 2: 13125", SpeedUpgradeCost(BallType::SNIPER, 2, 7500), "13.12K"},
      {"CANNON speed level 3: 22500", SpeedUpgradeCost(BallType::CANNON, 3, 10000), "22.5K"},
      {"PLASMA speed never costs", SpeedUpgradeCost(BallType::PLASMA, 6, 0), "0.00"},
      {"range level 1", RangeOrExtraBallUpgradeCost(1, 1000), "1K"},
      {"range level 2", RangeOrExtraBallUpgradeCost(2, 1000), "2.5K"},
      {"extra balls level 3: 75000 x 6.25", RangeOrExtraBallUpgradeCost(3, 75000), "468.75K"},
      {"tap damage 1 -> 2", ClickDamageUpgradeCost(1), "50.00"},
      {"tap damage 2 -> 3", ClickDamageUpgradeCost(2), "50.00"},
      {"tap damage 3 -> 4: 60.0000012", ClickDamageUpgradeCost(3), "60.00"},
      {"laser level 1 -> 2", LaserDamageUpgradeCost(1), "200K"},
      {"laser level 2 -> 3", LaserDamageUpgradeCost(2), "240K"},
      {"laser level 4 -> 5 (double: 345.59K)", LaserDamageUpgradeCost(4), "345.6K"},
      {"boss 1", FightBossUseBB(1), "1K"},
      {"boss 12", FightBossUseBB(12), "12K"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.cost.ToString(), c.shown) << c.what;
}

// The price table shows 280.00 for both the float and the double factor, so the raw coefficient is
// needed to tell them apart: 200 times the float is just under 280.
TEST(BallFormulas, PlasmaNewBallFactorIsTheFloatNearestOnePointFour) {
  const BigNumber cost = NewBallCost(BallType::PLASMA, 1);
  EXPECT_EQ(cost.magnitude, 0);
  EXPECT_NEAR(cost.coefficient, 279.9999952316284, 1e-9);
  EXPECT_LT(cost.coefficient, 280.0);
}

// The level is divided by 1000 and rounded up, so 1000 still pays 1 and 1001 pays 2.
TEST(BallFormulas, GoldBrickPaysOnePerStartedThousandLevels) {
  const std::pair<int, int> cases[] = {{1, 1},    {999, 1},  {1000, 1},  {1001, 2},
                                       {2000, 2}, {2500, 3}, {10001, 11}};
  for (const auto& [level, gold] : cases)
    EXPECT_EQ(GetGoldCount(level), gold) << level;
}

}  // namespace
}  // namespace pellmire
