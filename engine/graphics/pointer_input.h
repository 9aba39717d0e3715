#pragma once

#include <span>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/core/math.h"
#include "engine/graphics/pointer_event.h"

namespace engine {

class Context;

// The pointer as the game sees it in a frame. The window (or a test) pushes
// events as they come; at the start of each frame (the input hook) the queued
// events are taken in order. The game follows one finger: the first that goes
// down is followed until it comes up, and other fingers are ignored meanwhile.
//
// A press and release that both arrive between two frames still count: that
// frame reports WentDown and WentUp, and IsHeld is false.
class PointerInput : public Service {
 public:
  explicit PointerInput(Context& /*ctx*/) {}

  void Push(const PointerEvent& event) { queued_.push_back(event); }
  void PollInput() override;

  bool WentDown() const { return wentDown_; }  // pressed during this frame
  bool IsHeld() const { return held_; }        // down now
  bool WentUp() const { return wentUp_; }      // released during this frame
  // The last known position, in output pixels.
  Vec2 Position() const { return position_; }
  // Where the current (or last) press began.
  Vec2 PressPosition() const { return pressPosition_; }
  // The followed pointer's events taken this frame, in order.
  std::span<const PointerEvent> FrameEvents() const { return frameEvents_; }

 private:
  std::vector<PointerEvent> queued_;
  std::vector<PointerEvent> frameEvents_;
  bool wentDown_ = false;
  bool wentUp_ = false;
  bool held_ = false;
  std::int64_t followed_ = 0;
  Vec2 position_;
  Vec2 pressPosition_;
};

}  // namespace engine
