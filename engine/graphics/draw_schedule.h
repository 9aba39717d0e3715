#pragma once

#include "engine/core/context.h"
#include "engine/core/frame_system.h"

namespace engine {

// Whether anything will draw the scene in this run: a window draws every
// frame, a headless run only the screenshots it was asked for (at its end or
// on a script's line), and a headless run without any draws nothing. What
// exists only to be drawn and is gathered over many frames (a ball's trail)
// gathers nothing when no draw is to come; what one draw needs is made by
// that draw (the interface's layout and looks).
class DrawSchedule : public Service {
 public:
  explicit DrawSchedule(Context& /*ctx*/) {}
  static DrawSchedule& Of(Context& ctx) { return ctx.GetService<DrawSchedule>(); }

  // Set by the app before the scene is made; read as things are made.
  bool drawsAhead = true;
};

}  // namespace engine
