/*
 * Passes the corners straight to the field, which does the fitting; no layout state is kept here.
 */
#include "game/ops/field_layout_ops.h"

#include "game/field/field_write_access.h"
#include "game/field/game_play_manager.h"

namespace pellmire::ops {

void FitField(engine::Vec3 topLeft, engine::Vec3 topRight, engine::Vec3 bottomLeft,
              engine::Vec3 bottomRight) {
  MutableField().RefitCorners(topLeft, topRight, bottomLeft, bottomRight);
}

}  // namespace pellmire::ops
