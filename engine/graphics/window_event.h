#pragma once

#include "engine/graphics/pointer_event.h"
#include "engine/graphics/rect.h"

namespace engine {

// What the window reports, as plain values for the app to forward: pointer
// steps to PointerInput, focus, pause and quit to the engine context, resizes
// to the renderer's camera.
struct WindowEvent {
  enum class Type {
    Resized,      // size: the new drawable size in pixels
    Pointer,      // pointer: a press, move or release
    Quit,         // the window was closed or the system asks the game to end
    FocusGained,  // the window got the keyboard focus again
    FocusLost,
    Paused,   // minimised or sent to the background
    Resumed,  // back in front
  };
  Type type = Type::Quit;
  PixelSize size;
  PointerEvent pointer;
};

}  // namespace engine
