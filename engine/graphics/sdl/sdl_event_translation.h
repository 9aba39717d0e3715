#pragma once

#include <SDL2/SDL_events.h>

#include <optional>

#include "engine/core/math.h"
#include "engine/graphics/rect.h"
#include "engine/graphics/window_event.h"

namespace engine {

// What SDL's event needs to become ours: window units to pixels (high-DPI
// screens have more pixels than window units) and the drawable size.
struct SdlEventScale {
  Vec2 pixelsPerUnit{1, 1};
  PixelSize drawable;
};

// One SDL event as the game's window event, or nothing for events the game
// does not use. The mouse's left button is the finger; touches map the same
// way (their 0..1 coordinates scaled to the drawable). Mouse events that SDL
// made up from a touch, and touches made up from the mouse, are dropped so
// that one press is never seen twice.
std::optional<WindowEvent> TranslateSdlEvent(const SDL_Event& event, const SdlEventScale& scale);

}  // namespace engine
