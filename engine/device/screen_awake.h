#pragma once

#include "engine/core/frame_system.h"

namespace engine {

class Context;

// Keeps the display from sleeping while the game runs, and gives the
// system's own setting back at quit. Headless there is no display: only the
// wish is kept.
class ScreenAwake : public Service {
 public:
  explicit ScreenAwake(Context& /*ctx*/) {}
  static ScreenAwake& Of(Context& ctx);

  // In a window the display's sleep is really switched.
  void UseDisplay(bool display) { display_ = display; }
  void Keep();
  void Restore();
  bool Kept() const { return kept_; }

 private:
  bool display_ = false;
  bool kept_ = false;
  bool systemAllowedSleep_ = true;
};

}  // namespace engine
