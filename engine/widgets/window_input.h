#pragma once

namespace engine {

class Context;
struct WindowEvent;

// Hands one window event to the engine: pointer steps to PointerInput; the
// wheel, typed text, IME compositions and editing keys to the widget
// system; focus, pause and quit to the context's components. Resizes are
// left to the app (its renderer and cameras follow the new size).
void ForwardWindowEvent(Context& ctx, const WindowEvent& event);

}  // namespace engine
