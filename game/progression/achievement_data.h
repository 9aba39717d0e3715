#pragma once

#include <array>
#include <string>

#include "game/state/game_types.h"

namespace pellmire {

class DataManager;

// One long-term goal: what it counts, its target and the progress made. The
// progress of most goals follows a value of the store; the damage of each
// ball kind, the power-ups tried and the full set of balls keep their own
// keys.
class AchievementData {
 public:
  AchievementType achievementType = AchievementType::BallDamage;
  BallType ballType = BallType::None;
  int targetCount = 0;
  int curCount = 0;
  bool isFinished = false;
  // PowerUps only: per power-up, 1 once it has counted, -1 before.
  std::array<int, kAllPowerUpTypes.size()> powerUpUseDic{};

  AchievementData(AchievementType type, BallType kind, int target, const DataManager& store);

  // Reads the progress from the save or the store.
  void InitCurCount(const DataManager& store);
  // Writes what this goal keeps on leave (the damage, the lifetime brick counts).
  void SaveCurCount(DataManager& store) const;
  std::string GetDesc(const DataManager& store) const;
  float AchievementProgress() const;
  // The progress as the panel shows it: never past the target.
  int ShownCount() const { return curCount < targetCount ? curCount : targetCount; }
  void UpdateIsFinished() { isFinished = curCount >= targetCount; }
};

}  // namespace pellmire
