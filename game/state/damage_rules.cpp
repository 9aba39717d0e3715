/*
 * Works out what a hit does as plain functions that keep no state. The extra-ball and splash rules
 * both go through BoostedOrShared with their own factor, while boss hits and snow-ball growth are
 * computed on their own.
 */
#include "game/state/damage_rules.h"

#include <cmath>
#include <cstdint>

#include "game/state/ball_formulas.h"

namespace pellmire::damage_rules {

int BoostedOrShared(int damage, bool boosted, int factor) {
  if (boosted) return ball_formulas::SaturateToInt(std::int64_t{damage} * factor);
  // In single precision, as the shares of 0.5 and 0.25 have always been taken.
  const float share = 1.0f / static_cast<float>(factor);
  // Damage 5 with factor 4 is 1.25, so 2 is returned.
  return static_cast<int>(std::ceil(static_cast<float>(damage) * share));
}

int ExtraBallDamage(int power, bool extraBallDamage2X) {
  return BoostedOrShared(power, extraBallDamage2X, kExtraBallFactor);
}

int SplashDamage(int plasmaPower, bool splashDamage4X) {
  return BoostedOrShared(plasmaPower, splashDamage4X, kSplashFactor);
}

int BossDamage(int damage, BossModifier modifier) {
  switch (modifier) {
    case BossModifier::Half:
      // The cast drops the fraction: 7 becomes 3, and 1 becomes 0.
      return static_cast<int>(static_cast<float>(damage) * 0.5f);
    case BossModifier::Double:
      return ball_formulas::SaturateToInt(std::int64_t{damage} * 2);
    case BossModifier::None:
      break;
  }
  return damage;
}

SnowBallGrowth SnowBallAfterHit(int power, int speed, int maxSpeed) {
  // The limit is tested before the step: speed 9 with a limit of 10 becomes 11.
  return {ball_formulas::SaturateToInt(std::int64_t{power} + kSnowBallPowerPerHit),
          speed < maxSpeed ? speed + kSnowBallSpeedPerHit : speed};
}

}  // namespace pellmire::damage_rules
