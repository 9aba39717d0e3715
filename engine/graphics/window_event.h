#pragma once

#include <string>

#include "engine/graphics/pointer_event.h"
#include "engine/graphics/rect.h"

namespace engine {

// The keys a text field reacts to; everything typed arrives as text.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Return, Escape };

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
    Paused,       // minimised or sent to the background
    Resumed,      // back in front
    Wheel,        // pointer.position: where; wheel: notches, positive away from the player
    TextInput,    // text: UTF-8 typed or committed by an IME
    TextEditing,  // text: an IME's composition so far; editCursor: its cursor
    Key,          // key: an editing key went down
  };
  Type type = Type::Quit;
  PixelSize size;
  PointerEvent pointer;
  float wheel = 0;
  std::string text;
  int editCursor = 0;
  EditKey key = EditKey::Return;
};

}  // namespace engine
