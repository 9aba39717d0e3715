#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/physics/physics_test_scene.h"

namespace {

using engine::Node;
using engine::Vec2;
using physics_test::Body;
using physics_test::ContactLog;

constexpr bool kSwept = true;

using physics_test::PhysicsScene;

// A swept ball meeting a brick is reported once to each side, the brick's
// side first (as Box2D orders a box against a circle), in the same step.
TEST(SweptContact, AHitReachesBothSidesOnceTheShapeFirst) {
  PhysicsScene s;
  Node& brick = physics_test::MakeBox(s.scene, "Brick", {2, 0}, {1, 1});
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {10, 0}, 0.1f, 0, kSwept);
  auto& brickLog = brick.AddComponent<ContactLog>();
  auto& ballLog = ball.AddComponent<ContactLog>();
  std::vector<const Node*> told;
  brickLog.onHit = [&](Node&) { told.push_back(&brick); };
  ballLog.onHit = [&](Node&) { told.push_back(&ball); };

  s.tw.Advance(0.5);

  EXPECT_EQ(told, (std::vector<const Node*>{&brick, &ball}));
  EXPECT_EQ(brickLog.CountWith(ball, false), 1);
  EXPECT_EQ(ballLog.CountWith(brick, false), 1);
  ASSERT_EQ(brickLog.hits.size(), 1u);
  ASSERT_EQ(ballLog.hits.size(), 1u);
  EXPECT_EQ(brickLog.hits[0].step, ballLog.hits[0].step);
  EXPECT_EQ(s.world.ContactsDispatched(), 1u);
  EXPECT_EQ(Body(ball).Velocity(), (Vec2{-10, 0})) << "bounced straight back at full speed";
  EXPECT_LT(ball.Position().x, 1.4f);
}

struct DoubleBounceCase {
  std::string name;
  bool oneNode;  // both walls are shapes of one brick, or two bricks
  // A small trigger child makes Box2D step the ball's body in two sub-steps,
  // one bounce in each.
  bool carriesTrigger;
  int subSteps;
};

void PrintTo(const DoubleBounceCase& c, std::ostream* os) {
  *os << c.name;
}

class SweptDoubleBounce : public ::testing::TestWithParam<DoubleBounceCase> {};

// A ball of speed 150 between two walls 2 apart bounces off both in one step
// (3 units of travel): off one brick it is one call to each side, in one
// sub-step or two; off two bricks one call for each pair.
TEST_P(SweptDoubleBounce, BouncesInOneStepAreOneCallPerPair) {
  PhysicsScene s;
  Node& right = s.scene.CreateNode("Right");
  right.AddComponent<engine::BoxCollider2D>(Vec2{0.2f, 2}, Vec2{1.1f, 0});
  Node& left = GetParam().oneNode ? right : s.scene.CreateNode("Left");
  left.AddComponent<engine::BoxCollider2D>(Vec2{0.2f, 2}, Vec2{-1.1f, 0});
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {150, 0}, 0.1f, 0, kSwept);
  if (GetParam().carriesTrigger)
    ball.CreateChild("Sensor").AddComponent<engine::CircleCollider2D>(0.05f).SetTrigger(true);
  auto& ballLog = ball.AddComponent<ContactLog>();
  auto& rightLog = right.AddComponent<ContactLog>();

  s.tw.Advance(0.02);

  EXPECT_EQ(s.world.LastSubSteps(), GetParam().subSteps);
  EXPECT_EQ(Body(ball).Velocity(), (Vec2{150, 0})) << "two bounces: heading right again";
  EXPECT_LT(ball.Position().x, 0.0f);
  EXPECT_EQ(rightLog.CountWith(ball, false), 1);
  if (GetParam().oneNode) {
    EXPECT_EQ(rightLog.hits.size(), 1u);
    EXPECT_EQ(ballLog.hits.size(), 1u);
    EXPECT_EQ(s.world.ContactsDispatched(), 1u);
  } else {
    EXPECT_EQ(ballLog.CountWith(right, false), 1);
    EXPECT_EQ(ballLog.CountWith(left, false), 1);
    EXPECT_EQ(s.world.ContactsDispatched(), 2u);
  }
}

INSTANTIATE_TEST_SUITE_P(Walls, SweptDoubleBounce,
                         ::testing::Values(DoubleBounceCase{"OneBrick", true, false, 1},
                                           DoubleBounceCase{"OneBrickInTwoSubSteps", true, true, 2},
                                           DoubleBounceCase{"TwoBricks", false, false, 1}),
                         [](const ::testing::TestParamInfo<DoubleBounceCase>& info) {
                           return info.param.name;
                         });

struct PassCase {
  std::string name;
  std::function<Node&(PhysicsScene&)> make;  // a shape on the ball's path, 1.5 .. 2.5
};

void PrintTo(const PassCase& c, std::ostream* os) {
  *os << c.name;
}

class SweptPassesThrough : public ::testing::TestWithParam<PassCase> {};

// A swept ball bounces off static solid shapes only: it flies on through a
// moving body, a body at rest, and a static shape on a layer it does not meet.
TEST_P(SweptPassesThrough, ShapesItDoesNotBounceOff) {
  PhysicsScene s;
  Node& shape = GetParam().make(s);
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {10, 0}, 0.1f, 0, kSwept);
  auto& ballLog = ball.AddComponent<ContactLog>();
  auto& shapeLog = shape.AddComponent<ContactLog>();

  s.tw.Advance(0.4);

  EXPECT_EQ(Body(ball).Velocity(), (Vec2{10, 0}));
  EXPECT_NEAR(ball.Position().x, 4.0f, 1e-4f);
  EXPECT_TRUE(ballLog.hits.empty());
  EXPECT_TRUE(shapeLog.hits.empty());
}

Node& MovingBody(PhysicsScene& s, engine::Vec2 velocity) {
  Node& node = physics_test::MakeBox(s.scene, "Crate", {2, 0}, {1, 1});
  node.AddComponent<engine::Rigidbody2D>().SetVelocity(velocity);
  return node;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SweptPassesThrough,
    ::testing::Values(
        PassCase{"ADynamicBodyAtRest", [](PhysicsScene& s) -> Node& { return MovingBody(s, {}); }},
        PassCase{"AMovingDynamicBody",
                 [](PhysicsScene& s) -> Node& {
                   return MovingBody(s, {-1, 0});
                 }},
        PassCase{"AKinematicBody",
                 [](PhysicsScene& s) -> Node& {
                   Node& node = physics_test::MakeBox(s.scene, "Platform", {2, 0}, {1, 1});
                   node.AddComponent<engine::Rigidbody2D>(engine::BodyType::Kinematic);
                   return node;
                 }},
        PassCase{"AStaticShapeOnALayerItDoesNotMeet",
                 [](PhysicsScene& s) -> Node& {
                   const int ghost = s.world.LayerIndex("Ghost");
                   s.world.SetLayerCollision(ghost, 0, false);
                   Node& node = physics_test::MakeBox(s.scene, "Ghost", {2, 0}, {1, 1});
                   node.SetLayer(ghost);
                   return node;
                 }}),
    [](const ::testing::TestParamInfo<PassCase>& info) { return info.param.name; });

struct SeamCase {
  std::string name;
  // Makes the lower of two bricks meeting on the ball's path something the
  // ball may or may not meet.
  std::function<void(PhysicsScene&, Node&)> setUp;
  bool lowerHit;
};

void PrintTo(const SeamCase& c, std::ostream* os) {
  *os << c.name;
}

class SweptSeam : public ::testing::TestWithParam<SeamCase> {};

// A ball flying along the seam of two bricks hurts both, as Box2D's touch
// in a shape's skin does; a neighbour it does not meet hears nothing.
TEST_P(SweptSeam, AHitOnTheSeamReachesTheNeighbourOnlyIfTheBallMeetsIt) {
  PhysicsScene s;
  Node& upper = physics_test::MakeBox(s.scene, "Upper", {2, 0.5f}, {1, 1});
  Node& lower = physics_test::MakeBox(s.scene, "Lower", {2, -0.5f}, {1, 1});
  GetParam().setUp(s, lower);
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {10, 0}, 0.1f, 0, kSwept);
  auto& upperLog = upper.AddComponent<ContactLog>();
  auto& lowerLog = lower.AddComponent<ContactLog>();

  s.tw.Advance(0.2);  // the faces are at 1.5

  EXPECT_EQ(upperLog.CountWith(ball, false), 1);
  EXPECT_EQ(lowerLog.CountWith(ball, false), GetParam().lowerHit ? 1 : 0);
  EXPECT_EQ(Body(ball).Velocity(), (Vec2{-10, 0}));
}

INSTANTIATE_TEST_SUITE_P(Neighbours, SweptSeam,
                         ::testing::Values(SeamCase{"ABrick", [](PhysicsScene&, Node&) {}, true},
                                           SeamCase{"AShapeOnALayerItDoesNotMeet",
                                                    [](PhysicsScene& s, Node& lower) {
                                                      const int ghost = s.world.LayerIndex("Ghost");
                                                      s.world.SetLayerCollision(ghost, 0, false);
                                                      lower.SetLayer(ghost);
                                                    },
                                                    false},
                                           SeamCase{"AShapeOfADynamicBody",
                                                    [](PhysicsScene&, Node& lower) {
                                                      lower.AddComponent<engine::Rigidbody2D>();
                                                    },
                                                    false}),
                         [](const ::testing::TestParamInfo<SeamCase>& info) {
                           return info.param.name;
                         });

// The field's cannon ball switches its node to a layer that does not meet
// bricks and flies through them; switched back, it bounces off them again.
TEST(SweptContact, ALayerSwitchLetsTheBallThroughBricksAndBack) {
  PhysicsScene s;
  const int ballLayer = s.world.LayerIndex("Ball");
  const int brickLayer = s.world.LayerIndex("Brick");
  const int cannonLayer = s.world.LayerIndex("Cannon");
  s.world.SetLayerCollision(cannonLayer, brickLayer, false);
  Node& first = physics_test::MakeBox(s.scene, "First", {1, 0}, {0.2f, 1});
  Node& second = physics_test::MakeBox(s.scene, "Second", {3, 0}, {0.2f, 1});
  first.SetLayer(brickLayer);
  second.SetLayer(brickLayer);
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {10, 0}, 0.1f, ballLayer, kSwept);
  auto& ballLog = ball.AddComponent<ContactLog>();
  s.tw.Advance(0.02);  // at 0.2, the first brick's face at 0.9

  ball.SetLayer(cannonLayer);
  s.tw.Advance(0.2);  // through the first brick to 2.2
  EXPECT_TRUE(ballLog.hits.empty());
  EXPECT_EQ(Body(ball).Velocity(), (Vec2{10, 0}));
  EXPECT_NEAR(ball.Position().x, 2.2f, 1e-4f);

  ball.SetLayer(ballLayer);
  s.tw.Advance(0.1);  // the second brick's face is at 2.9
  EXPECT_EQ(ballLog.CountWith(second, false), 1);
  EXPECT_EQ(ballLog.CountWith(first, false), 0);
  EXPECT_EQ(Body(ball).Velocity(), (Vec2{-10, 0}));
  EXPECT_LT(ball.Position().x, 2.8f);
}

}  // namespace
