/*
 * Both operations do nothing while no store exists, and loading skips a store that is already
 * initialized.
 */
#include "game/ops/save_ops.h"

#include "game/state/data_manager.h"
#include "game/state/store_write_access.h"

namespace pellmire::ops {

void LoadSaveIfNotLoaded() {
  if (!DataManager::HasInstance()) return;
  DataManager& store = MutableStore();
  if (!store.IsInitialized()) store.Init();
}

void SaveHeldBackValues() {
  if (DataManager::HasInstance()) MutableStore().SaveThrottledValues();
}

}  // namespace pellmire::ops
