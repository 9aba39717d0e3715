#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/big_number.h"
#include "game/state/game_types.h"

namespace pellmire {

// The sixteen bosses, in the order the boss levels meet them (level 1 is
// BlockHero, level 17 BlockHero again).
enum class BossType {
  BlockHero,
  Octopus,
  Dinosaur,
  IronBrick,
  Cock,
  IceBrick,
  Tauren,
  MissVampire,
  Nurse,
  Pirate,
  LBlock,
  MrVampire,
  TBlock,
  Robot,
  Cowboy,
  MasterMind
};
inline constexpr int kBossTypeCount = 16;

enum class BossSkillType {
  RestoresHp,
  HalfDamage,
  DoubleDamage,
  TimeLimit,
  FreezesSniperBall,
  FreezesBallsInTarget,
  Shield
};
inline constexpr std::array<BossSkillType, 7> kAllBossSkillTypes = {
    BossSkillType::RestoresHp,
    BossSkillType::HalfDamage,
    BossSkillType::DoubleDamage,
    BossSkillType::TimeLimit,
    BossSkillType::FreezesSniperBall,
    BossSkillType::FreezesBallsInTarget,
    BossSkillType::Shield};

// Once: fires every cooldown. AllTime: holds for the whole fight. Duration:
// waits a cooldown, acts for a while, waits again.
enum class BossSkillTimeType { Once, AllTime, Duration };

enum class BossSkillDisableCostType { Gold, BB, Money };

constexpr std::string_view Name(BossType value) {
  constexpr std::array<std::string_view, kBossTypeCount> names = {
      "BlockHero", "Octopus",     "Dinosaur", "IronBrick", "Cock",   "IceBrick",
      "Tauren",    "MissVampire", "Nurse",    "Pirate",    "LBlock", "MrVampire",
      "TBlock",    "Robot",       "Cowboy",   "MasterMind"};
  const auto i = static_cast<std::size_t>(value);
  return i < names.size() ? names[i] : std::string_view{};
}

constexpr std::string_view Name(BossSkillType value) {
  constexpr std::array<std::string_view, 7> names = {
      "RestoresHp",        "HalfDamage",           "DoubleDamage", "TimeLimit",
      "FreezesSniperBall", "FreezesBallsInTarget", "Shield"};
  const auto i = static_cast<std::size_t>(value);
  return i < names.size() ? names[i] : std::string_view{};
}

constexpr std::string_view Name(BossSkillTimeType value) {
  constexpr std::array<std::string_view, 3> names = {"Once", "AllTime", "Duration"};
  const auto i = static_cast<std::size_t>(value);
  return i < names.size() ? names[i] : std::string_view{};
}

constexpr std::string_view Name(BossSkillDisableCostType value) {
  constexpr std::array<std::string_view, 3> names = {"Gold", "BB", "Money"};
  const auto i = static_cast<std::size_t>(value);
  return i < names.size() ? names[i] : std::string_view{};
}

// One skill of a boss. The texts are filled when the boss's record is built
// (DataManager::GetBossBrickData), through the string tables.
struct BossSkillData {
  BossSkillType bossSkillType = BossSkillType::RestoresHp;
  BossSkillTimeType bossSkillTimeType = BossSkillTimeType::Once;
  BallType ballType1 = BallType::None;
  BallType ballType2 = BallType::None;
  float durationTime = 0;  // seconds an action lasts
  int skillValue = 0;      // percent healed
  int cdTime = 0;          // seconds of cooldown (the time limit's seconds)
  std::string bossSkillName;
  std::string bossSkillDesc;

  // A skill that counts on the game clock (all but half and double damage).
  bool IsTimed() const { return cdTime > 0; }
};

// A boss of one boss level, made for one fight.
struct BossBrickData {
  int bossLevel = 1;
  BossType bossType = BossType::BlockHero;
  BigNumber hp;  // the full hit points
  std::string name;
  std::vector<BossSkillData> bossSkillList;
};

// The boss of a boss level: (level - 1) mod 16, in enumeration order.
BossType BossTypeOfLevel(int bossLevel);

// Full hit points of the boss of a level: 100000 x 1.3^L x 5 with the power in
// single precision while it is finite (to level 338; 1.3 as a float is a
// little below 1.3, so level 1 is just under 650,000), the product in double;
// from level 339, where the single-precision power overflows, the hit points
// of level 338 grow by the same 1.3 a level as a large number.
BigNumber GetBossHp(int bossLevel);

// The skills of a boss type, in its order, without their texts.
std::vector<BossSkillData> InitBossSkill(BossType type);

// What disabling a skill costs in a fight of a boss level. DoubleDamage
// cannot be disabled (canDisable false).
struct BossSkillDisableCost {
  bool canDisable = false;
  BossSkillDisableCostType costType = BossSkillDisableCostType::Gold;
  int gold = 0;     // the price in spendable gold
  BigNumber other;  // the price in black bricks (or money)
};
BossSkillDisableCost GetBossSkillDisableCost(BossSkillType type, int bossLevel);

}  // namespace pellmire
