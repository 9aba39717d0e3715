#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <numbers>

#include "tests/engine/physics/physics_test_scene.h"

namespace {

using engine::Vec2;
using physics_test::Body;

struct BounceCase {
  float speed;
  float degreesFromNormal;  // 0 head-on, near 90 a flat, grazing hit
};

void PrintTo(const BounceCase& c, std::ostream* os) {
  *os << "speed " << c.speed << " at " << c.degreesFromNormal << " degrees";
}

class WallBounce : public ::testing::TestWithParam<BounceCase> {};

// A ball of any speed the field uses (1 unit/s and up), at any angle, comes
// off a wall mirrored: the normal part reversed, the part along the wall and
// the speed kept.
TEST_P(WallBounce, ReflectsAndKeepsSpeed) {
  const BounceCase c = GetParam();
  testing_support::TestWorld tw;
  engine::Scene& scene = tw.ctx.CurrentScene();
  // The wall's face is at x = 1; it is long enough for the flattest approach.
  physics_test::MakeBox(scene, "Wall", {1.5f, 0}, {1.0f, 4000.0f});
  const float angle = c.degreesFromNormal * std::numbers::pi_v<float> / 180.0f;
  const Vec2 v0{c.speed * std::cos(angle), c.speed * std::sin(angle)};
  engine::Node& ball = physics_test::MakeBall(scene, "Ball", {0, 0}, v0);

  // Run until it comes back, at most long enough for the slowest approach.
  const double approachSeconds = 0.9 / v0.x;
  int frames = 0;
  while (Body(ball).Velocity().x > 0 && frames < static_cast<int>(approachSeconds * 50) + 100) {
    tw.Advance(0.02);
    ++frames;
  }
  tw.Advance(0.1);

  const Vec2 v = Body(ball).Velocity();
  ASSERT_LT(v.x, 0) << "the ball did not come off the wall";
  EXPECT_NEAR(v.x, -v0.x, 1e-4f * c.speed);
  EXPECT_NEAR(v.y, v0.y, 1e-4f * c.speed);
  EXPECT_NEAR(v.Length(), c.speed, 1e-4f * c.speed);
  EXPECT_LT(ball.Position().x, 1.0f - 0.1f + 0.01f) << "the ball sank into the wall";
}

INSTANTIATE_TEST_SUITE_P(SpeedsAndAngles, WallBounce,
                         ::testing::Values(BounceCase{1, 0}, BounceCase{1, 45}, BounceCase{1, 80},
                                           BounceCase{2, 85}, BounceCase{5, 60}, BounceCase{20, 0},
                                           BounceCase{20, 89}, BounceCase{60, 30},
                                           BounceCase{84, 0}, BounceCase{84, 75},
                                           BounceCase{150, 45}, BounceCase{300, 10}),
                         [](const ::testing::TestParamInfo<BounceCase>& info) {
                           return "Speed" + std::to_string(static_cast<int>(info.param.speed)) +
                                  "At" +
                                  std::to_string(static_cast<int>(info.param.degreesFromNormal)) +
                                  "Degrees";
                         });

// A ball bouncing between two walls many times keeps its speed without any
// correction from the game.
TEST(WallBounce, ManyBouncesKeepTheSpeed) {
  testing_support::TestWorld tw;
  engine::Scene& scene = tw.ctx.CurrentScene();
  physics_test::MakeClosedBox(scene, 3.0f, 5.0f, 0.5f);
  engine::Node& slow = physics_test::MakeBall(scene, "Slow", {0, 0}, {0.8f, 0.6f});
  engine::Node& fast = physics_test::MakeBall(scene, "Fast", {1, 1}, {-48.0f, 64.0f});
  const int slowLayer = physics_test::World(tw).LayerIndex("Ball");
  slow.SetLayer(slowLayer);
  fast.SetLayer(slowLayer);
  physics_test::World(tw).SetLayerCollision(slowLayer, slowLayer, false);

  tw.Advance(60.0);

  EXPECT_NEAR(Body(slow).Velocity().Length(), 1.0f, 1e-3f);
  EXPECT_NEAR(Body(fast).Velocity().Length(), 80.0f, 80.0f * 1e-3f);
}

}  // namespace
