#include "game/ops/level_ops.h"

#include <cstdint>

#include "game/state/data_manager.h"

namespace pellmire::ops {

BigNumber PayLevelReward(DataManager& store, int bonusPerLevel) {
  if (bonusPerLevel <= 0) return {};
  const std::int64_t product = static_cast<std::int64_t>(bonusPerLevel) * store.curLevel;
  const BigNumber reward(static_cast<double>(product));
  // One key at most (the money, on its own 5 s rule): no batch needed.
  store.LevelCompleteAddMoney(reward);
  return reward;
}

}  // namespace pellmire::ops
