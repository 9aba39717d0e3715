#include "game/ops/settings_ops.h"

#include "game/field/game_play_manager.h"
#include "game/state/data_manager.h"

namespace pellmire::ops {

void ShowTrail(DataManager& store, GamePlayManager& field, bool show) {
  store.UpdateShowTrail(show);
  field.UpdateBallTrail();
}

}  // namespace pellmire::ops
