// The skill definition table: one row for every skill type, each naming the
// string-table entries of its own type.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/state/boss_skill_def.h"

namespace pellmire {
namespace {

TEST(BossSkillDefs, EveryTypeHasExactlyOneRowThatIsItsOwn) {
  for (const BossSkillType type : kAllBossSkillTypes) {
    SCOPED_TRACE(std::string(Name(type)));
    EXPECT_EQ(std::count_if(kBossSkillDefs.begin(), kBossSkillDefs.end(),
                            [type](const BossSkillDef& def) { return def.type == type; }),
              1);
    EXPECT_EQ(DefOf(type).type, type);
  }
}

TEST(BossSkillDefs, TextKeysNameTheirOwnType) {
  for (const BossSkillDef& def : kBossSkillDefs) {
    const std::string name(Name(def.type));
    SCOPED_TRACE(name);
    EXPECT_EQ(def.nameKey, "bsn_" + name);
    EXPECT_EQ(def.descKey, "bsd_" + name);
    EXPECT_EQ(def.disableKey, "Dis" + name);
  }
}

// A damage skill holds for the whole fight; every other counts on the clock.
TEST(BossSkillDefs, OnlyDamageSkillsHoldForTheWholeFight) {
  for (const BossSkillDef& def : kBossSkillDefs) {
    SCOPED_TRACE(std::string(Name(def.type)));
    EXPECT_EQ(def.timeType == BossSkillTimeType::AllTime, def.damage != BossSkillDamage::None);
  }
}

TEST(BossSkillDefs, ABossListSkillCarriesItsRowsTimeType) {
  for (int i = 0; i < kBossTypeCount; ++i) {
    for (const BossSkillData& skill : InitBossSkill(static_cast<BossType>(i))) {
      SCOPED_TRACE(std::string(Name(skill.bossSkillType)));
      EXPECT_EQ(skill.bossSkillTimeType, DefOf(skill.bossSkillType).timeType);
    }
  }
}

}  // namespace
}  // namespace pellmire
