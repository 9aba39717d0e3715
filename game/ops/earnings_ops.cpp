/*
 * Closes one earnings window and opens the next in the same call.
 */
#include "game/ops/earnings_ops.h"

#include <algorithm>

#include "game/state/data_manager.h"
#include "game/state/store_write_access.h"

namespace pellmire::ops {

EarningsWindow TakeEarningsWindow() {
  DataManager& store = MutableStore();
  // Read before the reset below; a stored 12 with a current level of 15 gives 15.
  const int highest = std::max(store.highestLevel, store.curLevel);
  const EarningsWindow window{store.TakeMoneyEarned(), highest};
  store.highestLevel = store.curLevel;
  return window;
}

}  // namespace pellmire::ops
