#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/context.h"
#include "engine/core/node.h"
#include "tests/support/test_context.h"

namespace core_test {
namespace {

class Base : public engine::Component {};
class Derived : public Base {};
template <int N>
class Kind : public engine::Component {};

// Adds a Derived to its own node when it wakes.
class AddsInAwake : public engine::Component {
 protected:
  void Awake() override {
    before = GetNode().GetComponent<Derived>();
    GetNode().AddComponent<Derived>();
  }

 public:
  Derived* before = reinterpret_cast<Derived*>(1);
};

// A node keeps the answers of its look-ups by type; a component added later
// must still be found, by its own type and by a base, whatever was asked before.
TEST(ComponentLookup, AComponentAddedAfterALookUpThatFoundNoneIsFound) {
  testing_support::TestWorld world;
  engine::Node& node = world.ctx.CurrentScene().CreateNode("node");
  EXPECT_EQ(node.GetComponent<Base>(), nullptr);
  EXPECT_EQ(node.GetComponent<Derived>(), nullptr);
  Derived& added = node.AddComponent<Derived>();
  EXPECT_EQ(node.GetComponent<Derived>(), &added);
  EXPECT_EQ(node.GetComponent<Base>(), &added);
  EXPECT_EQ(node.GetComponent<const Base>(), &added);
  EXPECT_EQ(node.GetComponent<Kind<0>>(), nullptr);
}

TEST(ComponentLookup, AComponentAddedInsideAnotherOnesAwakeIsFound) {
  testing_support::TestWorld world;
  engine::Node& node = world.ctx.CurrentScene().CreateNode("node");
  const AddsInAwake& adder = node.AddComponent<AddsInAwake>();
  EXPECT_EQ(adder.before, nullptr);
  ASSERT_NE(node.GetComponent<Derived>(), nullptr);
  EXPECT_EQ(node.GetComponent<Base>(), node.GetComponent<Derived>());
}

// More types than the node keeps answers for: each is still right, asked in
// turn again and again.
TEST(ComponentLookup, MoreTypesThanTheKeptAnswersAreEachFoundRightly) {
  testing_support::TestWorld world;
  engine::Node& node = world.ctx.CurrentScene().CreateNode("node");
  Kind<0>& k0 = node.AddComponent<Kind<0>>();
  Kind<2>& k2 = node.AddComponent<Kind<2>>();
  Kind<4>& k4 = node.AddComponent<Kind<4>>();
  Kind<6>& k6 = node.AddComponent<Kind<6>>();
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(node.GetComponent<Kind<0>>(), &k0);
    EXPECT_EQ(node.GetComponent<Kind<1>>(), nullptr);
    EXPECT_EQ(node.GetComponent<Kind<2>>(), &k2);
    EXPECT_EQ(node.GetComponent<Kind<3>>(), nullptr);
    EXPECT_EQ(node.GetComponent<Kind<4>>(), &k4);
    EXPECT_EQ(node.GetComponent<Kind<5>>(), nullptr);
    EXPECT_EQ(node.GetComponent<Kind<6>>(), &k6);
    EXPECT_EQ(node.GetComponent<Kind<7>>(), nullptr);
  }
  Kind<7>& k7 = node.AddComponent<Kind<7>>();
  EXPECT_EQ(node.GetComponent<Kind<7>>(), &k7);
  EXPECT_EQ(node.GetComponent<Kind<1>>(), nullptr);
}

}  // namespace
}  // namespace core_test
