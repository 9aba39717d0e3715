#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "tests/engine/physics/physics_test_scene.h"

namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;
using physics_test::Body;
using physics_test::ContactLog;

constexpr bool kSwept = true;
constexpr float kSkin = 0.01f;  // Box2D's rounding of a polygon

using physics_test::PhysicsScene;

// A dynamic box at rest: a Box2D-moved ball bounces off it, a swept one flies
// through it.
Node& MakeCrate(engine::Scene& scene, Vec2 center) {
  Node& crate = physics_test::MakeBox(scene, "Crate", center, {0.4f, 2});
  crate.AddComponent<engine::Rigidbody2D>();
  return crate;
}

TEST(SweptBody, ReadsAndSetsVelocityAndPositionLikeAnyBody) {
  PhysicsScene s;
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {}, 0.1f, 0, kSwept);
  engine::Rigidbody2D& body = Body(ball);
  s.tw.Advance(0.02);
  EXPECT_EQ(ball.Position(), (Vec3{}));

  body.SetVelocity({3, -4});
  body.SetPosition({1, 2});
  EXPECT_EQ(body.Velocity(), (Vec2{3, -4}));
  EXPECT_EQ(body.Position(), (Vec2{1, 2}));
  EXPECT_EQ(ball.Position(), (Vec3{1, 2, 0}));

  s.tw.Advance(0.5);
  EXPECT_EQ(body.Velocity(), (Vec2{3, -4})) << "the sweep hands the velocity back";
  EXPECT_NEAR(body.Position().x, 2.5f, 1e-4f);
  EXPECT_NEAR(body.Position().y, 0.0f, 1e-4f);
  EXPECT_EQ(ball.Position().XY(), body.Position());

  // A node moved by code takes the body along before the next step.
  ball.localPosition = {-3, 0, 0};
  s.tw.Advance(0.1);
  EXPECT_NEAR(body.Position().x, -2.7f, 1e-4f);
  EXPECT_NEAR(body.Position().y, -0.4f, 1e-4f);
}

// Frozen, the ball stands still and reads no velocity; thawed, it flies on
// with the velocity it had (the one its bounce gave it), bouncing off what it
// meets.
TEST(SweptBody, FreezeStopsItAndThawGivesBackItsVelocity) {
  PhysicsScene s;
  Node& right = physics_test::MakeBox(s.scene, "Right", {1, 0}, {1, 4});  // face at 0.5
  Node& left = physics_test::MakeBox(s.scene, "Left", {-2, 0}, {1, 4});   // face at -1.5
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {4, 0}, 0.1f, 0, kSwept);
  engine::Rigidbody2D& body = Body(ball);
  auto& log = ball.AddComponent<ContactLog>();
  s.tw.Advance(0.2);  // off the right wall at 0.39, back to -0.02
  ASSERT_EQ(log.CountWith(right, false), 1);
  const Vec3 stoppedAt = ball.Position();

  body.Freeze();
  s.tw.Advance(1.0);
  EXPECT_EQ(body.Velocity(), (Vec2{}));
  EXPECT_EQ(ball.Position(), stoppedAt);

  body.Thaw();
  EXPECT_EQ(body.Velocity(), (Vec2{-4, 0}));
  s.tw.Advance(0.2);
  EXPECT_EQ(body.Velocity(), (Vec2{-4, 0}));
  EXPECT_NEAR(ball.Position().x, stoppedAt.x - 0.8f, 1e-4f);
  s.tw.Advance(0.5);  // off the left wall at -1.39
  EXPECT_EQ(log.CountWith(left, false), 1);
  EXPECT_EQ(body.Velocity(), (Vec2{4, 0}));
}

struct PauseCase {
  std::string name;
  std::function<void(Node&, bool)> setOn;
};

void PrintTo(const PauseCase& c, std::ostream* os) {
  *os << c.name;
}

class SweptBodyPause : public ::testing::TestWithParam<PauseCase> {};

// A body switched off and on again keeps the velocity it had (here the one a
// bounce gave it), and is swept again: it flies through a dynamic body and
// bounces off a wall.
TEST_P(SweptBodyPause, ComesBackWithItsVelocityAndStillSwept) {
  PhysicsScene s;
  Node& right = physics_test::MakeBox(s.scene, "Right", {2, 0}, {1, 4});  // face at 1.5
  Node& crate = MakeCrate(s.scene, {-1, 0});
  Node& left = physics_test::MakeBox(s.scene, "Left", {-3, 0}, {1, 4});  // face at -2.5
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {10, 0}, 0.1f, 0, kSwept);
  auto& log = ball.AddComponent<ContactLog>();
  s.tw.Advance(0.2);  // off the right wall at 1.39, back to 0.78
  ASSERT_EQ(log.CountWith(right, false), 1);
  const Vec3 pausedAt = ball.Position();

  GetParam().setOn(ball, false);
  s.tw.Advance(0.2);
  EXPECT_EQ(ball.Position(), pausedAt);
  GetParam().setOn(ball, true);
  EXPECT_TRUE(Body(ball).HasBody());
  EXPECT_EQ(Body(ball).Velocity(), (Vec2{-10, 0}));

  s.tw.Advance(0.4);  // through the crate, off the left wall at -2.39, back to -1.56
  EXPECT_EQ(log.CountWith(crate, false), 0);
  EXPECT_EQ(log.CountWith(left, false), 1);
  EXPECT_EQ(Body(ball).Velocity(), (Vec2{10, 0}));
  EXPECT_NEAR(ball.Position().x, -1.56f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SweptBodyPause,
    ::testing::Values(PauseCase{"TheRigidbody",
                                [](Node& ball, bool on) { Body(ball).SetEnabled(on); }},
                      PauseCase{"TheNode", [](Node& ball, bool on) { ball.SetActive(on); }}),
    [](const ::testing::TestParamInfo<PauseCase>& info) { return info.param.name; });

// Switched on after its circle exists, the ball keeps its velocity and is
// swept from the next step: through the crate, off the wall. Switched off, it
// is a Box2D ball again, which bounces off the crate.
TEST(SweptBody, TheModeSwitchesOnAndOffOnABallThatExists) {
  PhysicsScene s;
  Node& crate = MakeCrate(s.scene, {2, 0});
  Node& wall = physics_test::MakeBox(s.scene, "Wall", {4, 0}, {1, 4});
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {10, 0});
  auto& log = ball.AddComponent<ContactLog>();
  s.tw.Advance(0.02);

  Body(ball).SetSweptBounce(true);
  EXPECT_TRUE(Body(ball).IsSweptBounce());
  EXPECT_EQ(Body(ball).Velocity(), (Vec2{10, 0}));
  s.tw.Advance(0.4);  // to the wall's face at 3.5 and back to 2.6
  EXPECT_EQ(log.CountWith(crate, false), 0);
  EXPECT_EQ(log.CountWith(wall, false), 1);
  EXPECT_EQ(Body(ball).Velocity(), (Vec2{-10, 0}));

  Body(ball).SetSweptBounce(false);
  EXPECT_EQ(Body(ball).Velocity(), (Vec2{-10, 0}));
  s.tw.Advance(0.1);  // the crate's face is at 2.2
  EXPECT_EQ(log.CountWith(crate, false), 1);
  EXPECT_GT(Body(ball).Velocity().x, 0.0f) << "bounced back off the crate";
  EXPECT_LT(Body(crate).Velocity().x, 0.0f) << "and pushed it";
}

// The cannon ball: a swept ball on a layer that does not meet bricks, with a
// trigger child on one that does. Every brick it passes hears of the trigger
// once, nobody of a collision, and the ball flies on unchanged.
TEST(SweptBody, ATriggerChildStillReportsTheBricksItPasses) {
  PhysicsScene s;
  const int brickLayer = s.world.LayerIndex("Brick");
  const int cannonLayer = s.world.LayerIndex("Cannon");
  const int splashLayer = s.world.LayerIndex("Splash");
  s.world.SetLayerCollision(cannonLayer, brickLayer, false);
  Node* bricks[3];
  ContactLog* brickLogs[3];
  for (int i = 0; i < 3; ++i) {
    bricks[i] = &physics_test::MakeBox(s.scene, "Brick", {1.0f + i, 0}, {0.5f, 0.5f});
    bricks[i]->SetLayer(brickLayer);
    brickLogs[i] = &bricks[i]->AddComponent<ContactLog>();
  }
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {40, 0}, 0.1f, cannonLayer, kSwept);
  Node& trigger = ball.CreateChild("CannonTrigger");
  trigger.SetLayer(splashLayer);
  auto& area = trigger.AddComponent<engine::CircleCollider2D>(0.3f);
  area.SetTrigger(true);
  auto& ballLog = ball.AddComponent<ContactLog>();
  auto& triggerLog = trigger.AddComponent<ContactLog>();

  s.tw.Advance(0.2);

  EXPECT_EQ(area.AttachedRigidbody(), &Body(ball));
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(brickLogs[i]->CountWith(trigger, true), 1);
    EXPECT_EQ(brickLogs[i]->hits.size(), 1u);
    EXPECT_EQ(triggerLog.CountWith(*bricks[i], true), 1);
  }
  EXPECT_TRUE(ballLog.hits.empty());
  EXPECT_EQ(Body(ball).Velocity(), (Vec2{40, 0}));
  EXPECT_NEAR(ball.Position().x, 8.0f, 1e-4f);
}

// Between steps the world keeps a swept ball's place itself; a box given to
// the ball later is Box2D's to collide, and it must stand where the ball has
// flown to, not where the ball started.
TEST(SweptBody, ABoxGivenToAFlyingBallStandsWhereTheBallIs) {
  PhysicsScene s;
  // Above the ball's path (its circle passes below it) and far from its start.
  Node& marker = physics_test::MakeBox(s.scene, "Marker", {2, 0.8f}, {0.4f, 0.4f});
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {1, 0}, 0.1f, 0, kSwept);
  auto& ballLog = ball.AddComponent<ContactLog>();
  s.tw.Advance(2.0);
  ASSERT_NEAR(ball.Position().x, 2.0f, 1e-3f);
  ASSERT_TRUE(ballLog.hits.empty());

  auto& reach = ball.AddComponent<engine::BoxCollider2D>(Vec2{1, 2});  // up to y = 1
  reach.SetTrigger(true);
  s.tw.Advance(0.02);

  EXPECT_EQ(ballLog.CountWith(marker, true), 1);
  EXPECT_NEAR(Body(ball).Position().x, 2.02f, 1e-3f);
  EXPECT_EQ(Body(ball).Velocity(), (Vec2{1, 0}));
  EXPECT_EQ(ball.Position().XY(), Body(ball).Position());
}

struct MixCase {
  float ball;
  float brick;
  float speedBack;
};

void PrintTo(const MixCase& c, std::ostream* os) {
  *os << "ball " << c.ball << ", brick " << c.brick;
}

class SweptRestitution : public ::testing::TestWithParam<MixCase> {};

// The circle's restitution and the shape's mix by the larger, as in Box2D.
TEST_P(SweptRestitution, TheBounceTakesTheLargerOfTheTwo) {
  const MixCase& c = GetParam();
  PhysicsScene s;
  Node& brick = physics_test::MakeBox(s.scene, "Brick", {2, 0}, {1, 1});
  brick.GetComponent<engine::BoxCollider2D>()->SetRestitution(c.brick);
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {10, 0}, 0.1f, 0, kSwept);
  ball.GetComponent<engine::CircleCollider2D>()->SetRestitution(c.ball);

  s.tw.Advance(0.3);

  EXPECT_NEAR(Body(ball).Velocity().x, -c.speedBack, 1e-4f);
  EXPECT_EQ(Body(ball).Velocity().y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Materials, SweptRestitution,
                         ::testing::Values(MixCase{1, 0, 10}, MixCase{0.5f, 0, 5},
                                           MixCase{0.5f, 0.8f, 8}, MixCase{0, 0, 0}),
                         [](const ::testing::TestParamInfo<MixCase>& info) {
                           return "Ball" + std::to_string(static_cast<int>(info.param.ball * 100)) +
                                  "Brick" +
                                  std::to_string(static_cast<int>(info.param.brick * 100));
                         });

struct RadiusCase {
  std::string name;
  std::function<void(PhysicsScene&, Node& parent, Node& ball)> change;
  float radius;  // the circle's world radius after the change
};

void PrintTo(const RadiusCase& c, std::ostream* os) {
  *os << c.name;
}

class SweptRadius : public ::testing::TestWithParam<std::tuple<RadiusCase, bool>> {};

// The circle swept is the collider's, at its node's world scale: a ball
// creeping at a wall turns where its edge meets the wall's skin, for a swept
// ball as for a Box2D one.
TEST_P(SweptRadius, FollowsTheRadiusAndTheScale) {
  const auto& [c, swept] = GetParam();
  PhysicsScene s;
  physics_test::MakeBox(s.scene, "Wall", {1.5f, 0}, {1, 4});  // its face at x = 1
  Node& parent = s.scene.CreateNode("Balls");
  Node& ball = parent.CreateChild("Ball");
  auto& body = ball.AddComponent<engine::Rigidbody2D>();
  body.SetSweptBounce(swept);
  auto& circle = ball.AddComponent<engine::CircleCollider2D>(0.1f);
  circle.SetRestitution(1);
  circle.SetFriction(0);
  body.SetVelocity({1, 0});
  s.tw.Advance(0.02);

  c.change(s, parent, ball);
  float farthest = 0;
  for (int step = 0; step < 60; ++step) {
    s.tw.Advance(0.02);
    farthest = std::max(farthest, ball.Position().x);
  }

  EXPECT_LT(body.Velocity().x, 0.0f) << "it met the wall";
  // Within a step's travel of where its edge meets the skin: Box2D's ball
  // turns up to a step in, a swept one up to a step short.
  const float turn = 1.0f - kSkin - c.radius;
  EXPECT_NEAR(farthest, turn, 0.025f);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SweptRadius,
    ::testing::Combine(::testing::Values(RadiusCase{"Unchanged", [](PhysicsScene&, Node&, Node&) {},
                                                    0.1f},
                                         RadiusCase{"SetRadius",
                                                    [](PhysicsScene&, Node&, Node& ball) {
                                                      ball.GetComponent<engine::CircleCollider2D>()
                                                          ->SetRadius(0.4f);
                                                    },
                                                    0.4f},
                                         RadiusCase{"NodeScale",
                                                    [](PhysicsScene&, Node&, Node& ball) {
                                                      ball.localScale = {3, 2, 1};
                                                    },
                                                    0.3f},
                                         RadiusCase{"ParentScale",
                                                    [](PhysicsScene& s, Node& parent, Node&) {
                                                      parent.localScale = {2, 2, 1};
                                                      s.world.SyncTransform(parent);
                                                    },
                                                    0.2f}),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<RadiusCase, bool>>& info) {
      return std::get<0>(info.param).name + (std::get<1>(info.param) ? "Swept" : "Box2D");
    });

}  // namespace
