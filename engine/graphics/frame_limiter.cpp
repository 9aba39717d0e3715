#include "engine/graphics/frame_limiter.h"

#include <algorithm>

namespace engine {

FrameLimiter::FrameLimiter(double framesPerSecond) : fps_(0), period_(0) {
  SetFramesPerSecond(framesPerSecond);
}

void FrameLimiter::SetFramesPerSecond(double framesPerSecond) {
  // A rate of 0 (or nonsense) means no limit.
  fps_ = framesPerSecond > 0 ? framesPerSecond : 0;
  period_ =
      fps_ > 0
          ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps_))
          : Clock::duration::zero();
}

double FrameLimiter::SecondsToWait(Clock::time_point now) const {
  if (period_ == Clock::duration::zero() || next_ <= now) return 0;
  return std::chrono::duration<double>(next_ - now).count();
}

// With a 10 ms period and next_ at 100, a call at 103 books 110, and a call at 125 books 135.
void FrameLimiter::MarkFrame(Clock::time_point now) {
  // On time: keep the steady beat. Late: start again from now.
  next_ = next_ + period_ > now ? next_ + period_ : now + period_;
  // A call ahead of the deadline may not book more than one period away: at 80 it gives 90, not
  // 110.
  if (next_ - now > period_) next_ = now + period_;
}

}  // namespace engine
