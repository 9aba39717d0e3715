// The boss state on a preferences store alone: what it loads and saves.

#include "game/state/boss_state.h"

#include <gtest/gtest.h>

#include "engine/core/memory_prefs.h"

namespace pellmire {
namespace {

TEST(BossState, AFreshSaveStartsAtTheFirstBossLevel) {
  const engine::MemoryPrefs prefs;
  BossState bosses;
  bosses.Load(prefs);
  EXPECT_EQ(bosses.Level(), SaveKeys::Default<SaveKey::BossLevel>());
  EXPECT_EQ(bosses.Level(), 1);
}

TEST(BossState, ASetLevelIsSavedAtOnceAndLoadsAgain) {
  engine::MemoryPrefs prefs;
  BossState bosses;
  bosses.SetLevel(prefs, 12);
  EXPECT_EQ(bosses.Level(), 12);
  EXPECT_EQ(prefs.GetInt(SaveKeys::Name(SaveKey::BossLevel), -1), 12);
  BossState again;
  again.Load(prefs);
  EXPECT_EQ(again.Level(), 12);
}

}  // namespace
}  // namespace pellmire
