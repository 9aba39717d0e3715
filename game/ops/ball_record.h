#pragma once

#include <stdexcept>

#include "game/state/data_manager.h"
#include "game/state/temp_ball_data.h"

namespace pellmire::ops {

// The store's writable record behind the one a panel shows: panels hold the
// ball records read-only, and the operation that changes one finds it here by
// its address, so it is always the store's own record.
inline TempBallData& WritableBallRecord(DataManager& store, const TempBallData& shown) {
  if (&shown == &store.snowBallData) return store.snowBallData;
  for (TempBallData& record : store.tempBallDataList) {
    if (&record == &shown) return record;
  }
  throw std::invalid_argument("a ball record the store does not hold");
}

}  // namespace pellmire::ops
