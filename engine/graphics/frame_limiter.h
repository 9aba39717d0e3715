#pragma once

#include <chrono>

#include "engine/core/frame_system.h"

namespace engine {

// Keeps a loop at no more than a target rate by sleeping out the rest of each
// frame, so that a game without vsync does not spin a core. A frame that ran
// late does not make the next ones short: the schedule restarts from now.
class FrameLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FrameLimiter(double framesPerSecond = 60);

  double FramesPerSecond() const { return fps_; }
  void SetFramesPerSecond(double framesPerSecond);

  // Seconds to wait at `now` for the next frame to be due; 0 when it is.
  double SecondsToWait(Clock::time_point now) const;
  // Sleeps until the next frame is due, then books the one after it.
  void Wait();
  // Books the next frame from `now` (what Wait does after sleeping).
  void MarkFrame(Clock::time_point now);

 private:
  double fps_;
  Clock::duration period_;
  Clock::time_point next_{};
};

}  // namespace engine

namespace engine {

class Context;

// The frame rate the game asks for; 0 leaves the window's loop at its own.
class TargetFrameRate : public Service {
 public:
  explicit TargetFrameRate(Context& /*ctx*/) {}
  double framesPerSecond = 0;
};

}  // namespace engine
