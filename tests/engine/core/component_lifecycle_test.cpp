/*
 * Pins down which lifecycle calls a component receives, and in which order, as its node is
 * activated, deactivated and destroyed. Each test builds nodes with Recorder components that write
 * their name and call into one shared log, runs frames, and compares the log with the exact
 * expected list. Take hands over the entries gathered so far and empties the log, so each
 * expectation covers just what happened since the previous Take.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "tests/engine/core/recorder.h"
#include "tests/support/test_context.h"

namespace core_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A world whose recording components write into one log.
class ComponentLifecycle : public RecordingWorld {};

TEST_F(ComponentLifecycle, RunsEveryCallInOrderOverAWholeLife) {
  engine::Node& node = ctx.CurrentScene().CreateNode("box");
  node.AddComponent<Recorder>(log, "c", /*asksForUpdates=*/true);
  EXPECT_THAT(Take(), ElementsAre("c.Awake", "c.OnEnable")) << "made on an active node";

  Frame();
  EXPECT_THAT(Take(), ElementsAre("c.Start", "c.Update", "c.LateUpdate"));
  Frame();
  EXPECT_THAT(Take(), ElementsAre("c.Update", "c.LateUpdate")) << "Start runs only once";

  node.SetActive(false);
  Frame();
  EXPECT_THAT(Take(), ElementsAre("c.OnDisable")) << "no updates while inactive";

  node.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("c.OnEnable")) << "no second Awake";
  Frame();
  EXPECT_THAT(Take(), ElementsAre("c.Update", "c.LateUpdate")) << "no second Start";

  node.Destroy();
  EXPECT_THAT(Take(), IsEmpty()) << "destroy waits for the end of the frame";
  Frame();
  // The node is still alive during the frame that removes it, so it gets one more round of updates
  // before it is disabled and destroyed.
  EXPECT_THAT(Take(), ElementsAre("c.Update", "c.LateUpdate", "c.OnDisable", "c.OnDestroy"));
}

TEST_F(ComponentLifecycle, UpdateRunsOnlyAfterWantUpdates) {
  engine::Node& node = ctx.CurrentScene().CreateNode("box");
  node.AddComponent<Recorder>(log, "quiet");
  node.AddComponent<Recorder>(log, "ticking", /*asksForUpdates=*/true);
  // Drops the Awake and OnEnable entries of both components, so that the list below begins with
  // the first frame.
  Take();
  Frame();
  Frame();
  // Both Starts come before the first Update, and the component that did not ask for updates still
  // gets its Start.
  EXPECT_THAT(Take(), ElementsAre("quiet.Start", "ticking.Start", "ticking.Update",
                                  "ticking.LateUpdate", "ticking.Update", "ticking.LateUpdate"));
}

TEST_F(ComponentLifecycle, StartRunsBeforeTheFirstUpdateOfAComponentMadeMidFrame) {
  engine::Node& node = ctx.CurrentScene().CreateNode("spawner");
  // A call with zero delay runs inside the next frame, after that frame has already handed out its
  // Starts. The new component therefore wakes at once but has to wait one frame for Start, and its
  // Update waits with it.
  ctx.Invoke(nullptr, 0, [&] { node.AddComponent<Recorder>(log, "late", true); });
  Frame();
  EXPECT_THAT(Take(), ElementsAre("late.Awake", "late.OnEnable"))
      << "a component made by a delayed call waits for its Start before any Update";
  Frame();
  EXPECT_THAT(Take(), ElementsAre("late.Start", "late.Update", "late.LateUpdate"));
}

TEST_F(ComponentLifecycle, DisabledComponentAwakesButIsNotEnabledOrStarted) {
  engine::Node& node = ctx.CurrentScene().CreateNode("box");
  // The node is made inactive first so that the component can be disabled before it wakes. On an
  // active node AddComponent would already have called OnEnable.
  node.SetActive(false);
  auto& c = node.AddComponent<Recorder>(log, "c", true);
  c.SetEnabled(false);
  node.SetActive(true);
  Frame();
  EXPECT_THAT(Take(), ElementsAre("c.Awake"));
  EXPECT_FALSE(c.IsActiveAndEnabled());

  c.SetEnabled(true);
  // Enabling calls OnEnable at once, while Start waits for the next frame. There is no second
  // Awake, since that ran when the node was activated.
  EXPECT_THAT(Take(), ElementsAre("c.OnEnable"));
  Frame();
  EXPECT_THAT(Take(), ElementsAre("c.Start", "c.Update", "c.LateUpdate"));
  c.SetEnabled(false);
  Frame();
  EXPECT_THAT(Take(), ElementsAre("c.OnDisable"));
}

TEST_F(ComponentLifecycle, ComponentsAddedToAnInactiveNodeWakeOnActivation) {
  engine::Node& parent = ctx.CurrentScene().CreateNode("panel");
  parent.SetActive(false);
  // The child's own flag is not touched; it is inactive only through its parent.
  engine::Node& child = parent.CreateChild("row");
  auto& own = parent.AddComponent<Recorder>(log, "panel");
  auto& below = child.AddComponent<Recorder>(log, "row");
  Frame();
  Frame();
  EXPECT_THAT(Take(), IsEmpty()) << "nothing runs on an inactive node, not even Awake";
  EXPECT_EQ(own.awakeCount, 0);

  parent.SetActive(true);
  // Activation goes from the parent down, and each component gets its Awake and OnEnable together
  // before the next one is woken.
  EXPECT_THAT(Take(), ElementsAre("panel.Awake", "panel.OnEnable", "row.Awake", "row.OnEnable"));
  Frame();
  EXPECT_THAT(Take(), ElementsAre("panel.Start", "row.Start"));
  EXPECT_EQ(below.startCount, 1);
}

TEST_F(ComponentLifecycle, StartIsSkippedWhenDeactivatedBeforeTheFrameAndRunsOnReturn) {
  engine::Node& node = ctx.CurrentScene().CreateNode("box");
  auto& c = node.AddComponent<Recorder>(log, "c");
  node.SetActive(false);
  Frame();
  EXPECT_EQ(c.startCount, 0);
  node.SetActive(true);
  Frame();
  // The second frame shows that the postponed Start, once given, is not repeated.
  Frame();
  EXPECT_EQ(c.startCount, 1);
}

TEST_F(ComponentLifecycle, NeverActiveComponentGetsNoOnDestroy) {
  engine::Node& node = ctx.CurrentScene().CreateNode("template");
  node.SetActive(false);
  node.AddComponent<Recorder>(log, "c");
  node.Destroy();
  Frame();
  EXPECT_THAT(Take(), IsEmpty()) << "OnDestroy pairs with Awake: a component never woken has "
                                    "nothing to tear down";
  EXPECT_EQ(ctx.Find("template"), nullptr);
}

}  // namespace
}  // namespace core_test
