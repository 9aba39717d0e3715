/*
 * Switches the screen saver off once and undoes it once, with kept_ making repeated calls
 * harmless.
 */
#include "engine/device/screen_awake.h"

#include <SDL.h>

#include "engine/core/context.h"

namespace engine {

ScreenAwake& ScreenAwake::Of(Context& ctx) { return ctx.GetService<ScreenAwake>(); }

void ScreenAwake::Keep() {
  if (kept_) return;
  kept_ = true;
  if (!display_) return;
  // Read before disabling; afterwards it would always say false.
  systemAllowedSleep_ = SDL_IsScreenSaverEnabled() == SDL_TRUE;
  SDL_DisableScreenSaver();
}

void ScreenAwake::Restore() {
  if (!kept_) return;
  kept_ = false;
  if (display_ && systemAllowedSleep_) SDL_EnableScreenSaver();
}

}  // namespace engine
