#include <thread>

#include "engine/graphics/frame_limiter.h"

namespace engine {

// The desktop's loop is its own: it sleeps out the rest of the frame.
void FrameLimiter::Wait() {
  if (SecondsToWait(Clock::now()) > 0) std::this_thread::sleep_until(next_);
  MarkFrame(Clock::now());
}

}  // namespace engine
