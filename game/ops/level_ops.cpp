#include "game/ops/level_ops.h"

#include <cstdint>

#include "game/state/data_manager.h"
#include "game/state/store_write_access.h"

namespace pellmire::ops {

BigNumber PayLevelReward(int bonusPerLevel) {
  DataManager& store = MutableStore();
  if (bonusPerLevel <= 0) return {};
  const std::int64_t product = static_cast<std::int64_t>(bonusPerLevel) * store.curLevel;
  const BigNumber reward(static_cast<double>(product));
  // One key at most (the money, on its own 5 s rule): no batch needed.
  store.LevelCompleteAddMoney(reward);
  return reward;
}

}  // namespace pellmire::ops
