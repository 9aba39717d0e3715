/*
 * Checks how queued pointer events become state that holds for a frame. Push only queues an event;
 * advancing the world makes it count. After that, the down, up and event-list answers last for one
 * frame, while held and position stay until another event changes them. One pointer is followed at
 * a time, told apart by its id, so the tests push, run a frame and then read, in that order.
 */
#include "engine/graphics/pointer_input.h"

#include <gtest/gtest.h>

#include "tests/support/test_context.h"

namespace {

using engine::PointerEvent;
using engine::PointerInput;
using Phase = engine::PointerEvent::Phase;

class PointerInputTest : public ::testing::Test {
 protected:
  PointerInput& input() { return world.ctx.GetService<PointerInput>(); }
  void Push(Phase phase, float x, float y, std::int64_t id = PointerEvent::kMousePointer) {
    input().Push({phase, {x, y}, id});
  }
  void Frame() { world.Advance(0.02); }

  testing_support::TestWorld world;
};

TEST_F(PointerInputTest, PressIsDownForOneFrameHeldUntilReleaseThenUpForOneFrame) {
  Push(Phase::Down, 100, 200);
  Frame();
  EXPECT_TRUE(input().WentDown());
  EXPECT_TRUE(input().IsHeld());
  EXPECT_FALSE(input().WentUp());
  EXPECT_EQ(input().Position(), (engine::Vec2{100, 200}));

  for (int i = 0; i < 3; ++i) {
    Frame();
    EXPECT_FALSE(input().WentDown()) << "frame " << i;
    EXPECT_TRUE(input().IsHeld()) << "frame " << i;
  }

  Push(Phase::Move, 120, 210);
  Push(Phase::Up, 130, 220);
  Frame();
  EXPECT_TRUE(input().WentUp());
  EXPECT_FALSE(input().IsHeld());
  EXPECT_EQ(input().Position(), (engine::Vec2{130, 220}));
  // The press position keeps the place of the Down through the idle frames and the move, while
  // Position follows the last event of the frame.
  EXPECT_EQ(input().PressPosition(), (engine::Vec2{100, 200}));
  EXPECT_EQ(input().FrameEvents().size(), 2u);

  Frame();
  EXPECT_FALSE(input().WentUp());
  EXPECT_TRUE(input().FrameEvents().empty());
}

TEST_F(PointerInputTest, TapBetweenTwoFramesIsNotLost) {
  Push(Phase::Down, 10, 10);
  Push(Phase::Up, 10, 10);
  Frame();
  EXPECT_TRUE(input().WentDown());
  EXPECT_TRUE(input().WentUp());
  // Both edges are reported in the same frame, but held tells the state after the last event, so
  // it is already false.
  EXPECT_FALSE(input().IsHeld());
}

TEST_F(PointerInputTest, EventsWaitForTheNextFrame) {
  Push(Phase::Down, 10, 10);
  EXPECT_FALSE(input().WentDown()) << "nothing changes between frames";
  Frame();
  EXPECT_TRUE(input().WentDown());
}

TEST_F(PointerInputTest, FollowsTheFirstFingerAndIgnoresOthersMeanwhile) {
  Push(Phase::Down, 10, 10, 1);
  Push(Phase::Down, 500, 500, 2);
  Push(Phase::Move, 520, 520, 2);
  Push(Phase::Move, 15, 12, 1);
  Frame();
  EXPECT_EQ(input().Position(), (engine::Vec2{15, 12}));
  // Four events were pushed; the two of pointer 2 are left out, which leaves the Down and Move of
  // pointer 1.
  EXPECT_EQ(input().FrameEvents().size(), 2u);

  Push(Phase::Up, 520, 520, 2);
  Frame();
  EXPECT_TRUE(input().IsHeld()) << "the other finger's release is not ours";
  EXPECT_FALSE(input().WentUp());

  Push(Phase::Up, 15, 12, 1);
  // The order matters: before the Up of pointer 1, this Down would be ignored like the one in the
  // first frame.
  Push(Phase::Down, 300, 300, 2);
  Frame();
  EXPECT_TRUE(input().WentUp());
  EXPECT_TRUE(input().WentDown()) << "once free, the next finger is followed";
  EXPECT_TRUE(input().IsHeld());
  EXPECT_EQ(input().PressPosition(), (engine::Vec2{300, 300}));
}

TEST_F(PointerInputTest, HoverMovesUpdateThePositionWithoutPressing) {
  Push(Phase::Move, 40, 50);
  Frame();
  EXPECT_EQ(input().Position(), (engine::Vec2{40, 50}));
  EXPECT_FALSE(input().IsHeld());
  EXPECT_FALSE(input().WentDown());

  Push(Phase::Up, 40, 50);  // a release with no press (pressed outside the window)
  Frame();
  EXPECT_FALSE(input().WentUp());
}

}  // namespace
