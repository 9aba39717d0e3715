#pragma once

#include "engine/core/context.h"
#include "engine/core/frame_system.h"

namespace engine {

// The game asking to quit (the platform's "quit the application"). The
// runner that drives the frames ends at the next frame boundary and then
// quits the ordinary way, so the app's quit event runs and everything is saved.
class ApplicationQuit : public Service {
 public:
  explicit ApplicationQuit(Context& /*ctx*/) {}
  void Request() { requested_ = true; }
  bool Requested() const { return requested_; }

 private:
  bool requested_ = false;
};

inline bool QuitRequested(const Context& ctx) {
  const auto* quit = ctx.FindService<ApplicationQuit>();
  return quit != nullptr && quit->Requested();
}

}  // namespace engine
