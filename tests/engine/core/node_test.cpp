/*
 * Checks the node tree: how activation spreads down it, how destruction is put off and then
 * carried out, and how nodes are moved, ordered and searched. Most tests build a small tree in the
 * current scene, act on it, and either read the log written by Recorder components or ask the tree
 * itself. Destroy only marks a node, so tests of its effects must run a frame before they look.
 * Activation changes take effect at once and can be checked without one.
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
using ::testing::UnorderedElementsAre;

// A world whose recording components write into one log.
class NodeTest : public RecordingWorld {};

TEST_F(NodeTest, SetActiveReachesEveryComponentBelowButNotAnInactiveChild) {
  engine::Node& root = ctx.CurrentScene().CreateNode("root");
  engine::Node& shown = root.CreateChild("shown");
  engine::Node& grandchild = shown.CreateChild("grandchild");
  engine::Node& hidden = root.CreateChild("hidden");
  // Made inactive before its component is added, so that component has not woken yet and its first
  // Awake comes only at the end of the test.
  hidden.SetActive(false);
  root.AddComponent<Recorder>(log, "root");
  shown.AddComponent<Recorder>(log, "shown");
  grandchild.AddComponent<Recorder>(log, "grandchild");
  hidden.AddComponent<Recorder>(log, "hidden");
  Frame();
  // Drops the entries from waking and starting, so only the effects of SetActive remain to be
  // compared.
  Take();

  root.SetActive(false);
  EXPECT_THAT(Take(), ElementsAre("root.OnDisable", "shown.OnDisable", "grandchild.OnDisable"));
  EXPECT_FALSE(grandchild.ActiveInHierarchy());
  EXPECT_TRUE(grandchild.ActiveSelf()) << "the own flag of a node below is left alone";

  root.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("root.OnEnable", "shown.OnEnable", "grandchild.OnEnable"));
  EXPECT_FALSE(hidden.ActiveInHierarchy()) << "a child that is itself inactive stays inactive";
  EXPECT_FALSE(hidden.ActiveSelf());

  hidden.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("hidden.Awake", "hidden.OnEnable"));
}

TEST_F(NodeTest, SetActiveTwiceNotifiesOnce) {
  engine::Node& node = ctx.CurrentScene().CreateNode("box");
  node.AddComponent<Recorder>(log, "c");
  Take();
  node.SetActive(false);
  node.SetActive(false);
  node.SetActive(true);
  node.SetActive(true);
  // Only a real change of the flag reaches the components; setting the value it already has does
  // nothing.
  EXPECT_THAT(Take(), ElementsAre("c.OnDisable", "c.OnEnable"));
}

TEST_F(NodeTest, ChildMadeUnderAnInactiveParentWakesWithIt) {
  engine::Node& root = ctx.CurrentScene().CreateNode("root");
  root.SetActive(false);
  engine::Node& child = root.CreateChild("child");
  child.AddComponent<Recorder>(log, "child");
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_THAT(Take(), IsEmpty());
  root.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("child.Awake", "child.OnEnable"));
}

TEST_F(NodeTest, DestroyIsDeferredToTheEndOfTheFrame) {
  engine::Node& doomed = ctx.CurrentScene().CreateNode("doomed");
  doomed.CreateChild("leaf").AddComponent<Recorder>(log, "leaf");
  doomed.AddComponent<Recorder>(log, "doomed");
  Frame();
  Take();

  bool seenMidFrame = false;
  // The call has no owner, so destroying the node cannot cancel it. It runs in the middle of the
  // frame, before the end-of-frame check below.
  ctx.Invoke(nullptr, 0, [&] { doomed.Destroy(); });
  ctx.AtEndOfFrame([&] {
    // Later in the same frame the node and its subtree are still there.
    engine::Node* found = ctx.Find("doomed");
    // The node already reports itself as destroyed, yet it can still be found and still has its
    // child. Code running later in the frame may therefore meet such a node and has to ask
    // IsDestroyed.
    seenMidFrame = found == &doomed && found->IsDestroyed() && found->FindChild("leaf") != nullptr;
    log.push_back("endOfFrame");
  });
  Frame();
  EXPECT_TRUE(seenMidFrame);
  // The two passes run in opposite directions: disabling goes from the parent down, while
  // OnDestroy starts at the leaves, so a parent is torn down after its children.
  EXPECT_THAT(Take(), ElementsAre("endOfFrame", "doomed.OnDisable", "leaf.OnDisable",
                                  "leaf.OnDestroy", "doomed.OnDestroy"));
  EXPECT_EQ(ctx.Find("doomed"), nullptr);
  EXPECT_TRUE(ctx.CurrentScene().Roots().empty());
}

TEST_F(NodeTest, DestroyedNodeHasItsPendingCallsCancelled) {
  engine::Node& doomed = ctx.CurrentScene().CreateNode("doomed");
  engine::Node& child = doomed.CreateChild("child");
  auto& own = doomed.AddComponent<Recorder>(log, "doomed");
  auto& below = child.AddComponent<Recorder>(log, "child");
  engine::Node& bystander = ctx.CurrentScene().CreateNode("bystander");

  int ran = 0;
  int bystanderRan = 0;
  // The owner given first ties a call to a node or a component. All four calls are due at 0.5 s,
  // long after the first frame has removed the doomed subtree, so only the bystander's can still
  // run.
  ctx.Invoke(&doomed, 0.5, [&] { ++ran; });
  ctx.Invoke(&own, 0.5, [&] { ++ran; });
  ctx.Invoke(&below, 0.5, [&] { ++ran; });
  ctx.Invoke(&bystander, 0.5, [&] { ++bystanderRan; });
  doomed.Destroy();
  world.Advance(1.0);

  EXPECT_EQ(ran, 0) << "calls owned by the node, its components or anything below are dropped";
  EXPECT_EQ(bystanderRan, 1);
  // Cancelled calls must leave the queue as well, not merely be skipped when they fall due.
  EXPECT_EQ(ctx.Calls().PendingCount(), 0u);
}

TEST_F(NodeTest, ParentAndChildDestroyedInOneFrameEachGetOneOnDestroy) {
  // Whichever is destroyed first, the child is reached twice, by its own request and through its
  // parent, and must still be torn down once. Both rounds use the same names, so the first must
  // leave nothing behind.
  for (const bool childFirst : {true, false}) {
    SCOPED_TRACE(childFirst ? "child destroyed first" : "parent destroyed first");
    engine::Node& parent = ctx.CurrentScene().CreateNode("parent");
    engine::Node& child = parent.CreateChild("child");
    parent.AddComponent<Recorder>(log, "parent");
    child.AddComponent<Recorder>(log, "child");
    Take();
    if (childFirst) {
      child.Destroy();
      parent.Destroy();
    } else {
      parent.Destroy();
      child.Destroy();
    }
    Frame();
    const Log got = Take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "parent.OnDestroy"), 1);
    EXPECT_EQ(std::count(got.begin(), got.end(), "child.OnDestroy"), 1);
    EXPECT_EQ(ctx.Find("parent"), nullptr);
  }
}

// Makes more objects while it is being torn down, as a service looked up on the
// way out would.
class Spawner : public engine::Component {
 protected:
  // Changes the child list and the component list of the very node that is being torn down. The
  // added component is another Spawner, which would add yet another if it were woken and destroyed
  // in the same way, so the teardown must also come to an end.
  void OnDestroy() override {
    GetNode().CreateChild("late child");
    GetNode().AddComponent<Spawner>();
  }
};

TEST_F(NodeTest, ObjectsMadeDuringOnDestroyAreTornDownSafely) {
  engine::Node& node = ctx.CurrentScene().CreateNode("spawner");
  // Several children do this in one teardown, besides the parent itself, so lists grow at more
  // than one level of the tree.
  for (int i = 0; i < 8; ++i)
    node.CreateChild("child").AddComponent<Spawner>();
  node.AddComponent<Spawner>();
  node.Destroy();
  Frame();
  EXPECT_EQ(ctx.Find("spawner"), nullptr);
}

TEST_F(NodeTest, SetParentKeepsTheWorldPositionAndTakesTheNewParentsActivation) {
  engine::Node& a = ctx.CurrentScene().CreateNode("a");
  a.localPosition = {10, 0, 0};
  engine::Node& b = ctx.CurrentScene().CreateNode("b");
  b.localPosition = {0, 4, 0};
  b.localScale = {2, 2, 1};
  b.SetActive(false);
  engine::Node& moved = a.CreateChild("moved");
  moved.localPosition = {1, 1, 0};
  moved.AddComponent<Recorder>(log, "moved");
  Take();

  moved.SetParent(&b);
  EXPECT_EQ(moved.Parent(), &b);
  // The world position before the move is 10 + 1 = 11 and 0 + 1 = 1, and it must not change. Under
  // b, at (0, 4) with scale 2, that takes a local position of (11 - 0) / 2 = 5.5 and (1 - 4) / 2 =
  // -1.5.
  EXPECT_EQ(moved.Position(), (engine::Vec3{11, 1, 0}));
  EXPECT_EQ(moved.localPosition, (engine::Vec3{5.5f, -1.5f, 0}));
  EXPECT_THAT(Take(), ElementsAre("moved.OnDisable"));
  EXPECT_EQ(a.FindChild("moved"), nullptr);

  moved.SetParent(nullptr);
  // A null parent makes the node a root of the scene, where it is active again because b no longer
  // holds it down. The component woke long before, so it gets OnEnable without a second Awake.
  EXPECT_EQ(ctx.CurrentScene().Find("moved"), &moved);
  EXPECT_EQ(moved.Position(), (engine::Vec3{11, 1, 0}));
  EXPECT_THAT(Take(), ElementsAre("moved.OnEnable"));
}

// The id tells the markers apart, so a search can be checked for which one it found and not just
// for finding one.
class Marker : public engine::Component {
 public:
  explicit Marker(int id = 0) : id(id) {}
  int id;
};

TEST_F(NodeTest, FindObjectOfTypeFindsActiveComponentsAtAnyDepthInBothScenes) {
  EXPECT_EQ(ctx.FindObjectOfType<Marker>(), nullptr);

  engine::Node& hidden = ctx.CurrentScene().CreateNode("hidden");
  hidden.SetActive(false);
  hidden.AddComponent<Marker>(1);
  EXPECT_EQ(ctx.FindObjectOfType<Marker>(), nullptr) << "inactive objects are skipped";
  // Passing true includes inactive objects, and at this point the hidden marker is the only one
  // there is.
  ASSERT_NE(ctx.FindObjectOfType<Marker>(true), nullptr);
  EXPECT_EQ(ctx.FindObjectOfType<Marker>(true)->id, 1);

  engine::Node& kept = ctx.CurrentScene().CreateNode("kept");
  kept.CreateChild("deep").CreateChild("deeper").AddComponent<Marker>(2);
  ctx.DontDestroyOnLoad(kept);
  ASSERT_NE(ctx.FindObjectOfType<Marker>(), nullptr);
  EXPECT_EQ(ctx.FindObjectOfType<Marker>()->id, 2) << "found below a kept object";

  engine::Node& here = ctx.CurrentScene().CreateNode("here");
  here.AddComponent<Marker>(3);
  // Marker 3 was added last and marker 2 is still active, so this answer comes from the order of
  // the search and not from the age of the objects.
  EXPECT_EQ(ctx.FindObjectOfType<Marker>()->id, 3) << "the loaded scene is searched first";
  EXPECT_EQ(here.GetComponent<Marker>()->id, 3);
  EXPECT_EQ(here.GetComponent<Recorder>(), nullptr);
}

TEST_F(NodeTest, GetComponentsInChildrenListsActiveOnesUnlessAskedForAll) {
  engine::Node& root = ctx.CurrentScene().CreateNode("root");
  root.AddComponent<Marker>(1);
  root.CreateChild("on").AddComponent<Marker>(2);
  engine::Node& off = root.CreateChild("off");
  off.AddComponent<Marker>(3);
  off.SetActive(false);

  // Collects the ids below root, with root's own component included. The order is left open by the
  // unordered matchers that use it.
  const auto ids = [&](bool includeInactive) {
    std::vector<Marker*> found;
    root.GetComponentsInChildren(found, includeInactive);
    std::vector<int> out;
    for (const Marker* m : found)
      out.push_back(m->id);
    return out;
  };
  EXPECT_THAT(ids(false), UnorderedElementsAre(1, 2));
  EXPECT_THAT(ids(true), UnorderedElementsAre(1, 2, 3));
}

TEST_F(NodeTest, SiblingIndexMovesANodeToTheFrontOrBackOfItsSiblings) {
  engine::Node& root = ctx.CurrentScene().CreateNode("root");
  for (const char* name : {"a", "b", "c", "d"})
    root.CreateChild(name);
  auto names = [&root] {
    std::string out;
    for (const auto& child : root.Children())
      out += child->Name();
    return out;
  };
  // The reference stays good through the moves below, since reordering changes a node's place
  // among its siblings and not the node itself.
  engine::Node& b = *root.FindChild("b");
  EXPECT_EQ(b.SiblingIndex(), 1);
  b.SetAsLastSibling();
  EXPECT_EQ(names(), "acdb");
  EXPECT_EQ(b.SiblingIndex(), 3);
  root.FindChild("d")->SetAsFirstSibling();
  EXPECT_EQ(names(), "dacb");
  root.FindChild("a")->SetSiblingIndex(99);  // clamped to the last place
  EXPECT_EQ(names(), "dcba");
  // An index below zero is taken as the first place, just as one past the end is taken as the
  // last.
  root.FindChild("b")->SetSiblingIndex(-3);
  EXPECT_EQ(names(), "bdca");

  // Top-level nodes are ordered among the scene's roots.
  engine::Node& other = ctx.CurrentScene().CreateNode("other");
  // The scene's other root, made earlier, holds index 0.
  EXPECT_EQ(other.SiblingIndex(), 1);
  other.SetAsFirstSibling();
  EXPECT_EQ(ctx.CurrentScene().Roots().front().get(), &other);
}

}  // namespace
}  // namespace core_test
