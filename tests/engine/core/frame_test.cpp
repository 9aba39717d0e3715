/*
 * Checks the order of the stages within a frame, the handling of services, and how frame time is
 * turned into fixed steps of 0.02 s. The order test lets a service, a component, a delayed call
 * and an end-of-frame call write into one log during a single frame. The step tests run frames of
 * various lengths and compare the step count and the clock, which must agree exactly and not just
 * nearly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "tests/engine/core/recorder.h"
#include "tests/support/test_context.h"

namespace core_test {
namespace {

using ::testing::ElementsAre;

TEST(Frame, RunsItsStagesInTheEngineOrder) {
  Log log;
  testing_support::TestWorld world;
  engine::Context& ctx = world.ctx;
  ctx.GetService<RecordingService>().Attach(log);
  engine::Node& node = ctx.CurrentScene().CreateNode("box");
  node.AddComponent<Recorder>(log, "c", /*asksForUpdates=*/true);
  ctx.Invoke(nullptr, 0, [&] { log.push_back("DueCall"); });
  ctx.AtEndOfFrame([&] { log.push_back("EndOfFrame"); });
  // Asking for destruction before the frame puts the teardown at the end of that same frame, so
  // one log shows every stage. The clear then drops what was logged during setup.
  node.Destroy();
  log.clear();

  ctx.Frame(0.05);  // owes two fixed steps
  EXPECT_THAT(log, ElementsAre("Input", "c.Start", "FixedStep", "FixedStep", "DueCall", "c.Update",
                               "c.LateUpdate", "Tween", "Draw", "EndOfFrame", "c.OnDisable",
                               "c.OnDestroy"));
}

TEST(Frame, ServicesAreMadeOnceAndFoundAfterwards) {
  testing_support::TestWorld world;
  EXPECT_EQ(world.ctx.FindService<RecordingService>(), nullptr);
  RecordingService& made = world.ctx.GetService<RecordingService>();
  EXPECT_EQ(&world.ctx.GetService<RecordingService>(), &made);
  EXPECT_EQ(world.ctx.FindService<RecordingService>(), &made);
}

// Makes another service from its input hook, as a lazily made backend would.
class LateService : public engine::Service {
 public:
  explicit LateService(engine::Context& /*ctx*/) {}
};
class MakerService : public engine::Service {
 public:
  explicit MakerService(engine::Context& ctx) : ctx_(ctx) {}
  // GetService makes the missing service in the middle of the frame's pass over the services, so
  // the list grows while it is being walked. A pass that held on to iterators would break if the
  // list had to move its storage.
  void PollInput() override { ctx_.GetService<LateService>(); }

 private:
  engine::Context& ctx_;
};
// Each value of N is a type of its own, and services are looked up by type, so each one adds
// another entry.
template <int N>
class FillerService : public engine::Service {
 public:
  explicit FillerService(engine::Context& /*ctx*/) {}
};

TEST(Frame, AServiceMadeDuringTheFrameJoinsSafely) {
  testing_support::TestWorld world;
  world.ctx.GetService<MakerService>();
  world.ctx.GetService<FillerService<1>>();
  world.ctx.GetService<FillerService<2>>();
  world.ctx.GetService<FillerService<3>>();  // fills the list to its capacity
  world.ctx.Frame(0.02);
  EXPECT_NE(world.ctx.FindService<LateService>(), nullptr);
}

TEST(FixedSteps, FiftyFramesOfAFiftiethAreFiftyStepsAndExactlyOneSecond) {
  testing_support::TestWorld world;
  for (int i = 0; i < 50; ++i)
    world.ctx.Frame(0.02);
  EXPECT_EQ(world.ctx.Time().FixedStepCount(), 50u);
  EXPECT_EQ(world.ctx.Time().FrameCount(), 50u);
  // The comparison is exact on purpose: 0.02 has no exact binary form, and adding it up fifty
  // times could end slightly off 1.0.
  EXPECT_EQ(world.ctx.Time().Now(), 1.0);
  EXPECT_FLOAT_EQ(world.ctx.Time().DeltaTime(), 0.02f);
}

TEST(FixedSteps, LongRunsDoNotDrift) {
  testing_support::TestWorld world;
  world.Advance(1000.0);
  EXPECT_EQ(world.ctx.Time().Now(), 1000.0);
  // 1000 s divided by steps of 0.02 s gives 50000; a single lost or extra step would show here.
  EXPECT_EQ(world.ctx.Time().FixedStepCount(), 50000u);
}

TEST(FixedSteps, EachFrameRunsTheStepsItOwes) {
  struct Case {
    double frame;
    std::vector<std::uint64_t> stepsPerFrame;
  };
  // Time too short for a step is carried over. With frames of 0.05 s the first runs 2 steps and
  // leaves 0.01; the second then has 0.06 and runs 3, after which nothing is left and the pattern
  // repeats. Frames of 0.01 s need two to make one step, and a frame of zero length owes none.
  const Case cases[] = {
      {0.05, {2, 3, 2, 3, 2, 3}},
      {0.01, {0, 1, 0, 1}},
      {0.03, {1, 2, 1, 2}},
      {0.1, {5, 5}},
      {0.0, {0, 0}},
  };
  for (const Case& c : cases) {
    // A fresh world for each case keeps leftover time from one frame length out of the next.
    testing_support::TestWorld world;
    std::vector<std::uint64_t> got;
    for (std::size_t i = 0; i < c.stepsPerFrame.size(); ++i) {
      const std::uint64_t before = world.ctx.Time().FixedStepCount();
      world.ctx.Frame(c.frame);
      got.push_back(world.ctx.Time().FixedStepCount() - before);
    }
    EXPECT_EQ(got, c.stepsPerFrame) << "frames of " << c.frame << " s";
  }
}

TEST(FixedSteps, ClockReadsTheDecimalTimeItReached) {
  testing_support::TestWorld world;
  for (int frame = 1; frame <= 500; ++frame) {
    world.ctx.Frame(0.02);
    // Dividing a whole number by 50 gives the double nearest to the decimal time, so the clock has
    // to match that and not a running sum. The assert stops at the first frame that differs.
    ASSERT_EQ(world.ctx.Time().Now(), frame / 50.0) << "after frame " << frame;
  }
}

}  // namespace
}  // namespace core_test
