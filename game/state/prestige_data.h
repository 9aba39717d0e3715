#pragma once

#include <cstdint>
#include <string>

#include "game/state/game_types.h"

namespace pellmire {

class DataManager;

// One permanent prestige upgrade, bought with spendable gold. The level is
// saved as "prestigeLevel<type>"; value and price follow from it.
//
//   type                 top   value at L        next level costs
//   LevelCompleteReward  1000  50 L              5 L + 5
//   BallSpeed            3     L + 1             5 x 2^L
//   BallPower            1000  1, then 10 L      5 L + 5
//   UnlockVausLaser      4     L                 10 L + 10
//   MaxNumberOfBalls     26    5 L + 30          6 L + 5
class PrestigeData {
 public:
  PrestigeType pType = PrestigeType::LevelCompleteReward;
  int maxLevel = 0;
  int curLevel = 0;
  int upgradeCost = 0;
  int curValue = 0;
  int nextValue = 0;
  std::string desc;

  // Loads the level; the laser upgrade also sets the store's laserCount.
  PrestigeData(DataManager& store, PrestigeType pType, int maxLevel);

  int GetLevelValue(int level) const;
  int GetUpgradeCost(int level) const;
  // The gold its levels cost, each at the price the row asked for it.
  std::int64_t GoldOfLevels() const;
  // One level more: saved, the store's derived values and the balls follow.
  void LevelUp();
  void UpdateValue();
  void UpdateCost();
  bool IsMaxLevel() const { return curLevel >= maxLevel; }
  // The row text: format "pD<type>" with the current (and next) value.
  void UpdateDesc();

 private:
  DataManager* store_;
};

}  // namespace pellmire
