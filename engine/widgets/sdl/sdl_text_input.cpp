/*
 * Routes the widget system's text input hooks to SDL's start, stop and rectangle calls, after
 * first switching text input off.
 */
#include "engine/widgets/sdl/sdl_text_input.h"

#include <SDL2/SDL_keyboard.h>

#include <cmath>

#include "engine/widgets/widget_system.h"

namespace engine {

void UseSdlTextInput(WidgetSystem& widgets) {
  SDL_StopTextInput();
  widgets.textInputPlatform.start = [] { SDL_StartTextInput(); };
  widgets.textInputPlatform.stop = [] { SDL_StopTextInput(); };
  widgets.textInputPlatform.setRect = [](const Rect& screen) {
    // SDL takes whole pixels, so each value is rounded to the nearest rather than cut.
    SDL_Rect rect{static_cast<int>(std::lround(screen.x)), static_cast<int>(std::lround(screen.y)),
                  static_cast<int>(std::lround(screen.width)),
                  static_cast<int>(std::lround(screen.height))};
    SDL_SetTextInputRect(&rect);
  };
}

}  // namespace engine
