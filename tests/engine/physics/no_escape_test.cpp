#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "tests/engine/physics/physics_test_scene.h"

namespace {

using engine::Node;
using engine::Vec2;
using physics_test::Body;

constexpr float kHalfWidth = 4.5f;
constexpr float kHalfHeight = 8.0f;
constexpr float kRadius = 0.1f;

struct SoakCase {
  float speed;
  int balls;
  double seconds;
  bool swept = false;  // moved by the world's own sweep instead of Box2D's solver
};

void PrintTo(const SoakCase& c, std::ostream* os) {
  *os << c.balls << (c.swept ? " swept" : "") << " balls at " << c.speed << " for " << c.seconds
      << " s";
}

class NoEscape : public ::testing::TestWithParam<SoakCase> {};

// Many fast balls in a closed box of thin walls, among bricks and the edge
// bumps, for many simulated seconds with no speed correction: not one ever
// leaves the box, no velocity becomes NaN, and the speeds hold.
TEST_P(NoEscape, BallsNeverLeaveAClosedBox) {
  const SoakCase c = GetParam();
  testing_support::TestWorld tw;
  engine::Scene& scene = tw.ctx.CurrentScene();
  engine::PhysicsWorld& world = physics_test::World(tw);
  const int ballLayer = world.LayerIndex("Ball");
  world.SetLayerCollision(ballLayer, ballLayer, false);

  physics_test::MakeClosedBox(scene, kHalfWidth, kHalfHeight, 0.2f);
  // Bumps on the edges, centres on the edge lines, as the field places them.
  for (float x = -kHalfWidth; x <= kHalfWidth; x += 1.5f) {
    for (const float y : {-kHalfHeight, kHalfHeight}) {
      Node& bump = scene.CreateNode("Bump");
      bump.localPosition = {x, y, 0};
      bump.AddComponent<engine::CircleCollider2D>(0.15f);
    }
  }
  // A sparse field of bricks.
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 5; ++column) {
      if ((row + column) % 2 == 0) continue;
      physics_test::MakeBox(scene, "Brick", {-3.6f + 1.8f * column, -5.0f + 2.0f * row},
                            {0.55f, 0.3f});
    }
  }
  std::vector<Node*> balls;
  engine::Random& random = tw.ctx.Rand();
  for (int i = 0; i < c.balls; ++i) {
    const float angle = static_cast<float>(random.Range(1, 361));  // radians, as the field draws
    const Vec2 start{-4.0f + 0.25f * static_cast<float>(i % 32), 7.5f - 0.3f * (i / 32)};
    balls.push_back(&physics_test::MakeBall(scene, "Ball", start,
                                            Vec2{std::cos(angle), std::sin(angle)} * c.speed,
                                            kRadius, ballLayer, c.swept));
  }

  int escapes = 0;
  int nanVelocities = 0;
  float deepest = 0;
  const int frames = static_cast<int>(c.seconds * 50);
  for (int frame = 0; frame < frames; ++frame) {
    tw.Advance(0.02);
    for (Node* ball : balls) {
      const Vec2 v = Body(*ball).Velocity();
      if (!std::isfinite(v.x) || !std::isfinite(v.y)) ++nanVelocities;
      const engine::Vec3 p = ball->Position();
      if (!(std::abs(p.x) < kHalfWidth && std::abs(p.y) < kHalfHeight)) ++escapes;
      deepest = std::max(deepest, std::abs(p.x) + kRadius - kHalfWidth);
      deepest = std::max(deepest, std::abs(p.y) + kRadius - kHalfHeight);
    }
  }

  EXPECT_EQ(escapes, 0);
  EXPECT_EQ(nanVelocities, 0);
  EXPECT_LT(deepest, 0.02f) << "deepest reach into a wall";
  float slowest = c.speed;
  float fastest = 0;
  for (Node* ball : balls) {
    slowest = std::min(slowest, Body(*ball).Velocity().Length());
    fastest = std::max(fastest, Body(*ball).Velocity().Length());
  }
  // A swept bounce reverses the normal part of the velocity exactly; only the
  // rounding of thousands of bounces is left.
  const float drift = c.swept ? 1e-4f : 0.01f;
  EXPECT_GT(slowest, c.speed * (1 - drift));
  EXPECT_LT(fastest, c.speed * (1 + drift));
}

std::string CaseName(const ::testing::TestParamInfo<SoakCase>& info) {
  return (info.param.swept ? "SweptSpeed" : "Speed") +
         std::to_string(static_cast<int>(info.param.speed));
}

INSTANTIATE_TEST_SUITE_P(FastBalls, NoEscape,
                         ::testing::Values(SoakCase{60, 64, 120}, SoakCase{84, 64, 120},
                                           SoakCase{150, 64, 60}, SoakCase{400, 32, 30}),
                         CaseName);

// The same box with swept balls, also far above the 2 units a step that
// Box2D's solver lets a body travel (1000 units/s is 20 units a step).
INSTANTIATE_TEST_SUITE_P(SweptBalls, NoEscape,
                         ::testing::Values(SoakCase{60, 64, 120, true}, SoakCase{84, 64, 120, true},
                                           SoakCase{150, 64, 60, true}, SoakCase{400, 64, 30, true},
                                           SoakCase{1000, 64, 30, true}),
                         CaseName);

}  // namespace
