/*
 * Maps one SDL event to at most one WindowEvent and keeps no state between calls. Mouse and touch
 * positions arrive in different units and both leave as drawable pixels, using the scale the
 * caller passes in. Since nothing is remembered, several SDL events with one meaning give several
 * equal results, and collapsing them is left to the caller.
 */
#include "engine/graphics/sdl/sdl_event_translation.h"

#include <SDL2/SDL_touch.h>

namespace engine {

namespace {

WindowEvent Simple(WindowEvent::Type type) {
  WindowEvent out;
  out.type = type;
  return out;
}

WindowEvent Pointer(PointerEvent::Phase phase, Vec2 position, std::int64_t id) {
  WindowEvent out;
  out.type = WindowEvent::Type::Pointer;
  out.pointer = {phase, position, id};
  return out;
}

// With 2 pixels per unit, a click at (100, 50) becomes (200, 100).
Vec2 MousePixels(int x, int y, const SdlEventScale& scale) {
  return {static_cast<float>(x) * scale.pixelsPerUnit.x,
          static_cast<float>(y) * scale.pixelsPerUnit.y};
}

// Touch coordinates are fractions of the window, so they are multiplied by the drawable size and
// not by pixelsPerUnit: (0.5, 0.25) on a 1080x1920 drawable is (540, 480).
Vec2 TouchPixels(float x, float y, const SdlEventScale& scale) {
  return {x * static_cast<float>(scale.drawable.width),
          y * static_cast<float>(scale.drawable.height)};
}

}  // namespace

std::optional<WindowEvent> TranslateSdlEvent(const SDL_Event& event, const SdlEventScale& scale) {
  using Phase = PointerEvent::Phase;
  using Type = WindowEvent::Type;
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      return Simple(Type::Quit);
    // SDL announces each switch twice, with a "will" and a "did" event. Taking the first on the
    // way out and the last on the way back pauses the game before it leaves the screen and resumes
    // it once it is in front again.
    case SDL_APP_WILLENTERBACKGROUND:
      return Simple(Type::Paused);
    case SDL_APP_DIDENTERFOREGROUND:
      return Simple(Type::Resumed);
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        // SDL sends this for resizes by the user and by the program alike. The size comes from
        // `scale`, in pixels, not from the event's window units, so the caller has to measure
        // `scale` after the change.
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          WindowEvent out = Simple(Type::Resized);
          out.size = scale.drawable;
          return out;
        }
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          return Simple(Type::FocusGained);
        case SDL_WINDOWEVENT_FOCUS_LOST:
          return Simple(Type::FocusLost);
        // A hidden window is out of sight as a minimised one is.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          return Simple(Type::Paused);
        // Some window managers bring a minimised window back with only an
        // expose; the window reports a resume only when it was paused.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
          return Simple(Type::Resumed);
        // SDL follows the closing of the last window with SDL_QUIT, so one click on the close
        // button can yield two Quit events.
        case SDL_WINDOWEVENT_CLOSE:
          return Simple(Type::Quit);
        default:
          return std::nullopt;
      }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
        return std::nullopt;
      }
      return Pointer(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up,
                     MousePixels(event.button.x, event.button.y, scale),
                     PointerEvent::kMousePointer);
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      // Motion is passed on whether or not a button is held, so a Move can come without a Down
      // before it.
      return Pointer(Phase::Move, MousePixels(event.motion.x, event.motion.y, scale),
                     PointerEvent::kMousePointer);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
      const Phase phase = event.type == SDL_FINGERDOWN ? Phase::Down
                          : event.type == SDL_FINGERUP ? Phase::Up
                                                       : Phase::Move;
      // The finger's own id travels with the event, which lets the receiver tell several
      // simultaneous touches apart.
      return Pointer(phase, TouchPixels(event.tfinger.x, event.tfinger.y, scale),
                     static_cast<std::int64_t>(event.tfinger.fingerId));
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      // The precise value carries fractions of a notch, as trackpads and smooth wheels send them.
      float notches = event.wheel.preciseY;
      // With flipped ("natural") scrolling SDL reports the opposite sign, so it is turned back: a
      // flipped 1.5 becomes -1.5.
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      // A purely sideways scroll has no vertical part and ends here.
      if (notches == 0) return std::nullopt;
      WindowEvent out = Simple(Type::Wheel);
      // The wheel event carries the mouse position so that the receiver can tell what lies under
      // it.
      out.pointer = {Phase::Move, MousePixels(event.wheel.mouseX, event.wheel.mouseY, scale),
                     PointerEvent::kMousePointer};
      out.wheel = notches;
      return out;
    }
    case SDL_TEXTINPUT: {
      WindowEvent out = Simple(Type::TextInput);
      out.text = event.text.text;
      return out;
    }
    case SDL_TEXTEDITING: {
      WindowEvent out = Simple(Type::TextEditing);
      out.text = event.edit.text;
      out.editCursor = event.edit.start;
      return out;
    }
    // Auto-repeat is not filtered out, so a held Backspace gives a Key event per repeat. Printable
    // characters are not handled here; they arrive through SDL_TEXTINPUT.
    case SDL_KEYDOWN: {
      std::optional<EditKey> key;
      switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE:
          key = EditKey::Backspace;
          break;
        case SDLK_DELETE:
          key = EditKey::Delete;
          break;
        case SDLK_LEFT:
          key = EditKey::Left;
          break;
        case SDLK_RIGHT:
          key = EditKey::Right;
          break;
        case SDLK_HOME:
          key = EditKey::Home;
          break;
        case SDLK_END:
          key = EditKey::End;
          break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          key = EditKey::Return;
          break;
        case SDLK_ESCAPE:
        // SDLK_AC_BACK is Android's back button, which thus acts as Escape.
        case SDLK_AC_BACK:
          key = EditKey::Escape;
          break;
        default:
          return std::nullopt;
      }
      WindowEvent out = Simple(Type::Key);
      // `key` is set on each path that gets here, since the default case has already returned.
      out.key = *key;
      return out;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace engine
