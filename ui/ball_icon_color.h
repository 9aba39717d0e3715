#pragma once

#include "engine/core/math.h"
#include "game/state/game_types.h"

namespace pellmire {

// The colour a panel draws a ball kind's icon in: the ball's own body colour
// on the field, a muted one for no kind.
engine::Color BallIconColor(BallType kind);

}  // namespace pellmire
