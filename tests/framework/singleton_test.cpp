/*
 * Checks how Singleton finds or makes the one instance of a class. An instance that was set wins,
 * then a component already in the current or the kept scene is used, and otherwise Instance makes
 * one on a new node named after the class. HasInstance only asks and makes nothing. Instances
 * belong to a world and go with their node, so each test starts with none.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "framework/event_manager.h"
#include "framework/singleton.h"
#include "tests/support/test_context.h"

namespace framework_test {
namespace probes {

// Kept out of the unnamed namespace below, so that its full name is the plain one the node name
// test spells out.
class Probe : public pellmire::Singleton<Probe> {
 public:
  // Starts at 0; tests set it to 1 to tell an old instance from a new one, which could have the
  // same address.
  int label = 0;
};

class OtherProbe : public pellmire::Singleton<OtherProbe> {};

}  // namespace probes

namespace {

using probes::Probe;

// Looks only at the top nodes, where Instance puts the ones it makes.
int CountNodesNamed(const engine::Scene& scene, const std::string& name) {
  int count = 0;
  for (const auto& root : scene.Roots())
    count += root->Name() == name ? 1 : 0;
  return count;
}

class SingletonTest : public ::testing::Test {
 protected:
  void Frame() { ctx.Frame(engine::GameTime::kFixedStep); }

  // Declared before ctx, which refers into it.
  testing_support::TestWorld world;
  engine::Context& ctx = world.ctx;
};

TEST_F(SingletonTest, ReadWithNoInstanceMakesANodeNamedAfterTheFullClassName) {
  EXPECT_FALSE(Probe::HasInstance());
  Probe& made = Probe::Instance();
  EXPECT_TRUE(Probe::HasInstance());

  const std::string name = "Singleton of framework_test::probes::Probe";
  EXPECT_EQ(Probe::ObjectName(), name);
  engine::Node* node = ctx.CurrentScene().Find(name);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->GetComponent<Probe>(), &made);
  EXPECT_EQ(&made.GetNode(), node);
  EXPECT_EQ(pellmire::EventManager::ObjectName(), "Singleton of pellmire::EventManager");
}

TEST_F(SingletonTest, SecondReadReturnsTheSameInstance) {
  Probe& first = Probe::Instance();
  EXPECT_EQ(&Probe::Instance(), &first);
  EXPECT_EQ(CountNodesNamed(ctx.CurrentScene(), Probe::ObjectName()), 1);
  // The classes are unrelated, so their pointers compare only as void pointers.
  EXPECT_NE(static_cast<void*>(&probes::OtherProbe::Instance()), static_cast<void*>(&first))
      << "one instance per class";
}

TEST_F(SingletonTest, ComponentAlreadyInTheSceneIsFoundInsteadOfMakingOne) {
  // Placed below a top node, so the search has to go down the tree.
  Probe& placed = ctx.CurrentScene().CreateNode("ui").CreateChild("probe").AddComponent<Probe>();
  EXPECT_EQ(&Probe::Instance(), &placed);
  EXPECT_EQ(ctx.CurrentScene().Find(Probe::ObjectName()), nullptr);
}

TEST_F(SingletonTest, ComponentInTheKeptSceneIsFound) {
  engine::Node& node = ctx.CurrentScene().CreateNode("sound");
  Probe& placed = node.AddComponent<Probe>();
  // Moves the node out of the current scene, so searching that scene alone would miss it.
  ctx.DontDestroyOnLoad(node);
  EXPECT_EQ(&Probe::Instance(), &placed);
}

TEST_F(SingletonTest, SetInstanceWins) {
  Probe& inScene = ctx.CurrentScene().CreateNode("first").AddComponent<Probe>();
  Probe& chosen = ctx.CurrentScene().CreateNode("second").AddComponent<Probe>();
  // Both probes are in the scene, and a plain search could return either.
  Probe::SetInstance(&chosen);
  EXPECT_EQ(&Probe::Instance(), &chosen);
  EXPECT_NE(&Probe::Instance(), &inScene);

  Probe& later = ctx.CurrentScene().CreateNode("third").AddComponent<Probe>();
  Probe::SetInstance(&later);
  EXPECT_EQ(&Probe::Instance(), &later) << "a later set replaces an earlier one";
}

TEST_F(SingletonTest, DestroyedInstanceIsReplacedOnTheNextRead) {
  Probe& first = Probe::Instance();
  first.label = 1;
  first.GetNode().Destroy();
  EXPECT_EQ(&Probe::Instance(), &first) << "still there until the end of the frame";
  Frame();

  EXPECT_FALSE(Probe::HasInstance());
  Probe& second = Probe::Instance();
  EXPECT_EQ(second.label, 0) << "a new instance, not the destroyed one";
  EXPECT_EQ(CountNodesNamed(ctx.CurrentScene(), Probe::ObjectName()), 1);
}

TEST_F(SingletonTest, InstanceOfAnUnloadedSceneIsReplaced) {
  ctx.RegisterScene("Game", [](engine::Scene&) {});
  Probe::Instance().label = 1;
  // No frame is run here: the old scene's instance must be gone as soon as the load returns.
  ctx.LoadScene("Game");
  EXPECT_EQ(Probe::Instance().label, 0);
  EXPECT_NE(ctx.CurrentScene().Find(Probe::ObjectName()), nullptr) << "made in the new scene";
}

TEST_F(SingletonTest, EachWorldHasItsOwnInstances) {
  Probe& mine = Probe::Instance();
  {
    // The inner world is the current one while it lives; when it ends, the outer one and its
    // instance are current again.
    testing_support::TestWorld other;
    EXPECT_FALSE(Probe::HasInstance());
    EXPECT_NE(&Probe::Instance(), &mine);
  }
  EXPECT_EQ(&Probe::Instance(), &mine);
}

}  // namespace
}  // namespace framework_test
