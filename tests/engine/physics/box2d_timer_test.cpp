#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Box2D's timers are the program's own, which read no clock: a step pays for
// none of the profile figures that nobody reads. Box2D's own timer would read
// the 3 ms slept.
TEST(Box2DTimer, ReadsNoClock) {
  b2Timer timer;
  std::this_thread::sleep_for(std::chrono::milliseconds(3));
  EXPECT_EQ(timer.GetMilliseconds(), 0.0f);
  timer.Reset();
  std::this_thread::sleep_for(std::chrono::milliseconds(3));
  EXPECT_EQ(timer.GetMilliseconds(), 0.0f);
}

}  // namespace
