/*
 * Applies settings changes to the store and, for trails, to the field.
 */
#include "game/ops/settings_ops.h"

#include "game/field/field_write_access.h"
#include "game/field/game_play_manager.h"
#include "game/state/data_manager.h"
#include "game/state/store_write_access.h"

namespace pellmire::ops {

void ShowTrail(bool show) {
  DataManager& store = MutableStore();
  GamePlayManager& field = MutableField();
  // The field's update takes no value, so the setting has to be in the store first.
  store.UpdateShowTrail(show);
  field.UpdateBallTrail();
}

void RefreshRecordTexts() {
  MutableStore().UpdateRecordTexts();
}

}  // namespace pellmire::ops
