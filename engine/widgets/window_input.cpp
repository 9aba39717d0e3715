/*
 * Sorts one window event by type and passes it on within the same call. Nothing is stored here, so
 * the order of input is the order in which the caller forwards events. Typed text has two ways to
 * go: a lone lowercase letter becomes a shortcut while no widget is focused, and other text goes
 * to the widget system.
 */
#include "engine/widgets/window_input.h"

#include "engine/core/context.h"
#include "engine/graphics/pointer_input.h"
#include "engine/graphics/shortcut_keys.h"
#include "engine/graphics/window_event.h"
#include "engine/widgets/widget_system.h"

namespace engine {

void ForwardWindowEvent(Context& ctx, const WindowEvent& event) {
  using Type = WindowEvent::Type;
  switch (event.type) {
    case Type::Pointer:
      ctx.GetService<PointerInput>().Push(event.pointer);
      break;
    case Type::Wheel:
      WidgetSystem::Of(ctx).PushWheel(event.pointer.position, event.wheel);
      break;
    case Type::TextInput:
      // A letter typed while no text field has the keyboard is a tool's
      // shortcut (the screenshot key).
      if (WidgetSystem::Of(ctx).Focused() == nullptr && event.text.size() == 1 &&
          event.text[0] >= 'a' && event.text[0] <= 'z') {
        // The size test runs before text[0] is read, so empty text never gets this far.
        ShortcutKeys::Of(ctx).Press(event.text[0]);
        break;
      }
      // "A", "7" or "ab" lands here even with nothing focused, and so does "a" while a widget has
      // focus.
      WidgetSystem::Of(ctx).PushTextInput(event.text);
      break;
    case Type::TextEditing:
      WidgetSystem::Of(ctx).PushTextEditing(event.text, event.editCursor);
      break;
    case Type::Key:
      WidgetSystem::Of(ctx).PushKey(event.key);
      break;
    case Type::FocusGained:
      ctx.SendApplicationFocus(true);
      break;
    case Type::FocusLost:
      ctx.SendApplicationFocus(false);
      break;
    case Type::Paused:
      ctx.SendApplicationPause(true);
      break;
    case Type::Resumed:
      ctx.SendApplicationPause(false);
      break;
    case Type::Quit:
      ctx.SendApplicationQuit();
      break;
    case Type::Resized:
      break;
  }
}

}  // namespace engine
