#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "tests/support/test_context.h"

namespace core_test {
namespace {

using engine::Node;
using engine::Vec3;

// Level by level, as a node's world place is defined: the parent's place plus
// the parent's world scale times the own position; scales multiply down.
Vec3 ReferenceScale(const Node& node) {
  return node.Parent() == nullptr ? node.localScale
                                  : engine::Scale(ReferenceScale(*node.Parent()), node.localScale);
}
Vec3 ReferencePosition(const Node& node) {
  if (node.Parent() == nullptr) return node.localPosition;
  return ReferencePosition(*node.Parent()) +
         engine::Scale(ReferenceScale(*node.Parent()), node.localPosition);
}

bool SameBits(Vec3 a, Vec3 b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Odd positions and scales at every depth, deeper than a walk keeps on its
// stack: world positions and scales are the level-by-level ones to the last
// bit (a run's report depends on them), and SetPositionXY moves a node as
// SetPosition does.
TEST(WorldPlace, PositionsAndScalesAreTheLevelByLevelOnesToTheLastBit) {
  testing_support::TestWorld world;
  std::vector<Node*> nodes{&world.ctx.CurrentScene().CreateNode("root")};
  for (int i = 1; i < 40; ++i) {
    Node& child = nodes.back()->CreateChild("n");
    child.localPosition = {0.1f * static_cast<float>(i) + 0.37f, -0.3f / static_cast<float>(i),
                           0.01f * static_cast<float>(i)};
    child.localScale = {1.0f + 0.013f * static_cast<float>(i % 7),
                        0.97f - 0.011f * static_cast<float>(i % 5), 1.1f};
    nodes.push_back(&child);
  }
  nodes.front()->localPosition = {3.3f, -1.7f, 0.2f};
  nodes.front()->localScale = {1.3f, 0.7f, 1.0f};
  for (Node* node : nodes) {
    EXPECT_TRUE(SameBits(node->Position(), ReferencePosition(*node)));
    EXPECT_TRUE(SameBits(node->LossyScale(), ReferenceScale(*node)));
  }
  for (const std::size_t depth : {0u, 1u, 2u, 5u, 33u, 39u}) {
    Node& node = *nodes[depth];
    const Vec3 kept = node.localPosition;
    node.SetPosition({1.234f, -5.678f, node.Position().z});
    const Vec3 bySetPosition = node.localPosition;
    node.localPosition = kept;
    EXPECT_TRUE(node.SetPositionXY({1.234f, -5.678f}));
    EXPECT_TRUE(SameBits(node.localPosition, bySetPosition)) << "depth " << depth;
    EXPECT_FALSE(node.SetPositionXY({node.Position().x, node.Position().y}));
  }
}

}  // namespace
}  // namespace core_test
