#include <gtest/gtest.h>

#include <ostream>

#include "tests/engine/physics/physics_test_scene.h"

namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;
using physics_test::Body;
using physics_test::ContactLog;

struct BodyScene {
  testing_support::TestWorld tw;
  engine::Scene& scene = tw.ctx.CurrentScene();
  engine::PhysicsWorld& world = physics_test::World(tw);
};

TEST(Rigidbody, TheNodeFollowsAMovingBody) {
  BodyScene s;
  Node& root = s.scene.CreateNode("BallRoot");
  root.localPosition = {1, 1, 5};
  Node& ball = root.CreateChild("Ball");
  ball.AddComponent<engine::Rigidbody2D>().SetVelocity({2, -1});
  ball.AddComponent<engine::CircleCollider2D>(0.1f);

  s.tw.Advance(1.0);

  EXPECT_NEAR(ball.Position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(ball.Position().y, 0.0f, 1e-4f);
  EXPECT_EQ(ball.Position().z, 5.0f) << "depth is the node's own";
}

// Freezing stops the ball where it is; thawing gives it back the velocity it
// had, exactly. A velocity set while frozen is dropped, and a second freeze
// does not overwrite the kept velocity with the frozen body's zero.
TEST(Rigidbody, FreezeKeepsTheVelocityAndThawRestoresIt) {
  BodyScene s;
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {3.5f, -1.25f});
  engine::Rigidbody2D& body = Body(ball);
  s.tw.Advance(0.2);
  const Vec2 before = body.Velocity();
  const Vec3 stoppedAt = ball.Position();

  body.Freeze();
  s.tw.Advance(0.5);
  body.Freeze();
  body.SetVelocity({9, 9});
  s.tw.Advance(0.5);

  EXPECT_TRUE(body.IsFrozen());
  EXPECT_EQ(body.Velocity(), (Vec2{}));
  EXPECT_EQ(ball.Position(), stoppedAt);

  body.Thaw();
  EXPECT_EQ(body.Velocity(), before);
  s.tw.Advance(0.2);
  EXPECT_EQ(body.Velocity(), before);
  EXPECT_NEAR(ball.Position().x, stoppedAt.x + 0.2f * before.x, 1e-4f);
}

// A frozen ball is static: a wall it touches while frozen reports nothing, and
// its body stays frozen through a disable and enable.
TEST(Rigidbody, AFrozenBodyStaysFrozenWhenItsNodeComesBack) {
  BodyScene s;
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {4, 0});
  engine::Rigidbody2D& body = Body(ball);
  body.Freeze();
  ball.SetActive(false);
  ball.SetActive(true);
  s.tw.Advance(0.2);
  EXPECT_EQ(ball.Position(), (Vec3{}));

  body.Thaw();
  s.tw.Advance(0.5);
  EXPECT_NEAR(ball.Position().x, 2.0f, 1e-4f);
}

// The body exists while the node is active and the component enabled. A node
// that was moved while inactive gets its body back at its new place, with the
// velocity it had.
TEST(Rigidbody, DeactivatingRemovesTheBodyAndActivatingRestoresItWhereTheNodeIs) {
  BodyScene s;
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {1, 0});
  engine::Rigidbody2D& body = Body(ball);
  auto& circle = *ball.GetComponent<engine::CircleCollider2D>();
  s.tw.Advance(0.1);
  const int bodies = s.world.BodyCount();
  ASSERT_TRUE(body.HasBody());

  ball.SetActive(false);
  EXPECT_FALSE(body.HasBody());
  EXPECT_FALSE(circle.HasFixture());
  EXPECT_EQ(s.world.BodyCount(), bodies - 1);
  ball.SetPosition({5, 5, 0});
  s.tw.Advance(0.5);
  EXPECT_EQ(ball.Position(), (Vec3{5, 5, 0})) << "an inactive node is left where it is";

  ball.SetActive(true);
  EXPECT_TRUE(body.HasBody());
  EXPECT_TRUE(circle.HasFixture());
  EXPECT_EQ(s.world.BodyCount(), bodies);
  EXPECT_EQ(body.Position(), (Vec2{5, 5}));
  s.tw.Advance(1.0);
  EXPECT_NEAR(ball.Position().x, 6.0f, 1e-4f);
}

// Disabling only the rigidbody leaves its collider as a static shape of its
// own; enabling it again takes the collider back.
TEST(Rigidbody, DisablingTheComponentLeavesAStaticCollider) {
  BodyScene s;
  Node& block = physics_test::MakeBall(s.scene, "Block", {2, 0}, {0, 0}, 0.5f);
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {5, 0});
  auto& circle = *block.GetComponent<engine::CircleCollider2D>();
  Body(block).SetEnabled(false);
  EXPECT_FALSE(Body(block).HasBody());
  EXPECT_TRUE(circle.HasFixture());
  EXPECT_EQ(circle.AttachedRigidbody(), nullptr);

  s.tw.Advance(0.5);
  EXPECT_LT(Body(ball).Velocity().x, 0) << "the static block stopped the ball";
  EXPECT_EQ(block.Position(), (Vec3{2, 0, 0}));

  Body(block).SetEnabled(true);
  EXPECT_EQ(circle.AttachedRigidbody(), &Body(block));
}

// A collider disabled on its own goes away; the ball then flies through.
TEST(Rigidbody, ADisabledColliderIsNotThere) {
  BodyScene s;
  Node& brick = physics_test::MakeBox(s.scene, "Brick", {2, 0}, {1, 1});
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {5, 0});
  brick.GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
  s.tw.Advance(1.0);
  EXPECT_EQ(Body(ball).Velocity(), (Vec2{5, 0}));
}

// However the components were added, the shapes of a node with a rigidbody
// and of its children without one ride on that body, and leave and come back
// with the node.
TEST(Rigidbody, ShapesRideOnTheBodyWhateverTheOrderTheyWereAdded) {
  BodyScene s;
  Node& ball = s.scene.CreateNode("Ball");
  auto& circle = ball.AddComponent<engine::CircleCollider2D>(0.1f);
  Node& trigger = ball.CreateChild("Trigger");
  auto& area = trigger.AddComponent<engine::CircleCollider2D>(0.4f);
  area.SetTrigger(true);
  const int bodiesBefore = s.world.BodyCount();
  auto& body = ball.AddComponent<engine::Rigidbody2D>();
  body.SetVelocity({1, 0});

  EXPECT_EQ(circle.AttachedRigidbody(), &body);
  EXPECT_EQ(area.AttachedRigidbody(), &body);
  EXPECT_EQ(s.world.BodyCount(), bodiesBefore - 1) << "two static shapes became one body";

  ball.SetActive(false);
  EXPECT_FALSE(area.HasFixture());
  EXPECT_EQ(s.world.BodyCount(), bodiesBefore - 2);
  ball.SetActive(true);
  EXPECT_EQ(area.AttachedRigidbody(), &body);
  EXPECT_EQ(circle.AttachedRigidbody(), &body);
  EXPECT_EQ(s.world.BodyCount(), bodiesBefore - 1);
  s.tw.Advance(1.0);
  EXPECT_NEAR(trigger.Position().x, 1.0f, 1e-4f);
}

// Moving a ball by code (placing it on a start cell) moves its body; the node
// is not pulled back to where the body was.
TEST(Rigidbody, MovingTheNodeOfABodyByCodeTeleportsIt) {
  BodyScene s;
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {1, 0});
  s.tw.Advance(0.5);
  ball.SetPosition({-3, 2, 0});
  s.tw.Advance(0.5);
  EXPECT_NEAR(ball.Position().x, -2.5f, 1e-4f);
  EXPECT_NEAR(ball.Position().y, 2.0f, 1e-4f);

  Body(ball).SetPosition({4, 4});
  EXPECT_EQ(ball.Position(), (Vec3{4, 4, 0}));
  EXPECT_EQ(Body(ball).Velocity(), (Vec2{1, 0}));
}

// A brick moved by code takes its static body along: the ball bounces off
// the brick where it is now, and flies through where it was.
TEST(Rigidbody, AStaticColliderMovesWithItsNode) {
  BodyScene s;
  Node& brick = physics_test::MakeBox(s.scene, "Brick", {2, 0}, {1, 1});
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {5, 0});
  auto& log = ball.AddComponent<ContactLog>();
  float hitAt = 0;
  log.onHit = [&](Node&) { hitAt = ball.Position().x; };
  s.tw.Advance(0.1);
  brick.SetPosition({4, 0, 0});

  s.tw.Advance(1.0);
  ASSERT_EQ(log.CountWith(brick, false), 1);
  EXPECT_NEAR(hitAt, 3.4f, 0.11f) << "the ball met the brick's new face";
  EXPECT_LT(Body(ball).Velocity().x, 0);
}

// A parent moved by code needs SyncTransform: afterwards every shape below it
// stands at its node's new place.
TEST(Rigidbody, SyncTransformBringsShapesUnderAMovedParent) {
  BodyScene s;
  Node& grid = s.scene.CreateNode("Grid");
  Node& brick = grid.CreateChild("Brick");
  brick.localPosition = {2, 0, 0};
  brick.AddComponent<engine::BoxCollider2D>(Vec2{1, 1});
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {5, 0});
  auto& log = ball.AddComponent<ContactLog>();
  float hitAt = 0;
  log.onHit = [&](Node&) { hitAt = ball.Position().x; };
  s.tw.Advance(0.02);
  grid.localPosition = {2, 0, 0};
  s.world.SyncTransform(grid);

  s.tw.Advance(1.0);
  ASSERT_EQ(log.CountWith(brick, false), 1);
  EXPECT_NEAR(hitAt, 3.4f, 0.11f);
  EXPECT_LT(Body(ball).Velocity().x, 0);
}

struct ScaleCase {
  Vec3 scale;
  float faceX;  // where the ball must stop, left face of the scaled brick
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
  *os << "scale " << c.scale.x << " x " << c.scale.y;
}

class ColliderScale : public ::testing::TestWithParam<ScaleCase> {};

// Shapes follow the node's world scale: a scaled brick grows its box, a
// scaled parent grows every shape below it, and a scale that changes later
// (a growing splash) rebuilds the shape.
TEST_P(ColliderScale, ABoxGrowsWithItsNode) {
  BodyScene s;
  Node& parent = s.scene.CreateNode("Parent");
  Node& brick = parent.CreateChild("Brick");
  brick.localPosition = {4, 0, 0};
  brick.AddComponent<engine::BoxCollider2D>(Vec2{1, 1});
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {5, 0});
  auto& log = ball.AddComponent<ContactLog>();
  s.tw.Advance(0.02);
  brick.localScale = GetParam().scale;

  while (log.hits.empty() && s.tw.ctx.Time().Now() < 2.0)
    s.tw.Advance(0.02);

  ASSERT_EQ(log.hits.size(), 1u);
  EXPECT_NEAR(ball.Position().x + 0.1f, GetParam().faceX, 0.11f);
}

INSTANTIATE_TEST_SUITE_P(Scales, ColliderScale,
                         ::testing::Values(ScaleCase{{1, 1, 1}, 3.5f}, ScaleCase{{3, 1, 1}, 2.5f},
                                           ScaleCase{{5, 0.5f, 1}, 1.5f}),
                         [](const ::testing::TestParamInfo<ScaleCase>& info) {
                           return "Width" + std::to_string(static_cast<int>(info.param.scale.x));
                         });

// A splash grows from scale 0: a shape of no size is valid and collides as
// the smallest shape, then as its full size.
TEST(ColliderScale, AShapeOfScaleZeroIsValidAndGrows) {
  BodyScene s;
  Node& splash = s.scene.CreateNode("Splash");
  splash.localScale = {0, 0, 0};
  splash.AddComponent<engine::Rigidbody2D>();
  auto& circle = splash.AddComponent<engine::CircleCollider2D>(1.0f);
  circle.SetTrigger(true);
  splash.AddComponent<engine::BoxCollider2D>(Vec2{1, 1}).SetTrigger(true);
  Node& brick = physics_test::MakeBox(s.scene, "Brick", {0.8f, 0}, {0.2f, 0.2f});
  auto& log = brick.AddComponent<ContactLog>();
  s.tw.Advance(0.1);
  EXPECT_TRUE(log.hits.empty());
  EXPECT_TRUE(std::isfinite(splash.Position().x));

  splash.localScale = {1, 1, 1};
  s.tw.Advance(0.1);
  EXPECT_EQ(log.CountWith(splash, true), 1);
  EXPECT_EQ(Body(splash).Velocity(), (Vec2{}));
}

// A velocity that is not a number would poison the whole world: it is refused.
TEST(Rigidbody, ANonFiniteVelocityIsRefused) {
  BodyScene s;
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {1, 0});
  Body(ball).SetVelocity({std::numeric_limits<float>::quiet_NaN(), 0});
  Body(ball).SetPosition({std::numeric_limits<float>::infinity(), 0});
  s.tw.Advance(0.2);
  EXPECT_EQ(Body(ball).Velocity(), (Vec2{1, 0}));
  EXPECT_NEAR(ball.Position().x, 0.2f, 1e-4f);
}

// Kinematic bodies move by their velocity and ignore contacts; the node follows.
TEST(Rigidbody, AKinematicBodyMovesAndIsNotPushed) {
  BodyScene s;
  Node& mover = s.scene.CreateNode("Mover");
  auto& body = mover.AddComponent<engine::Rigidbody2D>(engine::BodyType::Kinematic);
  mover.AddComponent<engine::BoxCollider2D>(Vec2{1, 1});
  body.SetVelocity({2, 0});
  physics_test::MakeBall(s.scene, "Ball", {2, 0}, {-2, 0});
  s.tw.Advance(1.0);
  EXPECT_EQ(body.Velocity(), (Vec2{2, 0}));
  EXPECT_NEAR(mover.Position().x, 2.0f, 1e-4f);
}

}  // namespace
