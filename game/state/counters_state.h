#pragma once

#include <array>

#include "engine/core/prefs_store.h"
#include "framework/save_key.h"
#include "framework/save_keys.h"
#include "game/state/ball_formulas.h"

namespace pellmire {

// What the player has broken and how hard a tap and a laser strike: the
// bricks of this run (not saved: worked out from the level reached), the
// black bricks and all bricks broken over every run, the tap damage and the
// laser level. It reads and writes its own rows of the save-key table. The
// two lifetime counts change on every brick, so they are saved only when the
// achievements that count them write (SaveLifetimeCounts).
class CountersState {
 public:
  // The rows this state owns.
  static constexpr std::array kKeys = {SaveKey::ClickDamage, SaveKey::LaserLevel,
                                       SaveKey::BreakBlackBrickCount,
                                       SaveKey::BreakBrickTotalCount};

  int RunBricks() const { return runBricks_; }
  int BlackBricksBroken() const { return blackBricksBroken_; }
  int BricksBroken() const { return bricksBroken_; }
  int TapDamage() const { return tapDamage_; }
  int LaserLevel() const { return laserLevel_; }
  int LaserDamage() const { return laserDamage_; }

  // `level`: the level reached, whose cleared levels make the run's bricks.
  void Load(const engine::PrefsStore& prefs, int level);

  // Bricks broken: the run's and the lifetime count grow, saturating.
  void AddBricks(int count);
  void AddBlackBricksBroken(int count);
  void SaveBricksBroken(engine::PrefsStore& prefs) const;
  void SaveBlackBricksBroken(engine::PrefsStore& prefs) const;
  // One more point of tap damage, saved at once.
  void RaiseTapDamage(engine::PrefsStore& prefs);
  // One more laser level (and its damage), saved at once.
  void RaiseLaserLevel(engine::PrefsStore& prefs);
  // A claim's new run: the tap damage back to a fresh save's (saved), no
  // brick of the run broken yet.
  void ResetRun(engine::PrefsStore& prefs);

 private:
  int runBricks_ = 0;
  int blackBricksBroken_ = SaveKeys::Default<SaveKey::BreakBlackBrickCount>();
  int bricksBroken_ = SaveKeys::Default<SaveKey::BreakBrickTotalCount>();
  int tapDamage_ = SaveKeys::Default<SaveKey::ClickDamage>();
  int laserLevel_ = SaveKeys::Default<SaveKey::LaserLevel>();
  int laserDamage_ = ball_formulas::LaserDamage(SaveKeys::Default<SaveKey::LaserLevel>());
};

}  // namespace pellmire
