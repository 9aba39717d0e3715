// The skills' effects: one for every skill type, and a timed skill has the
// action its timer calls.
#include <gtest/gtest.h>

#include <string>

#include "game/field/boss_skill_effects.h"
#include "game/state/boss_skill_def.h"

namespace pellmire {
namespace {

TEST(BossSkillEffects, EveryTypeHasItsOwnEffect) {
  for (const BossSkillType type : kAllBossSkillTypes) {
    EXPECT_EQ(EffectOf(type).type, type) << Name(type);
  }
}

// A Duration skill's timer starts and stops its action; a Once skill's timer
// fires it. A timed skill without that slot would do nothing in a fight.
TEST(BossSkillEffects, ATimedSkillHasTheActionItsTimerCalls) {
  for (const BossSkillType type : kAllBossSkillTypes) {
    SCOPED_TRACE(std::string(Name(type)));
    const BossSkillEffect& effect = EffectOf(type);
    switch (DefOf(type).timeType) {
      case BossSkillTimeType::Duration:
        EXPECT_NE(effect.act, nullptr);
        EXPECT_EQ(effect.fire, nullptr);
        break;
      case BossSkillTimeType::Once:
        EXPECT_NE(effect.fire, nullptr);
        EXPECT_EQ(effect.act, nullptr);
        break;
      case BossSkillTimeType::AllTime:
        EXPECT_EQ(effect.act, nullptr);
        EXPECT_EQ(effect.fire, nullptr);
        break;
    }
  }
}

}  // namespace
}  // namespace pellmire
