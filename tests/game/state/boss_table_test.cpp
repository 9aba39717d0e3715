// The bosses' tables held whole: the sixteen bosses' skills with their values,
// in each boss's order, and what switching each skill off costs in a fight.
// The expected rows are typed from the game's rules, not from the code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/boss_data.h"
#include "tests/game/state/store_fixture.h"

namespace pellmire {
namespace {

using store_testing::StoreTest;

// The time type each skill counts with.
BossSkillTimeType TimeTypeOf(BossSkillType type) {
  // A second statement of the rule, kept apart from the game's definitions so that Written can
  // compare a skill's time type with it. Leaving out a default case lets the compiler warn when a
  // new skill type is not handled.
  switch (type) {
    case BossSkillType::HalfDamage:
    case BossSkillType::DoubleDamage:
      return BossSkillTimeType::AllTime;
    case BossSkillType::RestoresHp:
    case BossSkillType::TimeLimit:
      return BossSkillTimeType::Once;
    case BossSkillType::FreezesSniperBall:
    case BossSkillType::FreezesBallsInTarget:
    case BossSkillType::Shield:
      return BossSkillTimeType::Duration;
  }
  // Reached only for a value outside the cases above.
  return BossSkillTimeType::Once;
}

// Prints 5.0 as 5, as the expected rows write it. A fractional value keeps the six decimals of
// std::to_string, so 2.5 becomes 2.500000 and cannot pass for a whole number.
std::string Seconds(float value) {
  const int whole = static_cast<int>(value);
  return static_cast<float>(whole) == value ? std::to_string(whole) : std::to_string(value);
}

// A skill as the boss list writes it; any value the skill does not use is
// named, so a stray one shows.
std::string Written(const BossSkillData& s) {
  // The text gathers the values the skill uses, and unused gathers whatever should not be there.
  // Both are joined at the end, so a single stray value makes the string differ from its expected
  // row.
  std::string text(Name(s.bossSkillType));
  std::string unused;
  // Keeps the order of the data, so BASIC,PLASMA and PLASMA,BASIC count as different.
  const auto kinds = [&] {
    return " " + std::string(Name(s.ballType1)) + "," + std::string(Name(s.ballType2));
  };
  switch (s.bossSkillType) {
    case BossSkillType::HalfDamage:
    case BossSkillType::DoubleDamage:
      text += kinds();
      if (s.durationTime != 0 || s.skillValue != 0 || s.cdTime != 0) unused = " +values";
      break;
    case BossSkillType::RestoresHp:
      // A skillValue of 2 with a cdTime of 5 reads RestoresHp 2% every 5 s.
      text += " " + std::to_string(s.skillValue) + "% every " + std::to_string(s.cdTime) + " s";
      if (s.durationTime != 0 || s.ballType1 != BallType::None) unused = " +values";
      break;
    case BossSkillType::TimeLimit:
      text += " " + std::to_string(s.cdTime) + " s";
      if (s.durationTime != 0 || s.skillValue != 0 || s.ballType1 != BallType::None)
        unused = " +values";
      break;
    case BossSkillType::FreezesSniperBall:
      // The frozen kind comes from the data, not from the skill's name: the Octopus row freezes
      // SCATTER. The fall through then adds the times, which all three skills write alike.
      text += " " + std::string(Name(s.ballType1));
      [[fallthrough]];
    case BossSkillType::FreezesBallsInTarget:
    case BossSkillType::Shield:
      text += " " + Seconds(s.durationTime) + " s after every " + std::to_string(s.cdTime) + " s";
      if (s.skillValue != 0) unused = " +values";
      break;
  }
  // A first kind belongs only to the two damage skills and the freeze of a single kind. The check
  // after it allows a second kind for the damage skills alone.
  if (s.bossSkillType != BossSkillType::HalfDamage &&
      s.bossSkillType != BossSkillType::DoubleDamage &&
      s.bossSkillType != BossSkillType::FreezesSniperBall && s.ballType1 != BallType::None)
    unused += " +kind";
  if (s.ballType2 != BallType::None && s.bossSkillType != BossSkillType::HalfDamage &&
      s.bossSkillType != BossSkillType::DoubleDamage)
    unused += " +kind";
  // The time type is written only when it is wrong, so correct rows need not mention it.
  if (s.bossSkillTimeType != TimeTypeOf(s.bossSkillType))
    unused += " counted " + std::string(Name(s.bossSkillTimeType));
  return text + unused;
}

class BossTable : public StoreTest {};

// Boss levels 1 to 16 meet the sixteen bosses in order; level 17 starts the
// round again with the first.
TEST_F(BossTable, EachBossHasItsSkillsWithTheirValuesInItsOrder) {
  struct Row {
    BossType boss;
    std::vector<std::string> skills;
  };
  // The order of rows is part of the test, since the loop below numbers them 1 to 16 by position.
  // The order within each skill list counts too.
  const Row table[] = {
      {BossType::BlockHero,
       {"HalfDamage BASIC,PLASMA", "DoubleDamage SNIPER,POISON",
        "FreezesBallsInTarget 5 s after every 10 s", "RestoresHp 2% every 5 s", "TimeLimit 360 s"}},
      {BossType::Octopus,
       {"HalfDamage CANNON,SNIPER", "DoubleDamage PLASMA,BASIC", "Shield 3 s after every 10 s",
        "FreezesSniperBall SCATTER 5 s after every 10 s"}},
      {BossType::Dinosaur,
       {"Shield 3 s after every 10 s", "TimeLimit 300 s", "HalfDamage SCATTER,SNIPER",
        "DoubleDamage POISON,PLASMA"}},
      {BossType::IronBrick,
       {"Shield 5 s after every 10 s", "TimeLimit 600 s", "HalfDamage CANNON,BASIC",
        "FreezesBallsInTarget 5 s after every 8 s"}},
      {BossType::Cock,
       {"HalfDamage SCATTER,CANNON", "DoubleDamage POISON,PLASMA", "TimeLimit 300 s"}},
      {BossType::IceBrick,
       {"FreezesSniperBall BASIC 5 s after every 10 s", "FreezesBallsInTarget 5 s after every 8 s",
        "HalfDamage POISON,PLASMA"}},
      {BossType::Tauren,
       {"Shield 5 s after every 15 s", "HalfDamage CANNON,BASIC", "DoubleDamage POISON,PLASMA"}},
      {BossType::MissVampire,
       {"RestoresHp 5% every 5 s", "HalfDamage POISON,PLASMA",
        "FreezesSniperBall SNIPER 5 s after every 10 s"}},
      {BossType::Nurse, {"RestoresHp 3% every 5 s", "HalfDamage POISON,PLASMA"}},
      {BossType::Pirate,
       {"TimeLimit 480 s", "HalfDamage CANNON,BASIC", "Shield 3 s after every 15 s"}},
      {BossType::LBlock,
       {"TimeLimit 600 s", "HalfDamage CANNON,BASIC", "Shield 3 s after every 15 s",
        "FreezesBallsInTarget 5 s after every 10 s"}},
      {BossType::MrVampire,
       {"RestoresHp 3% every 5 s", "Shield 2 s after every 10 s", "HalfDamage CANNON,SCATTER"}},
      {BossType::TBlock,
       {"RestoresHp 1% every 10 s", "TimeLimit 600 s", "HalfDamage POISON,SNIPER",
        "Shield 2 s after every 10 s"}},
      {BossType::Robot, {"RestoresHp 1% every 6 s", "Shield 3 s after every 10 s"}},
      {BossType::Cowboy,
       {"FreezesBallsInTarget 5 s after every 10 s", "HalfDamage BASIC,SNIPER",
        "Shield 2 s after every 10 s"}},
      {BossType::MasterMind,
       {"TimeLimit 360 s", "HalfDamage BASIC,SCATTER", "FreezesBallsInTarget 5 s after every 10 s",
        "FreezesSniperBall SNIPER 5 s after every 10 s"}},
  };
  const DataManager& store = Started();
  int level = 0;
  for (const Row& row : table) {
    ++level;
    // Each row is checked in two rounds: the first boss at levels 1 and 17, the last at 16 and 32.
    for (const int bossLevel : {level, level + 16}) {
      const BossBrickData data = store.GetBossBrickData(bossLevel);
      EXPECT_EQ(data.bossType, row.boss) << "boss level " << bossLevel;
      std::vector<std::string> written;
      for (const BossSkillData& skill : data.bossSkillList)
        written.push_back(Written(skill));
      // Comparing whole lists catches a missing, extra or misplaced skill as well as a wrong
      // value, and prints both lists on failure.
      EXPECT_EQ(written, row.skills) << Name(row.boss) << " at boss level " << bossLevel;
    }
  }
}

// Switching a skill off in a fight of boss level L: the heal L gold, the time
// limit 3 L gold, the shield 2 L gold, the half damage and both freezes 1000 L
// black bricks; double damage cannot be switched off.
TEST_F(BossTable, SwitchingASkillOffCostsItsPriceByTheBossLevel) {
  struct Row {
    BossSkillType skill;
    int bossLevel;
    bool canDisable;
    BossSkillDisableCostType currency;
    int gold;
    // The price as the game writes it in short form, or null where black bricks are not the
    // currency.
    const char* blackBricks;
  };
  using C = BossSkillDisableCostType;
  // Two levels for one skill tell a price that grows from a fixed one. TimeLimit costs 3 x 1 = 3
  // and 3 x 11 = 33 gold, while FreezesBallsInTarget at level 1500 costs 1500 x 1000 black bricks,
  // written 1.5M.
  const Row table[] = {
      {BossSkillType::RestoresHp, 1, true, C::Gold, 1, nullptr},
      {BossSkillType::RestoresHp, 14, true, C::Gold, 14, nullptr},
      {BossSkillType::TimeLimit, 1, true, C::Gold, 3, nullptr},
      {BossSkillType::TimeLimit, 11, true, C::Gold, 33, nullptr},
      {BossSkillType::Shield, 2, true, C::Gold, 4, nullptr},
      {BossSkillType::Shield, 14, true, C::Gold, 28, nullptr},
      {BossSkillType::HalfDamage, 1, true, C::BB, 0, "1K"},
      {BossSkillType::HalfDamage, 250, true, C::BB, 0, "250K"},
      {BossSkillType::FreezesSniperBall, 2, true, C::BB, 0, "2K"},
      {BossSkillType::FreezesBallsInTarget, 1500, true, C::BB, 0, "1.5M"},
      {BossSkillType::DoubleDamage, 1, false, C::Gold, 0, nullptr},
  };
  for (const Row& row : table) {
    const BossSkillDisableCost cost = GetBossSkillDisableCost(row.skill, row.bossLevel);
    SCOPED_TRACE(std::string(Name(row.skill)) + " at boss level " + std::to_string(row.bossLevel));
    EXPECT_EQ(cost.canDisable, row.canDisable);
    // Without a way to switch the skill off, the price is not checked, so the currency and gold in
    // the DoubleDamage row only fill their places.
    if (!row.canDisable) continue;
    EXPECT_EQ(cost.costType, row.currency);
    // Checked for the black brick rows too, where 0 shows that no gold is charged on top.
    EXPECT_EQ(cost.gold, row.gold);
    // Keeps a null pointer from being compared with a string.
    if (row.blackBricks != nullptr) {
      EXPECT_EQ(cost.other.ToString(), row.blackBricks);
    }
  }
}

}  // namespace
}  // namespace pellmire
