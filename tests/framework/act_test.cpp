/*
 * Checks the rules of playable steps: single animations, and lists that run their children one
 * after another or all together. BeginPlay starts a step through its delay, Play starts it
 * directly, and a finished play reports once through the finish callback, while Stop and Release
 * end it without a report. Time moves only when a test advances the world, so expected positions
 * follow from the seconds added up so far. An instant step isolates the bookkeeping, and real
 * moves of three nodes show which child is running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "framework/act_parallel.h"
#include "framework/act_serial.h"
#include "framework/ui_act.h"
#include "tests/support/test_context.h"

namespace pellmire {
namespace {

using engine::Vec3;

// Counts the completions a step reports.
struct FinishCounter {
  int count = 0;
  // Starts at -1, a time the clock does not show, so a callback that never ran cannot pass for one
  // that ran at time zero.
  double lastAt = -1;
  Act::OnFinishCallBack CallBack(engine::Context& ctx) {
    // The returned function holds a pointer to this counter and a reference to the context, so
    // both must outlive the last report the step can make.
    return [this, &ctx](Act*) {
      ++count;
      lastAt = ctx.Time().Now();
    };
  }
};

// A step that finishes as soon as it plays: list rules without animations.
class InstantAct : public Act {
 public:
  // Finishing inside Play means the step is already done when Play returns, and a callback has run
  // by then. The base Play must come first, because it opens the play that Finish then closes.
  void Play() override {
    Act::Play();
    ++plays;
    Finish();
  }
  void Stop() override {
    Act::Stop();
    ++stops;
  }
  // Counts calls of the override, not effective releases: a second call still raises the number,
  // although the base part has nothing left to do.
  void Release() override {
    Act::Release();
    ++releases;
  }
  int plays = 0;
  int stops = 0;
  int releases = 0;
};

class ActTest : public ::testing::Test {
 protected:
  engine::Node& MakeTarget(const char* name) { return world.ctx.CurrentScene().CreateNode(name); }
  // Moves x from 0 to 10, so with the default easing a move that is half done reads 5. The target
  // is passed by reference and must be a live node when the step is made.
  std::shared_ptr<UIActPosition> Move(engine::Node& target, float duration) {
    return std::make_shared<UIActPosition>(target, Vec3{0, 0, 0}, Vec3{10, 0, 0}, duration);
  }
  // The leaf steps of the sequence tests: three targets moved over 1, 2 and 1 s.
  std::vector<ActList::ActPtr> ThreeMoves() {
    return {Move(first, 1), Move(second, 2), Move(third, 1)};
  }

  // Must stay above the three nodes: members are initialised in declaration order, and MakeTarget
  // creates the nodes in this world's current scene.
  testing_support::TestWorld world;
  engine::Node& first = MakeTarget("First");
  engine::Node& second = MakeTarget("Second");
  engine::Node& third = MakeTarget("Third");
};

TEST_F(ActTest, SerialListReportsOnceAfterItsChildrenRanOneAfterAnother) {
  ActSerial serial;
  serial.AddChildAct(ThreeMoves());
  FinishCounter done;
  serial.SetFinishCallBack(done.CallBack(world.ctx));
  serial.BeginPlay();

  world.Advance(0.5);
  EXPECT_GT(first.localPosition.x, 0.0f);
  EXPECT_EQ(second.localPosition.x, 0.0f) << "the second waits for the first";
  // At 1.5 s the first move has ended exactly on its target, and the second is half a second into
  // its two.
  world.Advance(1.0);
  EXPECT_EQ(first.localPosition.x, 10.0f);
  EXPECT_GT(second.localPosition.x, 0.0f);
  EXPECT_EQ(third.localPosition.x, 0.0f);
  world.Advance(2.4);  // 3.9 s
  EXPECT_EQ(done.count, 0);
  world.Advance(0.2);  // 4.1 s
  EXPECT_EQ(done.count, 1);
  // The serial total is 1 + 2 + 1 = 4 s. The tolerance covers the frames by which a step may start
  // or end late, since steps advance only on frames.
  EXPECT_NEAR(done.lastAt, 4.0, 0.1);
  EXPECT_FALSE(serial.IsPlaying());
  // The extra five seconds would expose a second report from a child or from the list itself.
  world.Advance(5.0);
  EXPECT_EQ(done.count, 1);
}

TEST_F(ActTest, ParallelListReportsOnceAfterItsLongestChild) {
  ActParallel parallel;
  parallel.AddChildAct(ThreeMoves());
  FinishCounter done;
  parallel.SetFinishCallBack(done.CallBack(world.ctx));
  parallel.BeginPlay();

  world.Advance(0.5);
  EXPECT_GT(first.localPosition.x, 0.0f);
  EXPECT_GT(second.localPosition.x, 0.0f);
  EXPECT_GT(third.localPosition.x, 0.0f);
  world.Advance(1.4);  // 1.9 s: the short ones are done
  // The two one-second moves are counted as finished, yet the list stays silent until the third
  // child, the two-second one, brings the count to three.
  EXPECT_EQ(parallel.FinishedChildCount(), 2u);
  EXPECT_EQ(done.count, 0);
  world.Advance(0.2);
  EXPECT_EQ(done.count, 1);
  EXPECT_NEAR(done.lastAt, 2.0, 0.1);
  world.Advance(3.0);
  EXPECT_EQ(done.count, 1);
}

TEST_F(ActTest, EmptyListsFinishAtOnceAndMayPlayAgain) {
  ActSerial serial;
  ActParallel parallel;
  // Both list types go through the same base pointer, so one body checks that they share the rule.
  for (ActList* list : std::initializer_list<ActList*>{&serial, &parallel}) {
    FinishCounter done;
    list->SetFinishCallBack(done.CallBack(world.ctx));
    // With no child to wait for, the list finishes inside Play. It must also leave the playing
    // state there, or the second Play would be ignored and the count would stay at 1.
    list->Play();
    EXPECT_EQ(done.count, 1);
    EXPECT_FALSE(list->IsPlaying());
    list->Play();
    EXPECT_EQ(done.count, 2);
  }
}

TEST_F(ActTest, ChildrenCannotBeAddedOrRemovedWhileTheListPlays) {
  auto running = Move(first, 1);
  auto late = std::make_shared<InstantAct>();
  ActSerial serial;
  ActParallel parallel;
  for (ActList* list : std::initializer_list<ActList*>{&serial, &parallel}) {
    ASSERT_TRUE(list->AddChildAct(running));
    list->Play();
    ASSERT_TRUE(list->IsPlaying());
    EXPECT_FALSE(list->AddChildAct(late));
    EXPECT_FALSE(list->RemoveChildAct(running));
    EXPECT_EQ(list->ChildActs().size(), 1u);
    // Stopping unlocks the list. The removal that follows also frees the shared step, so that the
    // next list in the loop can take it from a clean start.
    list->Stop();
    EXPECT_TRUE(list->RemoveChildAct(running));
  }
}

TEST_F(ActTest, AddChildActRefusesMissingStepsAndIgnoresRepeats) {
  ActSerial serial;
  auto step = std::make_shared<InstantAct>();
  // A null pointer is refused with a false result and not stored, as is a step that is already in
  // the list. The list size afterwards confirms that only one entry was kept.
  EXPECT_FALSE(serial.AddChildAct(ActList::ActPtr{}));
  EXPECT_TRUE(serial.AddChildAct(step));
  EXPECT_FALSE(serial.AddChildAct(step));
  EXPECT_EQ(serial.ChildActs().size(), 1u);
}

TEST_F(ActTest, StopOnARunningSerialListStopsTheRestWithoutReporting) {
  ActSerial serial;
  auto moves = ThreeMoves();
  serial.AddChildAct(moves);
  FinishCounter done;
  serial.SetFinishCallBack(done.CallBack(world.ctx));
  serial.BeginPlay();
  world.Advance(1.5);  // the second move runs
  // At 1.5 s the second move is about a quarter done. Its position is saved so that movement after
  // the stop would show as a difference.
  const float held = second.localPosition.x;
  ASSERT_GT(held, 0.0f);
  serial.Stop();
  world.Advance(5.0);
  EXPECT_EQ(second.localPosition.x, held) << "the running step is disabled";
  EXPECT_EQ(third.localPosition.x, 0.0f) << "later steps never start";
  EXPECT_EQ(done.count, 0);
  EXPECT_FALSE(serial.IsPlaying());
  // Stopping moves the index past the last child: with three children at 0 to 2, it ends at 3, so
  // no child is left to start.
  EXPECT_EQ(serial.CurIndex(), 3);
}

TEST_F(ActTest, StopOnAParallelListStopsUnfinishedChildrenWithoutReporting) {
  ActParallel parallel;
  parallel.AddChildAct(ThreeMoves());
  FinishCounter done;
  parallel.SetFinishCallBack(done.CallBack(world.ctx));
  parallel.BeginPlay();
  world.Advance(1.5);
  const float held = second.localPosition.x;
  parallel.Stop();
  // Stopping counts the unfinished two-second child as finished too, which takes the count from 2
  // to 3. The full count does not trigger a report here, unlike in a normal run.
  EXPECT_EQ(parallel.FinishedChildCount(), 3u);
  world.Advance(2.0);
  EXPECT_EQ(second.localPosition.x, held);
  EXPECT_EQ(done.count, 0);
}

TEST_F(ActTest, StopBeforeTheDelayRunsOutCancelsTheStart) {
  auto step = std::make_shared<InstantAct>();
  step->SetDely(1.0f);
  step->BeginPlay();
  EXPECT_TRUE(step->IsStartPending());
  world.Advance(0.5);
  step->Stop();
  EXPECT_FALSE(step->IsStartPending());
  world.Advance(1.0);
  // A full 1.5 s has passed against a delay of 1 s, so a start that was still scheduled would have
  // played by now.
  EXPECT_EQ(step->plays, 0);
}

TEST_F(ActTest, ADelayedStepStartsItsAnimationAfterTheDelay) {
  auto step = Move(first, 1);
  step->SetDely(0.5f);
  step->BeginPlay();
  // The delay is 0.5 s, so nothing has moved at 0.48 s and the move is under way at 0.52 s. At 1.0
  // s it has run for 0.5 of its 1 s, which puts x at 5. The start is thus timed from the end of
  // the delay, not from the frame that noticed it.
  world.Advance(0.48);
  EXPECT_EQ(first.localPosition.x, 0.0f);
  world.Advance(0.04);
  EXPECT_GT(first.localPosition.x, 0.0f);
  world.Advance(0.48);  // 1.0 s: half of the move
  EXPECT_FLOAT_EQ(first.localPosition.x, 5.0f);
}

TEST_F(ActTest, ZeroDelayStartsAtTheNextPassOfDueCalls) {
  auto step = std::make_shared<InstantAct>();
  step->BeginPlay();
  // Even without a delay, BeginPlay only schedules the start, so code after it still runs before
  // the step plays. Call Play for an immediate start.
  EXPECT_EQ(step->plays, 0);
  world.Advance(0.02);
  EXPECT_EQ(step->plays, 1);
}

TEST_F(ActTest, FinishReportsOncePerPlay) {
  InstantAct step;
  FinishCounter done;
  step.SetFinishCallBack(done.CallBack(world.ctx));
  step.Play();
  // Play has already finished the step, so this call finds no open play and must not report. The
  // next Play opens a new one and brings the count to 2.
  step.Finish();
  EXPECT_EQ(done.count, 1);
  step.Play();
  EXPECT_EQ(done.count, 2);
}

TEST_F(ActTest, ReleaseDropsTheCallbackAndTheDelayOnce) {
  InstantAct step;
  FinishCounter done;
  step.SetFinishCallBack(done.CallBack(world.ctx));
  step.SetDely(2.0f);
  step.BeginPlay();
  step.Release();
  EXPECT_TRUE(step.IsReleased());
  EXPECT_EQ(step.DelayTime(), 0.0f);
  EXPECT_FALSE(step.IsStartPending());
  step.Release();
  EXPECT_EQ(step.releases, 2) << "the override runs; the base part only once";
  world.Advance(3.0);
  // A released step can still be played without harm, but its finish has nobody left to tell.
  step.Play();
  EXPECT_EQ(done.count, 0) << "no callback any more";
}

TEST_F(ActTest, ReleasingAListReleasesAndDropsItsChildren) {
  auto a = std::make_shared<InstantAct>();
  auto b = std::make_shared<InstantAct>();
  ActSerial serial;
  ActParallel parallel;
  // Both lists share the same two steps. Releasing the first list releases them, so the second
  // list then meets steps that are already released and must cope with that.
  serial.AddChildAct({a, b});
  parallel.AddChildAct({a, b});
  serial.Release();
  EXPECT_TRUE(serial.ChildActs().empty());
  EXPECT_TRUE(a->IsReleased());
  EXPECT_TRUE(b->IsReleased());
  parallel.Release();
  EXPECT_TRUE(parallel.ChildActs().empty());
  EXPECT_EQ(parallel.FinishedChildCount(), 0u);
}

TEST_F(ActTest, ASequenceOfParallelGroupsNests) {
  auto groupA = std::make_shared<ActParallel>();
  groupA->AddChildAct({Move(first, 1), Move(second, 1)});
  auto groupB = std::make_shared<ActParallel>();
  groupB->AddChildAct(Move(third, 1));
  ActSerial sequence;
  sequence.AddChildAct({groupA, groupB});
  FinishCounter done;
  sequence.SetFinishCallBack(done.CallBack(world.ctx));
  sequence.BeginPlay();
  world.Advance(0.5);
  EXPECT_GT(first.localPosition.x, 0.0f);
  EXPECT_GT(second.localPosition.x, 0.0f);
  EXPECT_EQ(third.localPosition.x, 0.0f);
  world.Advance(1.0);
  EXPECT_GT(third.localPosition.x, 0.0f);
  // The groups take one second each, so the sequence ends near 2.0 s. The clock now stands at 2.2
  // s, which leaves room for the frames lost between groups.
  world.Advance(0.7);
  EXPECT_EQ(done.count, 1);
}

TEST_F(ActTest, AParallelListPlayedAgainReportsAgain) {
  ActParallel parallel;
  parallel.AddChildAct({Move(first, 0.5f), Move(second, 0.5f)});
  FinishCounter done;
  parallel.SetFinishCallBack(done.CallBack(world.ctx));
  parallel.BeginPlay();
  world.Advance(1.0);
  ASSERT_EQ(done.count, 1);
  // A second run has to start its count of finished children from zero. A count left at 2 would
  // upset the comparison that decides when the list is done.
  parallel.BeginPlay();
  world.Advance(1.0);
  EXPECT_EQ(done.count, 2);
}

TEST_F(ActTest, APlayingListIgnoresAnotherPlay) {
  auto step = Move(first, 1);
  ActSerial serial;
  serial.AddChildAct(step);
  FinishCounter done;
  serial.SetFinishCallBack(done.CallBack(world.ctx));
  serial.Play();
  world.Advance(0.5);
  // If this call restarted the move, it would end at about 1.5 s and the count would still be 0 at
  // 1.1 s. A count of 1 shows that the first run went on undisturbed.
  serial.Play();
  world.Advance(0.6);
  EXPECT_EQ(done.count, 1);
}

TEST_F(ActTest, LeafStepsUseTheirEasingAndWriteScaleAndColour) {
  auto eased = Move(first, 1);
  eased->SetEaseType(engine::Ease::InQuad);
  auto scale = std::make_shared<UIActScale>(second, 1.0f, 3.0f, 1.0f);
  engine::Color tint;
  auto colour =
      std::make_shared<UIActColor>(third, engine::Color{0, 0, 0, 0}, engine::Color{1, 1, 1, 1},
                                   1.0f, [&tint](const engine::Color& c) { tint = c; });
  eased->Play();
  scale->Play();
  colour->Play();
  world.Advance(0.5);
  // InQuad squares the progress: half the time gives 0.5 * 0.5 = 0.25, and a quarter of 10 is 2.5.
  // Without easing x would be 5.
  EXPECT_FLOAT_EQ(first.localPosition.x, 2.5f);
  // Scale takes single numbers and applies them to all three axes: halfway from 1 to 3 is 2.
  EXPECT_EQ(second.localScale, (Vec3{2, 2, 2}));
  EXPECT_EQ(tint, (engine::Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST_F(ActTest, ALoopingLeafKeepsGoingAndNeverReports) {
  auto step = Move(first, 1);
  step->SetLoopStyle(engine::LoopStyle::PingPong);
  FinishCounter done;
  step->SetFinishCallBack(done.CallBack(world.ctx));
  step->Play();
  world.Advance(1.5);
  // After one second the move turns back, so at 1.5 s it is halfway home, again at 5.
  EXPECT_FLOAT_EQ(first.localPosition.x, 5.0f);
  world.Advance(10.0);
  EXPECT_EQ(done.count, 0);
}

TEST_F(ActTest, ALeafWhoseTargetIsDestroyedForgetsItWithoutTouchingIt) {
  engine::Node& doomed = MakeTarget("Doomed");
  auto step = Move(doomed, 1);
  FinishCounter done;
  step->SetFinishCallBack(done.CallBack(world.ctx));
  step->Play();
  world.Advance(0.2);
  doomed.Destroy();
  world.Advance(0.02);
  // The step drops its pointer once the world has advanced past the destruction. Later frames then
  // have no node to write to, and the interrupted play ends without a report.
  EXPECT_EQ(step->Target(), nullptr);
  world.Advance(2.0);  // a write now would touch freed memory
  EXPECT_EQ(done.count, 0);
  step->Play();
  EXPECT_EQ(done.count, 1) << "nothing left to move: it finishes at once";
}

TEST_F(ActTest, AReleasedLeafHasNoTarget) {
  auto step = Move(first, 1);
  step->Play();
  world.Advance(0.5);
  step->Release();
  // Release clears the target although the node itself lives on, so the position saved below must
  // stay as it is.
  EXPECT_EQ(step->Target(), nullptr);
  const float held = first.localPosition.x;
  world.Advance(1.0);
  EXPECT_EQ(first.localPosition.x, held);
}

}  // namespace
}  // namespace pellmire
