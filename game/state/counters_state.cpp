/*
 * Loads the break counts, tap damage and laser level, grows them without overflowing, and saves
 * them on two different schedules. A raise of the tap damage or laser level writes its row at
 * once, while the lifetime counts grow in memory until a Save call writes them. The run's bricks
 * have no row of their own, so Load needs the level reached to rebuild them.
 */
#include "game/state/counters_state.h"

#include <cstdint>

#include "framework/uconst.h"
#include "game/state/counter_math.h"

namespace pellmire {

void CountersState::Load(const engine::PrefsStore& prefs, int level) {
  tapDamage_ = SaveKeys::Read<SaveKey::ClickDamage>(prefs);
  laserLevel_ = SaveKeys::Read<SaveKey::LaserLevel>(prefs);
  laserDamage_ = ball_formulas::LaserDamage(laserLevel_);
  blackBricksBroken_ = SaveKeys::Read<SaveKey::BreakBlackBrickCount>(prefs);
  bricksBroken_ = SaveKeys::Read<SaveKey::BreakBrickTotalCount>(prefs);
  // Bricks of the levels already cleared: 100 per normal level, 1 per gold level.
  const std::int64_t goldLevels = level / 20;
  // Worked in 64 bits because 100 times a large level would overflow an int. At level 45, 45 / 20
  // gives 2 gold levels, so the run starts at 100 * 42 + 2 = 4202 bricks.
  const std::int64_t bricks = 100 * (std::int64_t{level} - 1 - goldLevels) + goldLevels;
  runBricks_ =
      bricks >= UConst::Value_MaxInt ? UConst::Value_MaxInt : ball_formulas::SaturateToInt(bricks);
}

void CountersState::AddBricks(int count) {
  runBricks_ = SaturatingAdd(runBricks_, count);
  bricksBroken_ = SaturatingAdd(bricksBroken_, count);
  if (blackBricksBroken_ > UConst::Value_MaxInt) blackBricksBroken_ = UConst::Value_MaxInt;
  if (runBricks_ > UConst::Value_MaxInt) runBricks_ = UConst::Value_MaxInt;
}

void CountersState::AddBlackBricksBroken(int count) {
  blackBricksBroken_ = SaturatingAdd(blackBricksBroken_, count);
}

void CountersState::SaveBricksBroken(engine::PrefsStore& prefs) const {
  SaveKeys::Write<SaveKey::BreakBrickTotalCount>(prefs, bricksBroken_);
}

void CountersState::SaveBlackBricksBroken(engine::PrefsStore& prefs) const {
  SaveKeys::Write<SaveKey::BreakBlackBrickCount>(prefs, blackBricksBroken_);
}

void CountersState::RaiseTapDamage(engine::PrefsStore& prefs) {
  tapDamage_ = SaturatingAdd(tapDamage_, 1);
  SaveKeys::Write<SaveKey::ClickDamage>(prefs, tapDamage_);
}

void CountersState::RaiseLaserLevel(engine::PrefsStore& prefs) {
  laserLevel_ = SaturatingAdd(laserLevel_, 1);
  SaveKeys::Write<SaveKey::LaserLevel>(prefs, laserLevel_);
  // Derived from the level and not saved, so it must be recomputed whenever the level changes.
  laserDamage_ = ball_formulas::LaserDamage(laserLevel_);
}

// The laser level and both lifetime counts carry over into the new run.
void CountersState::ResetRun(engine::PrefsStore& prefs) {
  tapDamage_ = SaveKeys::Default<SaveKey::ClickDamage>();
  SaveKeys::Write<SaveKey::ClickDamage>(prefs, tapDamage_);
  runBricks_ = 0;
}

}  // namespace pellmire
