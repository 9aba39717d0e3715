// The counters state on a preferences store alone: the run's bricks worked
// out from the level, the lifetime counts, the tap damage and the lasers.

#include "game/state/counters_state.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/memory_prefs.h"
#include "framework/uconst.h"

namespace pellmire {
namespace {

// Checks the counters on an in-memory preferences store, above all which changes reach the save at
// once and which wait for a save call. Each test loads a state for a given level, changes it
// through its methods and compares its getters, and where saving matters the keys read by Stored.
// An absent key reads as -12345, so it cannot pass for a saved 0.
int Stored(const engine::MemoryPrefs& prefs, SaveKey key) {
  return prefs.GetInt(SaveKeys::Name(key), -12345);
}

struct RunBricksCase {
  int level;
  int bricks;
};

TEST(CountersState, TheRunsBricksAreThoseOfTheLevelsClearedGoldLevelsOne) {
  const engine::MemoryPrefs prefs;
  // A cleared level counts 100 bricks and a gold level 1. At level 20, 19 levels are cleared, one
  // of them gold: 18 x 100 + 1 = 1801. At level 41 it is 38 x 100 + 2 = 3802.
  const RunBricksCase cases[] = {{1, 0}, {2, 100}, {20, 1801}, {21, 1901}, {41, 3802}};
  for (const RunBricksCase& c : cases) {
    CountersState counters;
    counters.Load(prefs, c.level);
    EXPECT_EQ(counters.RunBricks(), c.bricks) << "level " << c.level;
  }
  CountersState top;
  // The count for this level would not fit an int, so it must stop at the cap.
  top.Load(prefs, INT_MAX);
  EXPECT_EQ(top.RunBricks(), UConst::Value_MaxInt);
}

TEST(CountersState, BricksGrowTheRunAndTheLifetimeCountSavedOnlyWhenAsked) {
  engine::MemoryPrefs prefs;
  CountersState counters;
  counters.Load(prefs, 1);
  counters.AddBricks(3);
  counters.AddBlackBricksBroken(2);
  EXPECT_EQ(counters.RunBricks(), 3);
  EXPECT_EQ(counters.BricksBroken(), 3);
  EXPECT_EQ(counters.BlackBricksBroken(), 2);
  // Adding bricks alone must not write the key.
  EXPECT_EQ(Stored(prefs, SaveKey::BreakBrickTotalCount), -12345);
  counters.SaveBricksBroken(prefs);
  counters.SaveBlackBricksBroken(prefs);
  EXPECT_EQ(Stored(prefs, SaveKey::BreakBrickTotalCount), 3);
  EXPECT_EQ(Stored(prefs, SaveKey::BreakBlackBrickCount), 2);
}

TEST(CountersState, TapDamageAndLaserLevelRiseByOneAndAreSavedAtOnce) {
  engine::MemoryPrefs prefs;
  CountersState counters;
  counters.Load(prefs, 1);
  const int tap = counters.TapDamage();
  const int laser = counters.LaserLevel();
  counters.RaiseTapDamage(prefs);
  counters.RaiseLaserLevel(prefs);
  EXPECT_EQ(counters.TapDamage(), tap + 1);
  EXPECT_EQ(counters.LaserLevel(), laser + 1);
  EXPECT_EQ(counters.LaserDamage(), ball_formulas::LaserDamage(laser + 1));
  EXPECT_EQ(Stored(prefs, SaveKey::ClickDamage), tap + 1);
  EXPECT_EQ(Stored(prefs, SaveKey::LaserLevel), laser + 1);
}

TEST(CountersState, ANewRunResetsTheTapDamageAndTheRunsBricksOnly) {
  engine::MemoryPrefs prefs;
  CountersState counters;
  counters.Load(prefs, 30);
  counters.RaiseTapDamage(prefs);
  counters.RaiseLaserLevel(prefs);
  counters.AddBricks(5);
  const int lifetime = counters.BricksBroken();
  const int laser = counters.LaserLevel();
  counters.ResetRun(prefs);
  // The count restarts at 0, not at the bricks worked out for level 30.
  EXPECT_EQ(counters.RunBricks(), 0);
  EXPECT_EQ(counters.TapDamage(), SaveKeys::Default<SaveKey::ClickDamage>());
  EXPECT_EQ(Stored(prefs, SaveKey::ClickDamage), SaveKeys::Default<SaveKey::ClickDamage>());
  EXPECT_EQ(counters.BricksBroken(), lifetime);
  EXPECT_EQ(counters.LaserLevel(), laser);
}

}  // namespace
}  // namespace pellmire
