#include <gtest/gtest.h>

#include <ostream>

#include "tests/engine/physics/physics_test_scene.h"

namespace {

using engine::Node;
using engine::Vec2;
using physics_test::Body;
using physics_test::ContactLog;

struct ContactScene {
  testing_support::TestWorld tw;
  engine::Scene& scene = tw.ctx.CurrentScene();
};

// A ball meeting a brick is reported to both, once, each told of the other.
TEST(ContactDispatch, CollisionReachesBothSidesOnceWithTheOtherNode) {
  ContactScene s;
  Node& brick = physics_test::MakeBox(s.scene, "Brick", {2, 0}, {1, 1});
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {10, 0});
  auto& brickLog = brick.AddComponent<ContactLog>();
  auto& ballLog = ball.AddComponent<ContactLog>();

  s.tw.Advance(0.5);

  ASSERT_EQ(brickLog.hits.size(), 1u);
  ASSERT_EQ(ballLog.hits.size(), 1u);
  EXPECT_EQ(brickLog.CountWith(ball, false), 1);
  EXPECT_EQ(ballLog.CountWith(brick, false), 1);
  EXPECT_EQ(brickLog.hits[0].step, ballLog.hits[0].step);
  EXPECT_EQ(physics_test::World(s.tw).ContactsDispatched(), 1u);
  EXPECT_LT(Body(ball).Velocity().x, 0) << "the ball bounced";
}

// A brick made of two boxes, hit on their seam: both fixtures begin touching in
// the same step, and still each side hears of the pair once.
TEST(ContactDispatch, TwoShapesOfOneNodeMakeOneCallbackPerStep) {
  ContactScene s;
  Node& brick = s.scene.CreateNode("Brick");
  brick.localPosition = {2, 0, 0};
  brick.AddComponent<engine::BoxCollider2D>(Vec2{1, 1}, Vec2{0, 0.5f});
  brick.AddComponent<engine::BoxCollider2D>(Vec2{1, 1}, Vec2{0, -0.5f});
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {10, 0}, 0.2f);
  auto& brickLog = brick.AddComponent<ContactLog>();
  auto& ballLog = ball.AddComponent<ContactLog>();

  s.tw.Advance(0.5);

  EXPECT_EQ(brickLog.CountWith(ball, false), 1);
  EXPECT_EQ(ballLog.CountWith(brick, false), 1);
  EXPECT_EQ(physics_test::World(s.tw).ContactsDispatched(), 1u);
}

// Every enabled component of the node is told; a disabled one is not.
TEST(ContactDispatch, EveryEnabledComponentOfTheNodeIsTold) {
  ContactScene s;
  Node& brick = physics_test::MakeBox(s.scene, "Brick", {2, 0}, {1, 1});
  physics_test::MakeBall(s.scene, "Ball", {0, 0}, {10, 0});
  auto& first = brick.AddComponent<ContactLog>();
  auto& off = brick.AddComponent<ContactLog>();
  auto& second = brick.AddComponent<ContactLog>();
  off.SetEnabled(false);

  s.tw.Advance(0.5);

  EXPECT_EQ(first.hits.size(), 1u);
  EXPECT_EQ(second.hits.size(), 1u);
  EXPECT_TRUE(off.hits.empty());
}

// A ball flying through a trigger box: both are told of the trigger, nobody of
// a collision, and the ball goes on unchanged.
TEST(ContactDispatch, TriggerEnterReachesBothSidesAndLetsTheBallThrough) {
  ContactScene s;
  Node& area = physics_test::MakeBox(s.scene, "Area", {2, 0}, {1, 1});
  area.GetComponent<engine::BoxCollider2D>()->SetTrigger(true);
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {10, 0});
  auto& areaLog = area.AddComponent<ContactLog>();
  auto& ballLog = ball.AddComponent<ContactLog>();

  s.tw.Advance(0.5);

  EXPECT_EQ(areaLog.CountWith(ball, true), 1);
  EXPECT_EQ(ballLog.CountWith(area, true), 1);
  EXPECT_EQ(areaLog.hits.size(), 1u);
  EXPECT_EQ(ballLog.hits.size(), 1u);
  EXPECT_EQ(Body(ball).Velocity(), (Vec2{10, 0}));
  EXPECT_GT(ball.Position().x, 3.0f);
}

// The cannon's trigger area: a child node whose sensor rides on the ball's
// body. The brick hears of the trigger child first and of the ball's own body
// when it lands; the child hears of the brick.
TEST(ContactDispatch, TriggerOnAChildNodeRidesOnTheParentBody) {
  ContactScene s;
  Node& brick = physics_test::MakeBox(s.scene, "Brick", {3, 0}, {1, 1});
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {10, 0});
  Node& trigger = ball.CreateChild("CannonTrigger");
  auto& area = trigger.AddComponent<engine::CircleCollider2D>(0.6f);
  area.SetTrigger(true);
  auto& brickLog = brick.AddComponent<ContactLog>();
  auto& triggerLog = trigger.AddComponent<ContactLog>();

  s.tw.Advance(0.5);

  EXPECT_EQ(area.AttachedRigidbody(), &Body(ball));
  ASSERT_EQ(brickLog.hits.size(), 2u);
  EXPECT_EQ(brickLog.hits[0].other, &trigger);
  EXPECT_TRUE(brickLog.hits[0].trigger);
  EXPECT_EQ(brickLog.hits[1].other, &ball);
  EXPECT_FALSE(brickLog.hits[1].trigger);
  EXPECT_LT(brickLog.hits[0].step, brickLog.hits[1].step);
  EXPECT_EQ(triggerLog.CountWith(brick, true), 1);
}

// A trigger resting on a dynamic body (a splash waiting for bricks) still
// notices a brick that appears in it long after it stopped moving.
TEST(ContactDispatch, ARestingTriggerStillSeesNewShapes) {
  ContactScene s;
  Node& splash = s.scene.CreateNode("Splash");
  splash.AddComponent<engine::Rigidbody2D>();
  splash.AddComponent<engine::CircleCollider2D>(1.0f).SetTrigger(true);
  auto& log = splash.AddComponent<ContactLog>();
  s.tw.Advance(2.0);

  Node& brick = physics_test::MakeBox(s.scene, "Brick", {0.5f, 0}, {0.3f, 0.3f});
  s.tw.Advance(0.1);

  EXPECT_EQ(log.CountWith(brick, true), 1);
}

// A second touch after the ball has left is a new contact.
TEST(ContactDispatch, EachNewTouchIsReportedAgain) {
  ContactScene s;
  physics_test::MakeClosedBox(s.scene, 1.0f, 5.0f, 0.5f);
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {10, 0});
  auto& log = ball.AddComponent<ContactLog>();

  s.tw.Advance(1.0);  // 0.9 to the first wall, then 1.8 per crossing: 5 or 6 hits

  const Node* right = s.scene.Find("WallRight");
  const Node* left = s.scene.Find("WallLeft");
  ASSERT_GE(log.hits.size(), 5u);
  for (std::size_t i = 0; i < log.hits.size(); ++i) {
    EXPECT_EQ(log.hits[i].other, i % 2 == 0 ? right : left) << "hit " << i;
  }
}

struct LayerCase {
  bool ballsCollide;
};

void PrintTo(const LayerCase& c, std::ostream* os) {
  *os << (c.ballsCollide ? "balls collide" : "balls pass through");
}

class LayerMatrix : public ::testing::TestWithParam<LayerCase> {};

// Balls on the "Ball" layer pass through each other once the matrix says so,
// while they still hit the walls; with the pair switched on they bounce.
TEST_P(LayerMatrix, DecidesWhetherBallsMeet) {
  ContactScene s;
  engine::PhysicsWorld& world = physics_test::World(s.tw);
  const int ballLayer = world.LayerIndex("Ball");
  Node& a = physics_test::MakeBall(s.scene, "A", {-1, 0}, {5, 0}, 0.2f, ballLayer);
  Node& b = physics_test::MakeBall(s.scene, "B", {1, 0}, {-5, 0}, 0.2f, ballLayer);
  Node& wall = physics_test::MakeBox(s.scene, "Wall", {0, 2}, {10, 1});
  Node& c = physics_test::MakeBall(s.scene, "C", {3, 0}, {0, 5}, 0.2f, ballLayer);
  auto& logA = a.AddComponent<ContactLog>();
  auto& logC = c.AddComponent<ContactLog>();
  // Changed after the bodies exist: their fixtures are refiltered.
  world.SetLayerCollision(ballLayer, ballLayer, GetParam().ballsCollide);

  s.tw.Advance(0.4);

  EXPECT_EQ(world.LayersCollide(ballLayer, ballLayer), GetParam().ballsCollide);
  EXPECT_EQ(logC.CountWith(wall, false), 1) << "the wall still stops a ball";
  if (GetParam().ballsCollide) {
    EXPECT_EQ(logA.CountWith(b, false), 1);
    EXPECT_LT(Body(a).Velocity().x, 0);
  } else {
    EXPECT_TRUE(logA.hits.empty());
    EXPECT_EQ(Body(a).Velocity(), (Vec2{5, 0}));
    EXPECT_GT(a.Position().x, 0.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(BallPair, LayerMatrix,
                         ::testing::Values(LayerCase{false}, LayerCase{true}),
                         [](const ::testing::TestParamInfo<LayerCase>& info) {
                           return info.param.ballsCollide ? "Collide" : "PassThrough";
                         });

// A ball given its layer after it was made (the pool hands out a ball, then
// the field sets tag and layer) filters by the new one from the next step.
TEST(LayerMatrix, ALayerSetAfterTheBodyExistsTakesEffect) {
  ContactScene s;
  engine::PhysicsWorld& world = physics_test::World(s.tw);
  const int ballLayer = world.LayerIndex("Ball");
  world.SetLayerCollision(ballLayer, ballLayer, false);
  Node& a = physics_test::MakeBall(s.scene, "A", {-1, 0}, {5, 0}, 0.2f);
  Node& b = physics_test::MakeBall(s.scene, "B", {1, 0}, {-5, 0}, 0.2f);
  s.tw.Advance(0.02);
  a.SetLayer(ballLayer);
  b.SetLayer(ballLayer);

  s.tw.Advance(0.4);

  EXPECT_EQ(Body(a).Velocity(), (Vec2{5, 0}));
  EXPECT_EQ(Body(b).Velocity(), (Vec2{-5, 0}));
}

TEST(LayerMatrix, NamesMapToStableIndexesAndTheTableHasALimit) {
  testing_support::TestWorld tw;
  engine::PhysicsWorld& world = physics_test::World(tw);
  EXPECT_EQ(world.LayerIndex("Default"), 0);
  const int ball = world.LayerIndex("Ball");
  const int cannon = world.LayerIndex("CANNON");
  EXPECT_EQ(ball, 1);
  EXPECT_EQ(cannon, 2);
  EXPECT_EQ(world.LayerIndex("Ball"), ball);
  EXPECT_EQ(world.FindLayer("CANNON"), cannon);
  EXPECT_EQ(world.FindLayer("Missing"), -1);
  EXPECT_EQ(world.LayerName(cannon), "CANNON");
  for (int i = 3; i < engine::PhysicsLayers::kCount; ++i) {
    EXPECT_EQ(world.LayerIndex("L" + std::to_string(i)), i);
  }
  EXPECT_EQ(world.LayerIndex("OneTooMany"), -1);
  EXPECT_TRUE(world.LayersCollide(ball, cannon));
  world.SetLayerCollision(ball, cannon, false);
  EXPECT_FALSE(world.LayersCollide(cannon, ball));
  world.SetLayerCollision(-1, 40, false);  // ignored, logged
  EXPECT_TRUE(world.LayersCollide(0, 0));
}

}  // namespace
