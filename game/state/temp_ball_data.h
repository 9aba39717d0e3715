#pragma once

#include "framework/save_keys.h"
#include "game/state/base_ball_data.h"
#include "game/state/big_number.h"
#include "game/state/game_types.h"

namespace pellmire {

class DataManager;

// The achievement row that shows one kind's damage. The achievement panel
// links its row here; a hit of that kind refreshes it while the panel is shown.
class BallAchievementRow {
 public:
  virtual ~BallAchievementRow() = default;
  virtual void UpdateCurCount() = 0;
};

// The live record of one ball kind, shared by all its balls: upgrade levels,
// the final power and speed the field uses, and the price of every next step.
// Levels are saved at once by each upgrade; stats and prices are recomputed,
// never read from the save.
class TempBallData {
 public:
  int ballIndex = 0;
  const BaseBallData* baseBallData = nullptr;  // the kind's catalogue row (not owned)
  BallType ballType = BallType::None;

  int powerLevel = SaveKeys::Default<SaveKey::PowerLevel>();
  int speedLevel = SaveKeys::Default<SaveKey::SpeedLevel>();
  int power = 0;
  int nextPower = 0;
  int finalPower = 0;
  int speed = 0;
  int nextSpeed = 0;
  int uiShowSpeed = 0;
  int finalSpeed = 0;
  int finalSpeedSqr = 0;

  int extraBallLevel = 0;  // SCATTER only, from 1
  int extraBall = 0;
  int nextExtraBall = 0;
  int rangeLevel = 0;  // PLASMA only, from 1
  int range = 0;
  int nextRange = 0;

  BigNumber newBallCost;
  BigNumber powerUpgradeCost;
  BigNumber speedUpgradeCost;
  BigNumber extraBallUpgradeCost;
  BigNumber rangeUpgradeCost;

  // The achievement panel's row that shows this kind's count: a link to a view,
  // not progress, so the panel sets it on a record it may only read.
  mutable BallAchievementRow* achievementItem = nullptr;

  // A record of the given kind with final power and speed 1 and no store (the
  // snow ball's record; the power-up overwrites its final stats).
  explicit TempBallData(BallType ballType = BallType::SnowBall);
  // Loads the kind's levels from the save and computes its stats and prices.
  TempBallData(DataManager& store, const BaseBallData& row, int index);

  void SpeedUp();
  void PowerUp();
  void RangeUp();
  void ExtraCountUp();
  void UpdateFinalSpeed();
  void UpdateFinalPower();
  void UpdateNewBallCost();
  // Back to level 1 in everything (a claim).
  void ResetTempBallData();
  // A loaded save's levels above the kind's top come down to it (logged),
  // with everything that follows from them.
  void KeepLevelsWithin(int maxSpeedLevel, int maxPowerLevel);

 private:
  void ComputeSpeed();
  void ComputePower();
  void ComputeExtraBall();
  void ComputeRange();
  template <SaveKey K>
  void WriteLevel(int level) const;

  DataManager* store_ = nullptr;
};

}  // namespace pellmire
