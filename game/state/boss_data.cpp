/*
 * Works out what a boss fight is made of: a boss level gives the boss's type, its full hit points
 * and the price of disabling a skill, and the type gives its skill list. The skill list is written
 * with small helpers that all go through Skill, which takes the timing class from the skill's
 * definition. Hit points are computed in two stretches, because a single-precision power runs out
 * of range at high levels. No state is kept here, so the functions can be called in any order.
 */
#include "game/state/boss_data.h"

#include <algorithm>
#include <cmath>

#include "game/state/ball_formulas.h"
#include "game/state/boss_skill_def.h"

namespace pellmire {

namespace {

// 1.3 in single precision: a little below 1.3, which every boss's hit points
// have always carried.
constexpr float kBossHpGrowth = 1.3f;
constexpr double kBossBaseHp = 100000.0;
constexpr double kBossHpFactor = 5.0;
// The last level whose single-precision power is finite.
constexpr int kLastFloatPowerLevel = 338;
// Past it the growth is applied in powers of this many levels, each well
// inside a double.
constexpr int kGrowthChunk = 256;

// Meant for levels up to kLastFloatPowerLevel. Beyond it the power is infinite, and BigNumber
// turns an infinite value into zero, which would leave the boss without hit points.
double HpWhileFinite(int bossLevel) {
  const float power = std::pow(kBossHpGrowth, static_cast<float>(bossLevel));
  // The product is taken in double: at level 338 it is about 1.6e44, far past a float's range.
  return kBossBaseHp * static_cast<double>(power) * kBossHpFactor;
}

BossSkillData Skill(BossSkillType type, BallType kind1, BallType kind2, float duration, int value,
                    int cooldown) {
  BossSkillData skill;
  skill.bossSkillType = type;
  skill.bossSkillTimeType = DefOf(type).timeType;
  skill.ballType1 = kind1;
  skill.ballType2 = kind2;
  skill.durationTime = duration;
  skill.skillValue = value;
  skill.cdTime = cooldown;
  return skill;
}

// The table's shorthand: each skill as the boss list writes it.
using BT = BallType;
// A cooldown of 0 makes IsTimed() false, so the skill does not count on the game clock.
BossSkillData Half(BT a, BT b) {
  return Skill(BossSkillType::HalfDamage, a, b, 0, 0, 0);
}
BossSkillData Double(BT a, BT b) {
  return Skill(BossSkillType::DoubleDamage, a, b, 0, 0, 0);
}
BossSkillData Heal(int percent, int every) {
  return Skill(BossSkillType::RestoresHp, BT::None, BT::None, 0, percent, every);
}
// The limit travels in cdTime, not durationTime: Limit(360) is six minutes.
BossSkillData Limit(int seconds) {
  return Skill(BossSkillType::TimeLimit, BT::None, BT::None, 0, 0, seconds);
}
BossSkillData Shield(float seconds, int every) {
  return Skill(BossSkillType::Shield, BT::None, BT::None, seconds, 0, every);
}
// The type is FreezesSniperBall whatever the kind; the kind to freeze is in ballType1, as with
// SCATTER for Octopus.
BossSkillData FreezeKind(BT kind, float seconds, int every) {
  return Skill(BossSkillType::FreezesSniperBall, kind, BT::None, seconds, 0, every);
}
BossSkillData FreezeTarget(float seconds, int every) {
  return Skill(BossSkillType::FreezesBallsInTarget, BT::None, BT::None, seconds, 0, every);
}

}  // namespace

BossType BossTypeOfLevel(int bossLevel) {
  // The remainder of a negative number is negative in C++, so the count is added and the remainder
  // taken again: level 0 gives -1, then 15, MasterMind, instead of an index outside the
  // enumeration.
  const int index = ((bossLevel - 1) % kBossTypeCount + kBossTypeCount) % kBossTypeCount;
  return static_cast<BossType>(index);
}

BigNumber GetBossHp(int bossLevel) {
  if (bossLevel <= kLastFloatPowerLevel) return BigNumber(HpWhileFinite(bossLevel));
  BigNumber hp(HpWhileFinite(kLastFloatPowerLevel));
  const double growth = static_cast<double>(kBossHpGrowth);
  // Level 700 has 362 levels left: one step of 256, then one of 106. BigNumber moves the size into
  // its magnitude after each step, so the coefficient stays finite.
  for (int left = bossLevel - kLastFloatPowerLevel; left > 0; left -= kGrowthChunk) {
    hp = hp * std::pow(growth, std::min(left, kGrowthChunk));
  }
  return hp;
}

std::vector<BossSkillData> InitBossSkill(BossType type) {
  switch (type) {
    case BossType::BlockHero:
      return {Half(BT::BASIC, BT::PLASMA), Double(BT::SNIPER, BT::POISON), FreezeTarget(5, 10),
              Heal(2, 5), Limit(360)};
    case BossType::Octopus:
      return {Half(BT::CANNON, BT::SNIPER), Double(BT::PLASMA, BT::BASIC), Shield(3, 10),
              FreezeKind(BT::SCATTER, 5, 10)};
    case BossType::Dinosaur:
      return {Shield(3, 10), Limit(300), Half(BT::SCATTER, BT::SNIPER),
              Double(BT::POISON, BT::PLASMA)};
    case BossType::IronBrick:
      return {Shield(5, 10), Limit(600), Half(BT::CANNON, BT::BASIC), FreezeTarget(5, 8)};
    case BossType::Cock:
      return {Half(BT::SCATTER, BT::CANNON), Double(BT::POISON, BT::PLASMA), Limit(300)};
    case BossType::IceBrick:
      return {FreezeKind(BT::BASIC, 5, 10), FreezeTarget(5, 8), Half(BT::POISON, BT::PLASMA)};
    case BossType::Tauren:
      return {Shield(5, 15), Half(BT::CANNON, BT::BASIC), Double(BT::POISON, BT::PLASMA)};
    case BossType::MissVampire:
      return {Heal(5, 5), Half(BT::POISON, BT::PLASMA), FreezeKind(BT::SNIPER, 5, 10)};
    case BossType::Nurse:
      return {Heal(3, 5), Half(BT::POISON, BT::PLASMA)};
    case BossType::Pirate:
      return {Limit(480), Half(BT::CANNON, BT::BASIC), Shield(3, 15)};
    case BossType::LBlock:
      return {Limit(600), Half(BT::CANNON, BT::BASIC), Shield(3, 15), FreezeTarget(5, 10)};
    case BossType::MrVampire:
      return {Heal(3, 5), Shield(2, 10), Half(BT::CANNON, BT::SCATTER)};
    case BossType::TBlock:
      return {Heal(1, 10), Limit(600), Half(BT::POISON, BT::SNIPER), Shield(2, 10)};
    case BossType::Robot:
      return {Heal(1, 6), Shield(3, 10)};
    case BossType::Cowboy:
      return {FreezeTarget(5, 10), Half(BT::BASIC, BT::SNIPER), Shield(2, 10)};
    case BossType::MasterMind:
      return {Limit(360), Half(BT::BASIC, BT::SCATTER), FreezeTarget(5, 10),
              FreezeKind(BT::SNIPER, 5, 10)};
  }
  // Reached only by a value outside the enumeration, which gets no skills.
  return {};
}

BossSkillDisableCost GetBossSkillDisableCost(BossSkillType type, int bossLevel) {
  const BossSkillDisablePrice& price = DefOf(type).disablePrice;
  BossSkillDisableCost cost;
  cost.canDisable = price.canDisable;
  // The price fields keep their defaults here, Gold and 0, so canDisable must be checked before
  // the cost is read as free.
  if (!price.canDisable) return cost;
  cost.costType = price.costType;
  if (price.costType == BossSkillDisableCostType::Gold) {
    // Multiplied in 64 bits and then clamped: 1000 per level at level 3000000 would be 3000000000
    // and becomes 2147483647.
    cost.gold = ball_formulas::SaturateToInt(std::int64_t{price.perLevel} * bossLevel);
  } else {
    cost.other = BigNumber(price.perLevel) * static_cast<double>(bossLevel);
  }
  return cost;
}

}  // namespace pellmire
