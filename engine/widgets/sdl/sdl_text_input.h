#pragma once

namespace engine {

class WidgetSystem;

// Lets the widget system start and stop SDL's text input when a text field
// takes and leaves the keyboard (the on-screen keyboard on a phone, the IME
// on a desktop), and place the IME's candidate list at the field. SDL starts
// with text input on for desktops; this turns it off until a field asks.
void UseSdlTextInput(WidgetSystem& widgets);

}  // namespace engine
