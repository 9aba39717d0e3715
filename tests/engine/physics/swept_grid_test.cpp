/*
 * Steps a small physics scene, changes a static brick, then steps again to see whether a fast ball
 * meets the brick as it now stands. Each table row brings two functions: the first builds the
 * brick, and the node it returns is handed to the second, which makes the change. The ball covers
 * a whole unit per step and the brick is 0.2 wide, so the two are apart at both ends of the step
 * and only the sweep between them can find the contact. The order of build, step, change, step
 * matters: the change has to come after the grid is already filed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "tests/engine/physics/physics_test_scene.h"

namespace {

using engine::Node;
using engine::Vec2;
using physics_test::Body;
using physics_test::ContactLog;

// At the 0.02 s step used below, 50 * 0.02 = 1, so the ball stands at -1, 0, 1 and so on at the
// step ends.
constexpr Vec2 kBallSpeed{50, 0};  // one unit a step
constexpr Vec2 kBouncedSpeed{-50, 0};
constexpr Vec2 kOnPath{0.7f, 0};  // a thin brick here is met within the step from 0 to 1
// Same x as kOnPath but 3 higher: a brick of height 1 then spans y 2.5 to 3.5, well clear of the
// ball flying along y = 0.
constexpr Vec2 kOffPath{0.7f, 3};
constexpr Vec2 kBrickSize{0.2f, 1};

using physics_test::PhysicsScene;

// One row of the table. The node that make returns need not be the brick: it is whatever change
// has to act on, such as the brick's parent, or an empty node where change builds the brick
// itself.
struct GridCase {
  std::string name;
  // Makes the brick before the ball's first step (from -1 to 0).
  std::function<Node&(PhysicsScene&)> make;
  // Changes it after that step.
  std::function<void(PhysicsScene&, Node&)> change;
  // Whether the ball is expected to hit the brick after the change; it picks which of the two sets
  // of checks the test runs.
  bool met;
  int steps = 1;  // after the change, until the ball is past where the brick was met
};

// GoogleTest finds this by argument-dependent lookup, so failures show the case's name instead of
// a dump of the struct's bytes.
void PrintTo(const GridCase& c, std::ostream* os) {
  *os << c.name;
}

class SweptGrid : public ::testing::TestWithParam<GridCase> {};

// The sweeps look static shapes up in a grid filed from Box2D's static
// shapes: every change to them since the last step is met by the next.
TEST_P(SweptGrid, FollowsTheStaticShapes) {
  const GridCase& c = GetParam();
  PhysicsScene s;
  // Static shapes far off, so that the grid is filed and in use from the start.
  physics_test::MakeBox(s.scene, "FarWall", {40, 0}, {1, 40});
  // The reference is held across the first step and handed to change, so make must return a node
  // that lives in the scene.
  Node& brick = c.make(s);
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {-1, 0}, kBallSpeed, 0.1f, 0, true);
  // Added before the first step, so a contact in that step is logged too and fails the check for
  // an empty log below.
  auto& ballLog = ball.AddComponent<ContactLog>();
  // First step, from -1 to 0. The asserts after it confirm the start of the real test: nothing
  // touched yet, and the ball at 0, just short of a brick at 0.7.
  s.tw.Advance(0.02);
  ASSERT_TRUE(ballLog.hits.empty());
  ASSERT_NEAR(ball.Position().x, 0.0f, 1e-5f);

  // The scene is not stepped between the change and the next Advance, so that very step has to see
  // the change.
  c.change(s, brick);
  s.tw.Advance(0.02 * c.steps);

  // Exactly one hit is wanted, with the speed turned round at full strength. The position check
  // adds that the ball ended on the near side of a brick whose near face is at 0.6.
  if (c.met) {
    EXPECT_EQ(ballLog.hits.size(), 1u);
    EXPECT_EQ(Body(ball).Velocity(), kBouncedSpeed) << "bounced back";
    EXPECT_LT(ball.Position().x, 0.5f);
  } else {
    // With no hit the ball ends one unit on per step: x = 1 after one step, x = 2 for the row that
    // takes two.
    EXPECT_TRUE(ballLog.hits.empty());
    EXPECT_EQ(Body(ball).Velocity(), kBallSpeed) << "flew on";
    EXPECT_NEAR(ball.Position().x, static_cast<float>(c.steps), 1e-4f);
  }
}

Node& BrickAt(PhysicsScene& s, Vec2 center) {
  return physics_test::MakeBox(s.scene, "Brick", center, kBrickSize);
}

// Same brick with a Rigidbody2D of the given type on top of its box, for the rows where the body
// decides whether the shape counts as static.
Node& BodyBrick(PhysicsScene& s, Vec2 center, engine::BodyType type) {
  Node& node = BrickAt(s, center);
  node.AddComponent<engine::Rigidbody2D>(type);
  return node;
}

// Dereferences the component without a check, so the node must carry its own BoxCollider2D; the
// parent used in one row below does not.
engine::BoxCollider2D& BoxOf(Node& node) {
  return *node.GetComponent<engine::BoxCollider2D>();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SweptGrid,
    ::testing::Values(
        GridCase{"AnUnchangedBrickIsMet",
                 [](PhysicsScene& s) -> Node& { return BrickAt(s, kOnPath); },
                 [](PhysicsScene&, Node&) {}, true},
        GridCase{"AnEnabledBrickIsMet",
                 [](PhysicsScene& s) -> Node& {
                   // Switched off before the first step, so the box is absent while the grid is
                   // first in use and has to enter it later.
                   Node& brick = BrickAt(s, kOnPath);
                   BoxOf(brick).SetEnabled(false);
                   return brick;
                 },
                 [](PhysicsScene&, Node& brick) { BoxOf(brick).SetEnabled(true); }, true},
        GridCase{"AnActivatedBrickIsMet",
                 [](PhysicsScene& s) -> Node& {
                   // Like the disabled box, but the whole node is inactive, which reaches the
                   // collider by way of its node.
                   Node& brick = BrickAt(s, kOnPath);
                   brick.SetActive(false);
                   return brick;
                 },
                 [](PhysicsScene&, Node& brick) { brick.SetActive(true); }, true},
        GridCase{"ACreatedBrickIsMet",
                 [](PhysicsScene& s) -> Node& { return s.scene.CreateNode("Empty"); },
                 [](PhysicsScene& s, Node&) { BrickAt(s, kOnPath); }, true},
        GridCase{"ABrickMovedByItsNodePositionIsMet",
                 [](PhysicsScene& s) -> Node& { return BrickAt(s, kOffPath); },
                 [](PhysicsScene&, Node& brick) {
                   // Only the node's field is written and no sync is called here, so the step
                   // itself has to notice the move.
                   brick.localPosition = {kOnPath.x, kOnPath.y, 0};
                 },
                 true},
        GridCase{"ABrickMovedWithItsParentIsMet",
                 [](PhysicsScene& s) -> Node& {
                   // The row sits at y = 3 and the brick at local x = 0.7, so the brick starts at
                   // (0.7, 3), which is kOffPath. The parent is returned because it is the node to
                   // be moved.
                   Node& parent = s.scene.CreateNode("Row");
                   parent.localPosition = {0, kOffPath.y, 0};
                   Node& brick = parent.CreateChild("Brick");
                   brick.localPosition = {kOnPath.x, 0, 0};
                   brick.AddComponent<engine::BoxCollider2D>(kBrickSize);
                   return parent;
                 },
                 [](PhysicsScene& s, Node& parent) {
                   // Lowering the row to y = 0 puts the brick at (0.7, 0), on the path, though the
                   // brick's own local position never changes. Here the move is passed on by an
                   // explicit SyncTransform of the parent.
                   parent.localPosition = {0, 0, 0};
                   s.world.SyncTransform(parent);
                 },
                 true},
        GridCase{"AResizedBrickIsMet",
                 [](PhysicsScene& s) -> Node& {
                   // Centred at 1.5 with height 1, the brick spans y 1 to 2 and lies above the
                   // ball's path.
                   return BrickAt(s, {0.7f, 1.5f});
                 },
                 [](PhysicsScene&, Node& brick) {
                   // With height 3.2 it spans 1.5 - 1.6 = -0.1 up to 3.1, so it now crosses y = 0
                   // without having moved.
                   BoxOf(brick).SetSize({0.2f, 3.2f});
                 },
                 true},
        GridCase{"ABrickScaledByItsNodeIsMet",
                 [](PhysicsScene& s) -> Node& {
                   return BrickAt(s, {0.7f, 1.5f});
                 },
                 [](PhysicsScene&, Node& brick) {
                   // Height 1 times scale 3.2 gives the same 3.2 as the resized brick, this time
                   // coming from the node rather than the collider.
                   brick.localScale = {1, 3.2f, 1};
                 },
                 true},
        GridCase{"AStaticBodyMovedBySetPositionIsMet",
                 [](PhysicsScene& s) -> Node& {
                   // Moved through its body rather than its node, which is another route to the
                   // same place.
                   return BodyBrick(s, kOffPath, engine::BodyType::Static);
                 },
                 [](PhysicsScene&, Node& brick) { Body(brick).SetPosition(kOnPath); }, true},
        GridCase{"AFrozenBodyIsMet",
                 [](PhysicsScene& s) -> Node& {
                   // Starts as a dynamic body, which is not among the static shapes; freezing it
                   // must bring its box in among them.
                   return BodyBrick(s, kOnPath, engine::BodyType::Dynamic);
                 },
                 [](PhysicsScene&, Node& brick) { Body(brick).Freeze(); }, true},
        GridCase{"ABodyMadeStaticIsMet",
                 [](PhysicsScene& s) -> Node& {
                   return BodyBrick(s, kOnPath, engine::BodyType::Kinematic);
                 },
                 [](PhysicsScene&, Node& brick) { Body(brick).SetType(engine::BodyType::Static); },
                 true},
        GridCase{"AThawedBodyIsNotMet",
                 [](PhysicsScene& s) -> Node& {
                   // The reverse of the frozen row: the box is static during the first step and
                   // has to drop out once thawed.
                   Node& brick = BodyBrick(s, kOnPath, engine::BodyType::Dynamic);
                   Body(brick).Freeze();
                   return brick;
                 },
                 [](PhysicsScene&, Node& brick) { Body(brick).Thaw(); }, false},
        GridCase{"ABrickGivenADynamicBodyIsNotMet",
                 [](PhysicsScene& s) -> Node& { return BrickAt(s, kOnPath); },
                 [](PhysicsScene&, Node& brick) { brick.AddComponent<engine::Rigidbody2D>(); },
                 false},
        GridCase{"ABrickWhoseDynamicBodyComesBackIsNotMet",
                 [](PhysicsScene& s) -> Node& {
                   Node& brick = BodyBrick(s, kOnPath, engine::BodyType::Dynamic);
                   Body(brick).SetEnabled(false);  // its box stands on its own meanwhile
                   return brick;
                 },
                 [](PhysicsScene&, Node& brick) { Body(brick).SetEnabled(true); }, false},
        GridCase{"ABrickMovedAwayIsNotMet",
                 [](PhysicsScene& s) -> Node& { return BrickAt(s, kOnPath); },
                 [](PhysicsScene&, Node& brick) {
                   // The ball must fly through the place where the brick stood, so an entry left
                   // behind in the grid would fail this row.
                   brick.localPosition = {kOffPath.x, kOffPath.y, 0};
                 },
                 false},
        GridCase{"ADisabledBrickIsNotMet",
                 [](PhysicsScene& s) -> Node& { return BrickAt(s, kOnPath); },
                 [](PhysicsScene&, Node& brick) { BoxOf(brick).SetEnabled(false); }, false},
        GridCase{"ADeactivatedBrickIsNotMet",
                 [](PhysicsScene& s) -> Node& { return BrickAt(s, kOnPath); },
                 [](PhysicsScene&, Node& brick) { brick.SetActive(false); }, false},
        // Destroyed at the end of the frame of the next step, which it still
        // stands in: it stands one unit further on, met in the step after.
        GridCase{"ADestroyedBrickIsNotMet",
                 [](PhysicsScene& s) -> Node& {
                   // The first step after the change ends at x = 1, short of this brick; the
                   // second, from 1 to 2, would cross it. Hence the 2 steps at the end of the row.
                   return BrickAt(s, {1.7f, 0});
                 },
                 [](PhysicsScene&, Node& brick) { brick.Destroy(); }, false, 2}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return info.param.name; });

}  // namespace
