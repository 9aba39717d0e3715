#pragma once

#include "game/state/data_manager.h"

namespace pellmire {

// The store, writable. Only game/ includes this header (the layer check
// refuses it elsewhere): panels, the shell and the app read through
// DataManager::Instance() and change the store through the operations.
inline DataManager& MutableStore() {
  return Singleton<DataManager>::Instance();
}

}  // namespace pellmire
