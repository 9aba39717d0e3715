/*
 * Drives tweens through a test world whose clock moves only when a test calls Advance, then checks
 * the values written, the completion callbacks and the number of live tweens. Most tests start a 0
 * to 10 tween over one second that writes into a Probe, so the expected value is ten times the
 * eased progress. The later ones tie tweens and watchers to nodes and components and check that
 * these end with their owner.
 */
#include "engine/tween/tween_service.h"

#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "tests/support/test_context.h"

namespace engine {
namespace {

// Records what a tween writes.
struct Probe {
  // Lies outside the 0 to 10 range of the tweens, so a probe that was never written can't pass for
  // one at its start value.
  float value = -1;
  int writes = 0;
  int completions = 0;

  // The returned function keeps a pointer to this probe, so the probe must stay in place and alive
  // for as long as the world is advanced.
  std::function<void(const float&)> Setter() {
    return [this](const float& v) {
      value = v;
      ++writes;
    };
  }
  std::function<void()> Done() {
    return [this] { ++completions; };
  }
};

class TweenTest : public ::testing::Test {
 protected:
  TweenService& Tweens() { return TweenService::Of(world.ctx); }

  // Replaces any onComplete in the options with the probe's counter; a test that needs its own
  // callback calls To directly. The null owner ties the tween to no object.
  TweenHandle Start(Probe& probe, float duration, TweenOptions options = {}) {
    options.onComplete = probe.Done();
    return Tweens().To<float>(nullptr, 0.0f, 10.0f, duration, probe.Setter(), std::move(options));
  }

  testing_support::TestWorld world;
};

TEST_F(TweenTest, ValueFollowsTheGameClockAndEndsExactlyAtItsDuration) {
  Probe probe;
  Start(probe, 1.0f);
  world.Advance(0.5);
  EXPECT_FLOAT_EQ(probe.value, 5.0f);
  EXPECT_EQ(probe.completions, 0);
  // Stops at 0.98 s, just short of the end, so that a tween finishing early is caught. The last
  // 0.02 s must then give exactly 10, not a rounded neighbour.
  world.Advance(0.48);
  EXPECT_FLOAT_EQ(probe.value, 9.8f);
  EXPECT_EQ(probe.completions, 0);
  world.Advance(0.02);
  EXPECT_EQ(probe.value, 10.0f);
  EXPECT_EQ(probe.completions, 1);
  const int writes = probe.writes;
  world.Advance(1.0);
  EXPECT_EQ(probe.writes, writes) << "a finished tween writes nothing more";
  EXPECT_EQ(probe.completions, 1);
  EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

// The delay comes on top of the duration: with 0.5 s and 1 s the tween ends at 1.5 s. The check at
// 1.48 s shows that the callback waits for both.
TEST_F(TweenTest, DelayHoldsTheTweenBackWithoutWritingTheStartValue) {
  Probe probe;
  TweenOptions options;
  options.delay = 0.5f;
  Start(probe, 1.0f, options);
  world.Advance(0.4);
  EXPECT_EQ(probe.writes, 0);
  world.Advance(0.6);  // 1.0 s: half way
  EXPECT_FLOAT_EQ(probe.value, 5.0f);
  world.Advance(0.48);
  EXPECT_EQ(probe.completions, 0);
  world.Advance(0.02);
  EXPECT_EQ(probe.completions, 1);
}

TEST_F(TweenTest, EasingShapesTheValueOnTheWay) {
  Probe probe;
  TweenOptions options;
  options.ease = Ease::InQuad;
  Start(probe, 1.0f, options);
  world.Advance(0.5);
  // Half the time squared is 0.25, and a quarter of the way from 0 to 10 is 2.5.
  EXPECT_FLOAT_EQ(probe.value, 2.5f);
  world.Advance(0.5);
  EXPECT_EQ(probe.value, 10.0f);
}

struct LoopCase {
  const char* name;
  LoopStyle style;
  int loops;
  // Seconds since the start. Each leg lasts one second, so the whole part counts finished legs and
  // the fraction is the progress in the current one.
  double at;
  float want;
  bool finished;
};

TEST_F(TweenTest, LoopStylesRepeatOrTurnBackForTheirCount) {
  // On ping-pong every second leg runs backwards: 1.3 is 0.3 into the second leg, so 10 - 3 = 7.
  // At 7.3 seven legs are done and the eighth runs backwards, again 7, while a restarting loop is
  // at 3.
  const LoopCase cases[] = {
      {"once ignores the count", LoopStyle::Once, 3, 1.0, 10, true},
      {"restart runs again from the start", LoopStyle::Loop, 2, 1.5, 5, false},
      {"restart ends at the end value", LoopStyle::Loop, 2, 2.0, 10, true},
      {"ping-pong comes back on the second leg", LoopStyle::PingPong, 2, 1.3, 7, false},
      {"two ping-pong legs end at the start", LoopStyle::PingPong, 2, 2.0, 0, true},
      {"three ping-pong legs end at the end", LoopStyle::PingPong, 3, 3.0, 10, true},
      {"forever keeps restarting", LoopStyle::Loop, kLoopForever, 7.3, 3, false},
      {"forever keeps turning", LoopStyle::PingPong, kLoopForever, 7.3, 7, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A world per case keeps its tweens and clock apart from the others', so ActiveCount speaks of
    // this case's tween alone. Start can't be used here because it works on the fixture's world.
    testing_support::TestWorld local;
    Probe probe;
    TweenOptions options;
    options.loop = c.style;
    options.loops = c.loops;
    options.onComplete = probe.Done();
    TweenService::Of(local.ctx).To<float>(nullptr, 0.0f, 10.0f, 1.0f, probe.Setter(),
                                          std::move(options));
    local.Advance(c.at);
    EXPECT_NEAR(probe.value, c.want, 1e-4f);
    EXPECT_EQ(probe.completions, c.finished ? 1 : 0);
    EXPECT_EQ(TweenService::Of(local.ctx).ActiveCount(), c.finished ? 0u : 1u);
  }
}

// With no duration, elapsed time over duration has no usable value, so the tween has to count as
// complete by itself.
TEST_F(TweenTest, ZeroDurationLandsOnTheEndValueInTheNextFrame) {
  Probe probe;
  Start(probe, 0.0f);
  world.Advance(0.02);
  EXPECT_EQ(probe.value, 10.0f);
  EXPECT_EQ(probe.completions, 1);
}

TEST_F(TweenTest, KillByHandleStopsTheTweenWithoutItsCallback) {
  Probe probe;
  const TweenHandle handle = Start(probe, 1.0f);
  world.Advance(0.5);
  EXPECT_TRUE(Tweens().Kill(handle));
  EXPECT_FALSE(Tweens().Kill(handle)) << "a killed tween is gone";
  EXPECT_FALSE(Tweens().IsActive(handle));
  world.Advance(1.0);
  // The value stays where the last frame left it, without a jump to the end or back to the start.
  EXPECT_FLOAT_EQ(probe.value, 5.0f);
  EXPECT_EQ(probe.completions, 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndRunsTheCallback) {
  Probe probe;
  const TweenHandle handle = Start(probe, 1.0f);
  world.Advance(0.3);
  EXPECT_TRUE(Tweens().Kill(handle, true));
  EXPECT_EQ(probe.value, 10.0f);
  EXPECT_EQ(probe.completions, 1);
  world.Advance(1.0);
  EXPECT_EQ(probe.completions, 1);
}

// Owners are passed as addresses, so two local ints are enough to tell them apart. Killing before
// the first Advance means the owner's probes must have no write at all.
TEST_F(TweenTest, KillAllStopsOnlyTheOwnersTweens) {
  int owner = 0;
  int other = 0;
  Probe a;
  Probe b;
  Probe c;
  Tweens().To<float>(&owner, 0.0f, 1.0f, 1.0f, a.Setter());
  Tweens().To<float>(&owner, 0.0f, 1.0f, 1.0f, b.Setter());
  Tweens().To<float>(&other, 0.0f, 1.0f, 1.0f, c.Setter());
  EXPECT_EQ(Tweens().KillAll(&owner), 2);
  world.Advance(0.5);
  EXPECT_EQ(a.writes, 0);
  EXPECT_EQ(b.writes, 0);
  EXPECT_FLOAT_EQ(c.value, 0.5f);
}

TEST_F(TweenTest, PauseHoldsTheValueAndResumeContinuesFromThere) {
  Probe probe;
  const TweenHandle handle = Start(probe, 1.0f);
  world.Advance(0.5);
  ASSERT_TRUE(Tweens().Pause(handle));
  // These two seconds must not count: 0.5 s before the pause plus 0.3 s after it gives 8, and the
  // full second is reached 0.2 s later.
  world.Advance(2.0);
  EXPECT_FLOAT_EQ(probe.value, 5.0f);
  EXPECT_TRUE(Tweens().IsPaused(handle));
  ASSERT_TRUE(Tweens().Resume(handle));
  world.Advance(0.3);
  EXPECT_FLOAT_EQ(probe.value, 8.0f);
  world.Advance(0.2);
  EXPECT_EQ(probe.completions, 1);
}

TEST_F(TweenTest, ATweenStartedFromACallbackRunsFromTheMomentItWasMade) {
  Probe second;
  Probe first;
  TweenOptions options;
  options.onComplete = [&] {
    ++first.completions;
    TweenOptions next;
    next.onComplete = second.Done();
    // This adds a tween while the service is in the middle of finishing another, so its
    // bookkeeping must cope with growing at that point.
    Tweens().To<float>(nullptr, 0.0f, 10.0f, 1.0f, second.Setter(), std::move(next));
  };
  Tweens().To<float>(nullptr, 0.0f, 10.0f, 1.0f, first.Setter(), std::move(options));
  // The first tween ends at 1.0 s inside this single call. The second must count from there and be
  // half way at 1.5 s, not start at the end of the call.
  world.Advance(1.5);
  EXPECT_EQ(first.completions, 1);
  EXPECT_FLOAT_EQ(second.value, 5.0f);
  world.Advance(0.5);
  EXPECT_EQ(second.completions, 1);
}

TEST_F(TweenTest, NodeTweensDrivePositionScaleAndColour) {
  Node& node = world.ctx.CurrentScene().CreateNode("Panel");
  Color tint;
  Tweens().MoveLocal(node, {0, 0, 0}, {4, 8, 0}, 1.0f);
  Tweens().ScaleLocal(node, {1, 1, 1}, {3, 3, 3}, 1.0f);
  Tweens().To<Color>(&node, Color{0, 0, 0, 0}, Color{1, 0.5f, 0, 1}, 1.0f,
                     [&tint](const Color& c) { tint = c; });
  // Half way gives numbers that binary floats hold exactly, which is why plain equality works
  // below.
  world.Advance(0.5);
  EXPECT_EQ(node.localPosition, (Vec3{2, 4, 0}));
  EXPECT_EQ(node.localScale, (Vec3{2, 2, 2}));
  EXPECT_EQ(tint, (Color{0.5f, 0.25f, 0, 0.5f}));
}

class Spinner : public Component {
 public:
  float angle = 0;
};

// Covers three kinds of tie below one destroyed node: a tween owned by the node, one owned by a
// component on its child, and a watcher on the child. Destroying the parent has to reach them all.
TEST_F(TweenTest, DestroyingTheOwnerStopsItsTweensWithoutTouchingIt) {
  Node& node = world.ctx.CurrentScene().CreateNode("Brick");
  Node& child = node.CreateChild("Label");
  Spinner& spinner = child.AddComponent<Spinner>();
  int completions = 0;
  TweenOptions options;
  options.onComplete = [&completions] { ++completions; };
  Tweens().MoveLocal(node, {0, 0, 0}, {1, 0, 0}, 1.0f, options);
  // The setter copies this bare pointer, which dangles once the child is gone; the tween must be
  // stopped before that.
  Spinner* target = &spinner;
  Tweens().To<float>(
      target, 0.0f, 90.0f, 1.0f, [target](const float& a) { target->angle = a; }, options);
  bool watched = false;
  // The second argument is the key under which the watcher is known, the one UnwatchOwner takes in
  // the next test.
  Tweens().WatchOwner(&child, &watched, [&watched] { watched = true; });
  world.Advance(0.2);
  EXPECT_GT(spinner.angle, 0.0f);
  node.Destroy();
  world.Advance(0.02);  // the node goes at the end of this frame
  EXPECT_TRUE(watched);
  EXPECT_EQ(Tweens().ActiveCount(), 0u);
  world.Advance(2.0);  // any write now would touch freed memory
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, UnwatchedOwnersReportNothing) {
  Node& node = world.ctx.CurrentScene().CreateNode("Target");
  int calls = 0;
  Tweens().WatchOwner(&node, &calls, [&calls] { ++calls; });
  Tweens().UnwatchOwner(&calls);
  node.Destroy();
  world.Advance(0.02);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace engine
