/*
 * Proves that physics steps stop touching the heap once a scene has warmed up. Each test builds a
 * 10 by 10 grid of bricks, runs it long enough for reused storage to reach its working size, then
 * steps the world directly under an allocation counter. A minimum number of contacts or triggers
 * is required as well, so a count of zero can't come from an idle scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/engine/physics/physics_test_scene.h"
#include "tests/support/count_allocations_new.h"

namespace {

using engine::Node;
using engine::Vec2;

// Only bumps integers, so the listener adds no allocation of its own to the count; ContactLog
// would, as its vector grows with each hit.
class HitCounter : public engine::Component {
 public:
  void OnCollisionEnter2D(Node&) override { ++hits; }
  void OnTriggerEnter2D(Node&) override { ++triggers; }
  long hits = 0;
  long triggers = 0;
};

// Once the field runs, a step with its contacts and their dispatch makes no
// heap allocation: the contact buffer and the pair table are reused.
TEST(SteadyState, SteppingAndDispatchingAllocateNothing) {
  if (!testing_support::kCountsAllocations) GTEST_SKIP() << "allocations are not counted here";
  testing_support::TestWorld tw;
  engine::Scene& scene = tw.ctx.CurrentScene();
  engine::PhysicsWorld& world = physics_test::World(tw);
  const int ballLayer = world.LayerIndex("Ball");
  world.SetLayerCollision(ballLayer, ballLayer, false);
  physics_test::MakeClosedBox(scene, 4.5f, 8.0f, 0.2f);
  // i % 10 is the column and i / 10 the row: brick 37 stands at x = -3.85 + 7 * 0.855 = 2.135, y =
  // -6.3 + 3 * 1.4 = -2.1.
  for (int i = 0; i < 100; ++i) {
    Node& brick = physics_test::MakeBox(
        scene, "Brick", {-3.85f + 0.855f * (i % 10), -6.3f + 1.4f * (i / 10)}, {0.4f, 0.2f});
    brick.AddComponent<HitCounter>();
  }
  // The balls start in a row at y = 7.6, between the top bricks' upper edge at 6.4 and the wall at
  // 8.
  for (int i = 0; i < 30; ++i) {
    const auto angle = static_cast<float>(i * 37 + 1);
    physics_test::MakeBall(scene, "Ball", {-4.0f + 0.27f * i, 7.6f},
                           Vec2{std::cos(angle), std::sin(angle)} * 60.0f, 0.1f, ballLayer);
  }
  tw.Advance(5.0);

  const std::uint64_t contactsBefore = world.ContactsDispatched();
  long allocations = 0;
  {
    const testing_support::AllocationCount count;
    for (int i = 0; i < 500; ++i)
      world.FixedStep(0.02);
    // Read before the EXPECT macros run, so that nothing they allocate is counted.
    allocations = count.Count();
  }

  EXPECT_GT(world.ContactsDispatched() - contactsBefore, 1000u);
  EXPECT_EQ(allocations, 0);
}

// Splashes growing over bricks again and again: a shape changed in place
// every step, its contacts kept and new ones begun, allocates nothing either.
TEST(SteadyState, GrowingTriggersAllocateNothing) {
  if (!testing_support::kCountsAllocations) GTEST_SKIP() << "allocations are not counted here";
  testing_support::TestWorld tw;
  engine::Scene& scene = tw.ctx.CurrentScene();
  engine::PhysicsWorld& world = physics_test::World(tw);
  std::vector<HitCounter*> bricks;
  for (int i = 0; i < 100; ++i) {
    Node& brick = physics_test::MakeBox(
        scene, "Brick", {-3.85f + 0.855f * (i % 10), -6.3f + 1.4f * (i / 10)}, {0.4f, 0.2f});
    bricks.push_back(&brick.AddComponent<HitCounter>());
  }
  std::vector<Node*> splashes;
  for (int i = 0; i < 10; ++i) {
    Node& splash = scene.CreateNode("Splash");
    splash.localPosition = {-3.4f + 0.75f * i, -6.3f + 1.4f * i, 0};
    splash.AddComponent<engine::Rigidbody2D>();
    splash.AddComponent<engine::CircleCollider2D>(1.5f).SetTrigger(true);
    splashes.push_back(&splash);
  }
  // Each splash grows from nothing in 25 steps, then starts again.
  const auto grow = [&](int steps) {
    for (int i = 0; i < steps; ++i) {
      // Runs 0, 0.04 .. 1 over 26 steps, so the radius goes from 0 to 1.5. The drop back to 0 lets
      // go of bricks away from the centre, which can then trigger again.
      const float scale = static_cast<float>(i % 26) / 25.0f;
      for (Node* splash : splashes)
        splash->localScale = {scale, scale, 1};
      world.FixedStep(0.02);
    }
  };
  const auto triggers = [&] {
    long n = 0;
    for (const HitCounter* brick : bricks)
      n += brick->triggers;
    return n;
  };
  // Whole cycles, so the measured run picks up at scale 0 just where this one ends.
  grow(26 * 4);

  const long before = triggers();
  long allocations = 0;
  {
    const testing_support::AllocationCount count;
    grow(26 * 20);
    allocations = count.Count();
  }

  EXPECT_GT(triggers() - before, 200);
  EXPECT_EQ(allocations, 0);
}

}  // namespace
