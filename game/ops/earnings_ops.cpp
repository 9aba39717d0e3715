#include "game/ops/earnings_ops.h"

#include <algorithm>

#include "game/state/data_manager.h"
#include "game/state/store_write_access.h"

namespace pellmire::ops {

EarningsWindow TakeEarningsWindow() {
  DataManager& store = MutableStore();
  const EarningsWindow window{store.moneyEarned, std::max(store.highestLevel, store.curLevel)};
  store.moneyEarned = BigNumber();
  store.highestLevel = store.curLevel;
  return window;
}

}  // namespace pellmire::ops
