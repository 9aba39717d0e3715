#include "engine/graphics/frame_limiter.h"

#include <gtest/gtest.h>

namespace {

using engine::FrameLimiter;
using std::chrono::milliseconds;

TEST(FrameLimiter, WaitsOutTheRestOfTheFrame) {
  FrameLimiter limiter(50);  // 20 ms frames
  const FrameLimiter::Clock::time_point start{};
  const auto t0 = start + milliseconds(1000);
  EXPECT_EQ(limiter.SecondsToWait(t0), 0) << "the first frame is due at once";
  limiter.MarkFrame(t0);
  EXPECT_NEAR(limiter.SecondsToWait(t0 + milliseconds(5)), 0.015, 1e-9);
  EXPECT_EQ(limiter.SecondsToWait(t0 + milliseconds(20)), 0);
}

TEST(FrameLimiter, KeepsTheBeatWhenOnTimeAndRestartsAfterALateFrame) {
  FrameLimiter limiter(50);
  const auto t0 = FrameLimiter::Clock::time_point{} + milliseconds(1000);
  limiter.MarkFrame(t0);
  // Woke a little late for the frame due at 20 ms: the next is still due at 40 ms.
  limiter.MarkFrame(t0 + milliseconds(21));
  EXPECT_NEAR(limiter.SecondsToWait(t0 + milliseconds(30)), 0.010, 1e-9);
  // A long stall: no burst of catch-up frames, the next is a whole frame away.
  limiter.MarkFrame(t0 + milliseconds(500));
  EXPECT_NEAR(limiter.SecondsToWait(t0 + milliseconds(500)), 0.020, 1e-9);
}

TEST(FrameLimiter, ZeroRateMeansNoLimit) {
  FrameLimiter limiter(0);
  const auto t0 = FrameLimiter::Clock::time_point{} + milliseconds(1000);
  limiter.MarkFrame(t0);
  EXPECT_EQ(limiter.SecondsToWait(t0), 0);
  EXPECT_EQ(limiter.FramesPerSecond(), 0);
}

}  // namespace
