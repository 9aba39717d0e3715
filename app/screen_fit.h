#pragma once

#include "engine/graphics/rect.h"

namespace engine {
class Context;
}

namespace pellmire {

// The game's screen changed size (a window resize, or the picture of a
// screenshot): the screen service, then the camera, then the main panel,
// which hands the field its new corners, and the dialogs' canvas follow it,
// in that order.
void FitGameToScreen(engine::Context& ctx, engine::PixelSize size);

}  // namespace pellmire
