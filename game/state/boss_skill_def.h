#pragma once

#include <array>
#include <string_view>

#include "game/state/boss_data.h"

namespace pellmire {

// Which kinds' hits a skill changes while the fight lasts.
enum class BossSkillDamage { None, Half, Double };

// The numbers a skill's description is formatted with, in the text's order.
enum class BossSkillDescArgs {
  CooldownAndPercent,       // every N s heals P %
  Kinds,                    // the two kinds it names
  Cooldown,                 // its seconds
  CooldownKindAndDuration,  // every N s freezes one kind for D s
  CooldownAndDuration,      // every N s acts for D s
};

// What disabling a skill costs: a price per boss level in one currency.
struct BossSkillDisablePrice {
  bool canDisable = true;
  BossSkillDisableCostType costType = BossSkillDisableCostType::Gold;
  int perLevel = 0;  // gold or black bricks for each boss level
};

// Everything that sets one skill type apart from what it does on the
// field: a new skill is one row here and one in game/field/boss_skill_effects.cpp.
struct BossSkillDef {
  BossSkillType type = BossSkillType::RestoresHp;
  BossSkillTimeType timeType = BossSkillTimeType::Once;
  BossSkillDisablePrice disablePrice;
  BossSkillDamage damage = BossSkillDamage::None;
  BossSkillDescArgs descArgs = BossSkillDescArgs::Cooldown;
  std::string_view nameKey;     // the skill's name in the string tables
  std::string_view descKey;     // its description, formatted with descArgs
  std::string_view disableKey;  // the disable offer's text
};

inline constexpr std::array<BossSkillDef, kAllBossSkillTypes.size()> kBossSkillDefs = {{
    {.type = BossSkillType::RestoresHp,
     .timeType = BossSkillTimeType::Once,
     .disablePrice = {.costType = BossSkillDisableCostType::Gold, .perLevel = 1},
     .descArgs = BossSkillDescArgs::CooldownAndPercent,
     .nameKey = "bsn_RestoresHp",
     .descKey = "bsd_RestoresHp",
     .disableKey = "DisRestoresHp"},
    {.type = BossSkillType::HalfDamage,
     .timeType = BossSkillTimeType::AllTime,
     .disablePrice = {.costType = BossSkillDisableCostType::BB, .perLevel = 1000},
     .damage = BossSkillDamage::Half,
     .descArgs = BossSkillDescArgs::Kinds,
     .nameKey = "bsn_HalfDamage",
     .descKey = "bsd_HalfDamage",
     .disableKey = "DisHalfDamage"},
    {.type = BossSkillType::DoubleDamage,
     .timeType = BossSkillTimeType::AllTime,
     .disablePrice = {.canDisable = false},
     .damage = BossSkillDamage::Double,
     .descArgs = BossSkillDescArgs::Kinds,
     .nameKey = "bsn_DoubleDamage",
     .descKey = "bsd_DoubleDamage",
     .disableKey = "DisDoubleDamage"},
    {.type = BossSkillType::TimeLimit,
     .timeType = BossSkillTimeType::Once,
     .disablePrice = {.costType = BossSkillDisableCostType::Gold, .perLevel = 3},
     .descArgs = BossSkillDescArgs::Cooldown,
     .nameKey = "bsn_TimeLimit",
     .descKey = "bsd_TimeLimit",
     .disableKey = "DisTimeLimit"},
    {.type = BossSkillType::FreezesSniperBall,
     .timeType = BossSkillTimeType::Duration,
     .disablePrice = {.costType = BossSkillDisableCostType::BB, .perLevel = 1000},
     .descArgs = BossSkillDescArgs::CooldownKindAndDuration,
     .nameKey = "bsn_FreezesSniperBall",
     .descKey = "bsd_FreezesSniperBall",
     .disableKey = "DisFreezesSniperBall"},
    {.type = BossSkillType::FreezesBallsInTarget,
     .timeType = BossSkillTimeType::Duration,
     .disablePrice = {.costType = BossSkillDisableCostType::BB, .perLevel = 1000},
     .descArgs = BossSkillDescArgs::CooldownAndDuration,
     .nameKey = "bsn_FreezesBallsInTarget",
     .descKey = "bsd_FreezesBallsInTarget",
     .disableKey = "DisFreezesBallsInTarget"},
    {.type = BossSkillType::Shield,
     .timeType = BossSkillTimeType::Duration,
     .disablePrice = {.costType = BossSkillDisableCostType::Gold, .perLevel = 2},
     .descArgs = BossSkillDescArgs::CooldownAndDuration,
     .nameKey = "bsn_Shield",
     .descKey = "bsd_Shield",
     .disableKey = "DisShield"},
}};

// The rows stand in the enumeration's order, so a type finds its row by index.
constexpr bool BossSkillDefsInOrder() {
  for (std::size_t i = 0; i < kBossSkillDefs.size(); ++i) {
    if (static_cast<std::size_t>(kAllBossSkillTypes[i]) != i) return false;
    if (kBossSkillDefs[i].type != kAllBossSkillTypes[i]) return false;
  }
  return true;
}
static_assert(BossSkillDefsInOrder(), "one row per BossSkillType, in the enumeration's order");

constexpr const BossSkillDef& DefOf(BossSkillType type) {
  return kBossSkillDefs[static_cast<std::size_t>(type)];
}

}  // namespace pellmire
