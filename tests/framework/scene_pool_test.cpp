/*
 * Checks how nodes that are out of use wait in a ScenePool, and how ScenePoolCtrl and PoolManager
 * group such pools. Nodes go in through Recycle, wait inactive under the pool's root and come out
 * through Get. Each test gets a fresh world whose scene starts with the one node holder, the usual
 * parent for what is made. Destroy only marks a node; it leaves the scene when world.Advance runs
 * a frame, so many tests look both before and after that step.
 */
#include "framework/scene_pool.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/node.h"
#include "framework/pool_manager.h"
#include "framework/scene_pool_ctrl.h"
#include "tests/support/test_context.h"

namespace pellmire {
namespace {

using engine::Node;
using engine::Vec3;

// Counts the OnDestroy calls of the nodes it rides on.
struct DestroyProbe : engine::Component {
  // Must be set before the node is destroyed, since OnDestroy writes through it.
  int* count = nullptr;
  void OnDestroy() override { ++*count; }
};

class ScenePoolTest : public ::testing::Test {
 protected:
  // Every node of the current scene, at any depth.
  int NodesInScene() {
    int count = 0;
    // A lambda cannot name itself, so it is passed in as self. The written void return type is
    // needed because the recursive call comes before a return type could be deduced.
    const auto walk = [&count](const auto& self, const Node& node) -> void {
      ++count;
      for (const auto& child : node.Children())
        self(self, *child);
    };
    for (const auto& top : world.ctx.CurrentScene().Roots())
      walk(walk, *top);
    return count;
  }

  std::vector<Node*> MakeNodes(int count) {
    std::vector<Node*> nodes;
    for (int i = 0; i < count; ++i) {
      // The index is the creation order, Obj0 first, which the tests rely on when they compare by
      // position.
      nodes.push_back(&world.ctx.CurrentScene().CreateNode("Obj" + std::to_string(i)));
    }
    return nodes;
  }

  // Declared before holder, because members are initialised in this order and holder is made in
  // this world's scene.
  testing_support::TestWorld world;
  Node& holder = world.ctx.CurrentScene().CreateNode("Pools");
};

TEST_F(ScenePoolTest, KeepsSizeObjectsAndDestroysTheRest) {
  ScenePool pool("Bricks", nullptr, &holder);
  // One more than the default size of 10, so exactly nodes[10] finds the pool full.
  const auto nodes = MakeNodes(11);
  for (Node* node : nodes)
    pool.Recycle(node);
  EXPECT_EQ(pool.FreeCount(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_FALSE(nodes[i]->IsDestroyed());
    EXPECT_FALSE(nodes[i]->ActiveSelf());
    EXPECT_EQ(nodes[i]->Parent(), &pool.Root());
  }
  // IsDestroyed is already true before a frame has run, so the node can still be read here.
  EXPECT_TRUE(nodes[10]->IsDestroyed());
  world.Advance(0.02);
  EXPECT_EQ(pool.FreeCount(), 10u);
}

TEST_F(ScenePoolTest, GetHandsObjectsBackOldestFirstAndActive) {
  ScenePool pool("Sparks", nullptr, &holder);
  // An empty pool answers null; it does not make a node of its own.
  EXPECT_EQ(pool.Get(), nullptr);
  const auto nodes = MakeNodes(3);
  for (Node* node : nodes)
    pool.Recycle(node);
  for (Node* node : nodes) {
    Node* got = pool.Get();
    EXPECT_EQ(got, node);
    EXPECT_TRUE(got->ActiveSelf());
  }
  EXPECT_EQ(pool.Get(), nullptr);
}

TEST_F(ScenePoolTest, RecycleKeepsLocalPlacementUnderTheRoot) {
  holder.localPosition = {5, 5, 0};
  ScenePool pool("Labels", nullptr, &holder);
  Node& node = world.ctx.CurrentScene().CreateNode("Label");
  node.localPosition = {1, 2, 3};
  node.localScale = {2, 2, 2};
  pool.Recycle(&node);
  EXPECT_EQ(node.localPosition, (Vec3{1, 2, 3}));
  EXPECT_EQ(node.localScale, (Vec3{2, 2, 2}));
  // The local values stay and the world position shifts with the new parent: {5,5,0} + {1,2,3} =
  // {6,7,3}. This also needs the pool's root to sit at its parent without an offset.
  EXPECT_EQ(node.Position(), (Vec3{6, 7, 3}));
}

TEST_F(ScenePoolTest, MissingRepeatedAndDyingObjectsAreNotKept) {
  ScenePool pool("Balls", nullptr, &holder);
  pool.Recycle(nullptr);
  Node& node = world.ctx.CurrentScene().CreateNode("Ball");
  pool.Recycle(&node);
  // A node that already waits must not be added again, or two later calls of Get would hand out
  // the same node.
  pool.Recycle(&node);
  EXPECT_EQ(pool.FreeCount(), 1u);
  Node& dying = world.ctx.CurrentScene().CreateNode("Dying");
  // The node stays in the scene until the frame ends, so Recycle has to go by the mark, not by
  // whether the node still exists.
  dying.Destroy();
  pool.Recycle(&dying);
  EXPECT_EQ(pool.FreeCount(), 1u);
}

TEST_F(ScenePoolTest, AnObjectDestroyedWhileItWaitsIsNeverHandedOut) {
  ScenePool pool("Splashes", nullptr, &holder);
  const auto nodes = MakeNodes(3);
  for (Node* node : nodes)
    pool.Recycle(node);
  nodes[0]->Destroy();  // still there until the end of the frame
  // nodes[0] is at the front but marked, so Get passes over it. That leaves nodes[2] as the only
  // one waiting.
  EXPECT_EQ(pool.Get(), nodes[1]);
  nodes[2]->Destroy();
  world.Advance(0.02);  // now it is gone for good
  EXPECT_EQ(pool.FreeCount(), 0u);
  EXPECT_EQ(pool.Get(), nullptr);
}

TEST_F(ScenePoolTest, RecyclingIntoAnotherPoolMovesTheObject) {
  ScenePool first("A", nullptr, &holder);
  ScenePool second("B", nullptr, &holder);
  Node& node = world.ctx.CurrentScene().CreateNode("Obj");
  first.Recycle(&node);
  // Taking the node in must also remove it from the first pool, or both pools could hand it out.
  second.Recycle(&node);
  EXPECT_EQ(first.FreeCount(), 0u);
  EXPECT_EQ(second.Get(), &node);
}

TEST_F(ScenePoolTest, RootIsMadeOnFirstReadUnderTheParent) {
  ScenePool pool("Coins", nullptr, &holder);
  // HasRoot only asks; it is the call of Root below that makes the node.
  EXPECT_FALSE(pool.HasRoot());
  Node& root = pool.Root();
  EXPECT_EQ(root.Name(), "Coins");
  EXPECT_EQ(root.Parent(), &holder);
  EXPECT_EQ(root.localPosition, (Vec3{}));
  EXPECT_EQ(&pool.Root(), &root);
}

TEST_F(ScenePoolTest, ReleaseDestroysTheFreeObjectsAndTheRoot) {
  ScenePool pool("Bits", nullptr, &holder);
  const auto nodes = MakeNodes(2);
  for (Node* node : nodes)
    pool.Recycle(node);
  // Read before Release, because calling Root afterwards would make a new node.
  Node* root = &pool.Root();
  pool.Release();
  EXPECT_EQ(pool.FreeCount(), 0u);
  EXPECT_FALSE(pool.HasRoot());
  EXPECT_TRUE(root->IsDestroyed());
  EXPECT_TRUE(nodes[0]->IsDestroyed());
  world.Advance(0.02);
  EXPECT_EQ(holder.Children().size(), 0u);
  EXPECT_EQ(pool.Root().Parent(), &holder) << "a new root is made on the next read";
}

TEST_F(ScenePoolTest, AnEmptyNameSetsOnlyTheDefaults) {
  ScenePoolCtrl ctrl("Ctrl", nullptr);
  // With an empty name the controller and the parent passed in are both ignored, so the root lands
  // at the top of the scene, while the size is still 10.
  ScenePool pool("", &ctrl, &holder);
  EXPECT_EQ(pool.Name(), "");
  EXPECT_EQ(pool.PoolCtrl(), nullptr);
  EXPECT_EQ(pool.Size(), 10);
  EXPECT_EQ(pool.Root().Parent(), nullptr);
}

TEST_F(ScenePoolTest, APoolOutlivesTheDestructionOfItsNodes) {
  ScenePool pool("Orphans", nullptr, &holder);
  const auto nodes = MakeNodes(2);
  for (Node* node : nodes)
    pool.Recycle(node);
  holder.Destroy();  // parent, root and free objects all go
  world.Advance(0.02);
  // The pool lives on the test's stack, not in the scene, so it outlasts its nodes and must no
  // longer count or use them.
  EXPECT_EQ(pool.FreeCount(), 0u);
  EXPECT_FALSE(pool.HasRoot());
  EXPECT_EQ(pool.Root().Parent(), nullptr) << "without a parent the root sits at the top";
}

TEST_F(ScenePoolTest, ControllerMakesItsRootAndOnePoolPerName) {
  ScenePoolCtrl ctrl("Effect", &holder);
  // A controller's Root is a pointer that can be null, unlike a pool's, so it is checked before it
  // is followed.
  ASSERT_NE(ctrl.Root(), nullptr);
  EXPECT_EQ(ctrl.Root()->Name(), "Effect");
  EXPECT_EQ(ctrl.Root()->Parent(), &holder);
  EXPECT_EQ(ctrl.GetPool(""), nullptr);
  ScenePool* sparks = ctrl.GetPool("Sparks");
  ASSERT_NE(sparks, nullptr);
  EXPECT_EQ(ctrl.GetPool("Sparks"), sparks);
  EXPECT_EQ(sparks->PoolCtrl(), &ctrl);
  EXPECT_EQ(sparks->Root().Parent(), ctrl.Root());
}

TEST_F(ScenePoolTest, ControllerReleaseRules) {
  ScenePoolCtrl ctrl("Model", &holder);
  ScenePool* a = ctrl.GetPool("A");
  ctrl.GetPool("B");
  ctrl.GetPool("C");
  Node& node = world.ctx.CurrentScene().CreateNode("Obj");
  a->Recycle(&node);
  ctrl.ReleasePool(a);
  EXPECT_TRUE(node.IsDestroyed());
  EXPECT_TRUE(ctrl.HasPool("A")) << "released by pointer, still registered";
  // Releasing by name also takes the pool out of the controller. An unknown name is ignored, so of
  // A, B and C two remain: A, emptied but registered, and C.
  ctrl.ReleasePool(std::string_view("B"));
  EXPECT_FALSE(ctrl.HasPool("B"));
  ctrl.ReleasePool(std::string_view("missing"));
  EXPECT_EQ(ctrl.PoolCount(), 2u);
  ctrl.ReleaseAll();
  EXPECT_EQ(ctrl.PoolCount(), 0u);
  // Kept before Destroy, after which Root answers null.
  Node* root = ctrl.Root();
  ctrl.Destroy();
  EXPECT_TRUE(root->IsDestroyed());
  EXPECT_EQ(ctrl.Root(), nullptr);
  world.Advance(0.02);
}

TEST_F(ScenePoolTest, PoolManagerWithoutItsNodeMakesNothing) {
  PoolManager& manager = PoolManager::Instance();
  manager.Init();
  // The scene holds no node named "PoolManager", so Init leaves the root and the controllers
  // unset.
  EXPECT_EQ(manager.Root(), nullptr);
  EXPECT_EQ(manager.ModelControler, nullptr);
}

TEST_F(ScenePoolTest, PoolManagerMakesTheThreeControllersOnce) {
  Node& root = world.ctx.CurrentScene().CreateNode("PoolManager");
  PoolManager& manager = root.AddComponent<PoolManager>();
  manager.Init();
  ASSERT_NE(manager.ModelControler, nullptr);
  ASSERT_NE(manager.EffectControler, nullptr);
  ASSERT_NE(manager.UIControler, nullptr);
  EXPECT_EQ(manager.ModelControler->Root()->Name(), "Model");
  EXPECT_EQ(manager.EffectControler->Root()->Name(), "Effect");
  EXPECT_EQ(manager.UIControler->Root()->Name(), "UI");
  EXPECT_EQ(manager.UIControler->Root()->Parent(), &root);
  ScenePoolCtrl* model = manager.ModelControler.get();
  // A second Init must keep the controllers; replacing them would lose their pools and add more
  // child nodes under the manager.
  manager.Init();
  EXPECT_EQ(manager.ModelControler.get(), model);
  EXPECT_EQ(root.Children().size(), 3u);

  // Read while the controller exists, since Release resets the pointer it is reached through.
  Node* uiRoot = manager.UIControler->Root();
  manager.Release();
  EXPECT_EQ(manager.UIControler, nullptr);
  EXPECT_TRUE(uiRoot->IsDestroyed());
  world.Advance(0.02);
  EXPECT_EQ(root.Children().size(), 0u);
}

TEST_F(ScenePoolTest, TearingDownTheSceneWithLivePoolsIsSafe) {
  Node& root = world.ctx.CurrentScene().CreateNode("PoolManager");
  PoolManager& manager = root.AddComponent<PoolManager>();
  manager.Init();
  ASSERT_EQ(&PoolManager::Instance(), &manager);
  ScenePool* pool = manager.EffectControler->GetPool("Sparks");
  int destroyed = 0;
  for (Node* node : MakeNodes(3)) {
    // The probe shows that a waiting node gets its OnDestroy call, which a count of the nodes left
    // could not tell.
    node->AddComponent<DestroyProbe>().count = &destroyed;
    pool->Recycle(node);
  }
  ASSERT_EQ(pool->FreeCount(), 3u);
  ASSERT_EQ(NodesInScene(), 9);  // holder, manager, three controllers, the pool, its three

  root.Destroy();
  world.Advance(0.02);  // everything goes, the controllers with their component

  // The waiting objects went with the scene, told of it, and nothing of the
  // pools is left behind; the service no longer names the destroyed manager.
  EXPECT_EQ(destroyed, 3);
  // The one node left is holder, which is not under the manager.
  EXPECT_EQ(NodesInScene(), 1);
  // Asked before the next call of Instance, which would make a manager if none was there.
  EXPECT_FALSE(PoolManager::HasInstance());

  // A new manager starts from nothing and pools as before.
  Node& again = world.ctx.CurrentScene().CreateNode("PoolManager");
  PoolManager& fresh = again.AddComponent<PoolManager>();
  fresh.Init();
  EXPECT_EQ(&PoolManager::Instance(), &fresh);
  ScenePool* sparks = fresh.EffectControler->GetPool("Sparks");
  ASSERT_NE(sparks, nullptr);
  EXPECT_EQ(sparks->FreeCount(), 0u);
  Node* spark = MakeNodes(1)[0];
  sparks->Recycle(spark);
  EXPECT_EQ(sparks->Get(), spark);
  world.Advance(0.02);
}

}  // namespace
}  // namespace pellmire
