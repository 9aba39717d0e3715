#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <new>

#include "tests/engine/physics/physics_test_scene.h"

// Counts operator new calls on this thread while a test asks for it.
namespace {
thread_local bool countAllocations = false;
thread_local long allocations = 0;
}  // namespace

// Replacing the global operator new with malloc makes GCC warn that free
// meets memory "from new" wherever it inlines the pair; they do match here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  if (countAllocations) ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {

using engine::Node;
using engine::Vec2;

class HitCounter : public engine::Component {
 public:
  void OnCollisionEnter2D(Node&) override { ++hits; }
  long hits = 0;
};

// Once the field runs, a step with its contacts and their dispatch makes no
// heap allocation: the contact buffer and the pair table are reused.
TEST(SteadyState, SteppingAndDispatchingAllocateNothing) {
  testing_support::TestWorld tw;
  engine::Scene& scene = tw.ctx.CurrentScene();
  engine::PhysicsWorld& world = physics_test::World(tw);
  const int ballLayer = world.LayerIndex("Ball");
  world.SetLayerCollision(ballLayer, ballLayer, false);
  physics_test::MakeClosedBox(scene, 4.5f, 8.0f, 0.2f);
  for (int i = 0; i < 100; ++i) {
    Node& brick = physics_test::MakeBox(
        scene, "Brick", {-3.85f + 0.855f * (i % 10), -6.3f + 1.4f * (i / 10)}, {0.4f, 0.2f});
    brick.AddComponent<HitCounter>();
  }
  for (int i = 0; i < 30; ++i) {
    const auto angle = static_cast<float>(i * 37 + 1);
    physics_test::MakeBall(scene, "Ball", {-4.0f + 0.27f * i, 7.6f},
                           Vec2{std::cos(angle), std::sin(angle)} * 60.0f, 0.1f, ballLayer);
  }
  tw.Advance(5.0);

  const std::uint64_t contactsBefore = world.ContactsDispatched();
  allocations = 0;
  countAllocations = true;
  for (int i = 0; i < 500; ++i)
    world.FixedStep(0.02);
  countAllocations = false;

  EXPECT_GT(world.ContactsDispatched() - contactsBefore, 1000u);
  EXPECT_EQ(allocations, 0);
}

}  // namespace
