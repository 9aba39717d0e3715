/*
 * Checks delayed calls, first on a bare scheduler and then through a context whose frames move the
 * clock. On the bare one the test supplies the time: Invoke takes the owner, the current time and
 * the delay, and RunDue runs what is due by the time it is given. Through the context the same
 * calls are driven by Frame and Advance, which shows how due times fall on whole frames and where
 * end-of-frame calls come in. Callbacks note their runs in local variables captured by reference.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/scheduler.h"
#include "tests/support/test_context.h"

namespace core_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(Scheduler, RunsCallsInDueTimeOrderThenInTheOrderTheyWereScheduled) {
  engine::Scheduler calls;
  std::vector<std::string> order;
  // The returned call holds its own copy of what, because the parameter is gone once note returns,
  // while order is shared by reference.
  const auto note = [&](std::string what) { return [&order, what] { order.push_back(what); }; };
  calls.Invoke(nullptr, 0, 0.3, note("c"));
  calls.Invoke(nullptr, 0, 0.1, note("a1"));
  calls.Invoke(nullptr, 0, 0.2, note("b1"));
  // 0.1 + 0.1 equals 0.2 exactly in double, so this ties with b1 and only the scheduling order
  // separates them.
  calls.Invoke(nullptr, 0.1, 0.1, note("b2"));  // scheduled later for the same moment
  calls.Invoke(nullptr, 0, 0.1, note("a2"));
  calls.Invoke(nullptr, 0, 5.0, note("later"));

  calls.RunDue(0.05);
  EXPECT_THAT(order, IsEmpty()) << "nothing is due yet";
  calls.RunDue(1.0);
  EXPECT_THAT(order, ElementsAre("a1", "a2", "b1", "b2", "c"));
  EXPECT_EQ(calls.PendingCount(), 1u);
}

TEST(Scheduler, NegativeOrZeroDelayRunsOnTheNextPass) {
  engine::Scheduler calls;
  int ran = 0;
  // Taken literally, a delay of -1 from 2.0 would be due at 1.0, and the pass at 1.9 would run it.
  // It counts as zero instead.
  calls.Invoke(nullptr, 2.0, -1.0, [&] { ++ran; });
  calls.Invoke(nullptr, 2.0, 0.0, [&] { ++ran; });
  // NaN compares false with every number, so a due time made from it could never be reached or
  // sorted. It too counts as no delay.
  calls.Invoke(nullptr, 2.0, std::numeric_limits<double>::quiet_NaN(), [&] { ++ran; });
  calls.RunDue(1.9);
  EXPECT_EQ(ran, 0) << "never earlier than the moment they were scheduled";
  calls.RunDue(2.0);
  EXPECT_EQ(ran, 3);
}

TEST(Scheduler, HugeDelayStaysPending) {
  engine::Scheduler calls;
  int ran = 0;
  // Such a due time fits no integer type, so turning it into a tick count would be undefined. The
  // call simply stays beyond any time reached.
  const auto handle =
      calls.Invoke(nullptr, 0, std::numeric_limits<double>::infinity(), [&] { ++ran; });
  calls.Invoke(nullptr, 0, 1e300, [&] { ++ran; });
  calls.RunDue(1e9);
  EXPECT_EQ(ran, 0);
  EXPECT_TRUE(calls.IsPending(handle));
}

TEST(Scheduler, CancelByHandleDropsOnlyThatCall) {
  engine::Scheduler calls;
  std::vector<int> ran;
  // Both calls share owner and due time, so the handle is all that tells them apart.
  const auto first = calls.Invoke(nullptr, 0, 1, [&] { ran.push_back(1); });
  const auto second = calls.Invoke(nullptr, 0, 1, [&] { ran.push_back(2); });
  EXPECT_TRUE(calls.IsPending(first));
  EXPECT_TRUE(calls.Cancel(first));
  EXPECT_FALSE(calls.IsPending(first));
  EXPECT_FALSE(calls.Cancel(first)) << "a second cancel finds nothing";
  EXPECT_FALSE(calls.Cancel(engine::kNoInvoke));
  calls.RunDue(1);
  EXPECT_THAT(ran, ElementsAre(2));
  EXPECT_FALSE(calls.Cancel(second)) << "a call that ran cannot be cancelled";
}

TEST(Scheduler, CancelAllDropsEveryCallOfOneOwner) {
  engine::Scheduler calls;
  // Both owners hold the same value on purpose: a call belongs to an address, not to what is
  // stored there.
  const int ownerA = 0;
  const int ownerB = 0;
  std::vector<std::string> ran;
  calls.Invoke(&ownerA, 0, 1, [&] { ran.push_back("a1"); });
  calls.Invoke(&ownerB, 0, 1, [&] { ran.push_back("b"); });
  calls.Invoke(&ownerA, 0, 2, [&] { ran.push_back("a2"); });
  calls.Invoke(nullptr, 0, 2, [&] { ran.push_back("none"); });
  EXPECT_TRUE(calls.HasPending(&ownerA));
  // The result is the number of calls dropped, here one due at 1 and one due at 2. Calls of other
  // owners and those without an owner stay.
  EXPECT_EQ(calls.CancelAll(&ownerA), 2);
  EXPECT_FALSE(calls.HasPending(&ownerA));
  EXPECT_EQ(calls.CancelAll(&ownerA), 0);
  calls.RunDue(3);
  EXPECT_THAT(ran, ElementsAre("b", "none"));
}

TEST(Scheduler, ACallMayCancelACallDueInTheSamePass) {
  engine::Scheduler calls;
  std::vector<int> ran;
  // Captured by reference because the handle is assigned only after the first call is scheduled.
  // The callback reads it later, during RunDue.
  engine::InvokeHandle victim = engine::kNoInvoke;
  calls.Invoke(nullptr, 0, 1, [&] {
    ran.push_back(1);
    calls.Cancel(victim);
  });
  victim = calls.Invoke(nullptr, 0, 1, [&] { ran.push_back(2); });
  calls.Invoke(nullptr, 0, 1, [&] { ran.push_back(3); });
  // The pass has to notice a cancel made while it is running. Collecting the due calls up front
  // and running them unchecked would give 1, 2, 3.
  calls.RunDue(1);
  EXPECT_THAT(ran, ElementsAre(1, 3));
}

class SchedulerInWorld : public ::testing::Test {
 protected:
  testing_support::TestWorld world;
  engine::Context& ctx = world.ctx;
  void Frame() { ctx.Frame(engine::GameTime::kFixedStep); }
};

TEST_F(SchedulerInWorld, ZeroDelayReArmRunsOncePerFrame) {
  int runs = 0;
  // A std::function is needed because a lambda stored in an auto variable cannot name itself in
  // its own body.
  std::function<void()> rearm = [&] {
    ++runs;
    ctx.Invoke(nullptr, 0, rearm);
  };
  ctx.Invoke(nullptr, 0, rearm);
  for (int frame = 1; frame <= 10; ++frame) {
    Frame();
    EXPECT_EQ(runs, frame) << "a zero-delay chain never spins inside one frame";
  }
}

TEST_F(SchedulerInWorld, CallsScheduledByACallRunInTheirOwnTime) {
  std::vector<std::string> order;
  ctx.Invoke(nullptr, 0.1, [&] {
    order.push_back("first");
    ctx.Invoke(nullptr, 0.1, [&] { order.push_back("second"); });
    // Its due time is already reached when it is scheduled, yet it waits for the next frame
    // instead of joining the current pass.
    ctx.Invoke(nullptr, 0, [&] { order.push_back("next frame"); });
  });
  world.Advance(0.1);
  EXPECT_THAT(order, ElementsAre("first"));
  Frame();
  EXPECT_THAT(order, ElementsAre("first", "next frame"));
  // The second call is due at 0.1 + 0.1 = 0.2. The single frame above brought the clock to 0.12,
  // and these four bring it to 0.2.
  world.Advance(0.08);
  EXPECT_THAT(order, ElementsAre("first", "next frame", "second"));
}

TEST_F(SchedulerInWorld, CallRunsInTheFrameWhoseClockReachesItsDueTime) {
  struct Case {
    double delay;
    std::uint64_t frameIndex;  // of 0.02 s frames, counted from 0
  };
  // A delay of 0.1 is reached by the fifth frame, index 4. A delay of 0.05 falls between frames:
  // 0.04 is too early, so it runs at 0.06, index 2. Rounding in the summed clock must not push a
  // call one frame later.
  for (const Case c : {Case{0.02, 0}, Case{0.1, 4}, Case{0.3, 14}, Case{0.7, 34}, Case{0.05, 2}}) {
    testing_support::TestWorld fresh;
    std::uint64_t ranIn = 0;
    // For the 0.02 case ranIn would be right even if the call never ran, since 0 is expected. The
    // -1 left here then fails the check on the clock.
    double ranAt = -1;
    fresh.ctx.Invoke(nullptr, c.delay, [&] {
      ranIn = fresh.ctx.Time().FrameCount();
      ranAt = fresh.ctx.Time().Now();
    });
    fresh.Advance(1.0);
    EXPECT_EQ(ranIn, c.frameIndex) << "delay " << c.delay;
    EXPECT_GE(ranAt, c.delay);
  }
}

TEST_F(SchedulerInWorld, SelfReArmingTimersKeepTheirPeriodOverLongRuns) {
  // The game's timers are chains that re-arm from the clock when they fire.
  struct Case {
    double period;
    int expectedFires;  // in 100 s of 0.02 s frames
  };
  // The count is the whole periods in 100 s: 90 times 1.1 is 99, and the next would fall at 100.1.
  // Losing one frame on each fire would show clearly, as a 0.1 period would take six frames and
  // fire 833 times, not 1000.
  for (const Case c : {Case{0.02, 5000}, Case{0.1, 1000}, Case{0.3, 333}, Case{1.0, 100},
                       Case{1.1, 90}, Case{1.6, 62}, Case{2.0, 50}}) {
    testing_support::TestWorld fresh;
    int fires = 0;
    std::function<void()> tick = [&] {
      ++fires;
      fresh.ctx.Invoke(nullptr, c.period, tick);
    };
    fresh.ctx.Invoke(nullptr, c.period, tick);
    fresh.Advance(100.0);
    EXPECT_EQ(fires, c.expectedFires) << "period " << c.period;
  }
}

TEST_F(SchedulerInWorld, EndOfFrameCallsRunLastAndThoseTheyQueueWaitAFrame) {
  std::vector<std::string> order;
  // Queued before the zero-delay call below, yet it runs after it, because end-of-frame calls have
  // their own place in the frame.
  ctx.AtEndOfFrame([&] {
    order.push_back("end 1");
    // Added while the end-of-frame calls are running, so it must not join that same pass. A call
    // that queued itself again would otherwise never let the frame finish.
    ctx.AtEndOfFrame([&] { order.push_back("end 2"); });
  });
  ctx.Invoke(nullptr, 0, [&] { order.push_back("due"); });
  Frame();
  EXPECT_THAT(order, ElementsAre("due", "end 1"));
  Frame();
  EXPECT_THAT(order, ElementsAre("due", "end 1", "end 2"));
  Frame();
  EXPECT_EQ(order.size(), 3u) << "each end-of-frame call runs once";
}

}  // namespace
}  // namespace core_test
