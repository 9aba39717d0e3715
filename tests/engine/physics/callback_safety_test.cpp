#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/physics/physics_test_scene.h"

namespace {

using engine::Node;
using engine::Vec2;
using physics_test::Body;
using physics_test::ContactLog;

struct SafetyScene {
  testing_support::TestWorld tw;
  engine::Scene& scene = tw.ctx.CurrentScene();
  engine::PhysicsWorld& world = physics_test::World(tw);
};

// Both sides destroy the other when told: whichever hears first wins, and the
// destroyed one is not told afterwards. The world steps on safely once the
// frame has removed it.
TEST(CallbackSafety, ANodeDestroyedByTheOtherSideIsNotToldAfterwards) {
  SafetyScene s;
  Node& brick = physics_test::MakeBox(s.scene, "Brick", {2, 0}, {1, 1});
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {10, 0});
  auto& brickLog = brick.AddComponent<ContactLog>();
  auto& ballLog = ball.AddComponent<ContactLog>();
  brickLog.onHit = [](Node& other) { other.Destroy(); };
  ballLog.onHit = [](Node& other) { other.Destroy(); };

  s.tw.Advance(0.3);

  EXPECT_EQ(s.scene.Roots().size(), 1u);
  const Node& survivor = *s.scene.Roots().front();
  EXPECT_EQ(survivor.GetComponent<ContactLog>()->hits.size(), 1u);
  EXPECT_EQ(s.world.ContactsDispatched(), 1u);
  s.tw.Advance(1.0);
  EXPECT_EQ(s.world.BodyCount(), 1);
}

// A component that deactivates its own node stops the call: the node's later
// components are not told.
TEST(CallbackSafety, ANodeDeactivatedByItsOwnCallbackTellsNoLaterComponent) {
  SafetyScene s;
  Node& brick = physics_test::MakeBox(s.scene, "Brick", {2, 0}, {1, 1});
  physics_test::MakeBall(s.scene, "Ball", {0, 0}, {10, 0});
  auto& first = brick.AddComponent<ContactLog>();
  auto& second = brick.AddComponent<ContactLog>();
  first.onHit = [&brick](Node&) { brick.SetActive(false); };

  s.tw.Advance(0.3);

  EXPECT_EQ(first.hits.size(), 1u);
  EXPECT_TRUE(second.hits.empty());
  EXPECT_FALSE(brick.GetComponent<engine::BoxCollider2D>()->HasFixture());
}

// Whatever an earlier component does to either side that takes it out of the
// calls stops the calls to the later components: a collider disabled, the
// other node deactivated, destroyed or moved under a node being destroyed.
// The ball bounces off a box (Box2D's touch) and a swept ball off the same.
TEST(CallbackSafety, WhatTakesASideOutOfTheCallsStopsTheLaterComponents) {
  struct Case {
    const char* what;
    std::function<void(Node& brick, Node& ball, Node& holder)> act;
  };
  const Case cases[] = {
      {"the brick's collider disabled",
       [](Node& brick, Node&, Node&) {
         brick.GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
       }},
      {"the ball deactivated", [](Node&, Node& ball, Node&) { ball.SetActive(false); }},
      {"the ball destroyed", [](Node&, Node& ball, Node&) { ball.Destroy(); }},
      {"the ball moved under a node being destroyed",
       [](Node&, Node& ball, Node& holder) { ball.SetParent(&holder); }},
  };
  for (const bool swept : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (swept ? ", swept" : ""));
      SafetyScene s;
      Node& holder = s.scene.CreateNode("Holder");
      holder.Destroy();  // gone at the frame's end; the world is stepped by hand
      Node& brick = physics_test::MakeBox(s.scene, "Brick", {2, 0}, {1, 1});
      Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {10, 0}, 0.1f, 0, swept);
      auto& first = brick.AddComponent<ContactLog>();
      auto& second = brick.AddComponent<ContactLog>();
      auto& ballLog = ball.AddComponent<ContactLog>();
      first.onHit = [&](Node&) { c.act(brick, ball, holder); };

      for (int i = 0; i < 15; ++i)
        s.world.FixedStep(0.02);

      EXPECT_EQ(first.hits.size(), 1u);
      EXPECT_TRUE(second.hits.empty());
      EXPECT_TRUE(ballLog.hits.empty());
    }
  }
}

// Three balls reach one brick in the same step. The first call hides the
// brick; the pairs after it are dropped, though all three balls bounced.
TEST(CallbackSafety, ABrickHiddenByTheFirstContactGetsNoMore) {
  SafetyScene s;
  Node& brick = physics_test::MakeBox(s.scene, "Brick", {0, 0}, {1, 1});
  auto& brickLog = brick.AddComponent<ContactLog>();
  brickLog.onHit = [&brick](Node&) { brick.SetActive(false); };
  Node* balls[] = {&physics_test::MakeBall(s.scene, "Left", {-2, 0}, {10, 0}),
                   &physics_test::MakeBall(s.scene, "Right", {2, 0}, {-10, 0}),
                   &physics_test::MakeBall(s.scene, "Top", {0, 2}, {0, -10})};
  int ballCalls = 0;
  for (Node* ball : balls) {
    ball->AddComponent<ContactLog>().onHit = [&ballCalls](Node&) { ++ballCalls; };
  }

  s.tw.Advance(0.3);

  EXPECT_EQ(brickLog.hits.size(), 1u);
  EXPECT_LE(ballCalls, 1);
  EXPECT_EQ(s.world.ContactsDispatched(), 1u);
  EXPECT_LT(Body(*balls[0]).Velocity().x, 0);
  EXPECT_GT(Body(*balls[1]).Velocity().x, 0);
  EXPECT_GT(Body(*balls[2]).Velocity().y, 0);
}

// Bodies are made and removed outside the dispatch: a ball spawned or
// recycled by a callback gets or loses its body when the dispatch is over.
TEST(CallbackSafety, BodiesChangedByACallbackAreAppliedAfterTheDispatch) {
  SafetyScene s;
  Node& brick = physics_test::MakeBox(s.scene, "Brick", {2, 0}, {1, 1});
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {10, 0});
  engine::Rigidbody2D* spawned = nullptr;
  bool queuedDuringDispatch = false;
  brick.AddComponent<ContactLog>().onHit = [&](Node& other) {
    other.SetActive(false);
    spawned = &Body(physics_test::MakeBall(s.scene, "Extra", {-2, 0}, {-1, 0}));
    queuedDuringDispatch = s.world.IsDispatching() && !spawned->HasBody() && Body(ball).HasBody();
  };

  s.tw.Advance(0.3);

  ASSERT_NE(spawned, nullptr);
  EXPECT_TRUE(queuedDuringDispatch);
  EXPECT_TRUE(spawned->HasBody());
  EXPECT_FALSE(Body(ball).HasBody());
  EXPECT_LT(spawned->GetNode().Position().x, -2.05f) << "the spawned ball flies";
}

// A callback that frees the whole scene at once (a scene load while the world
// is stepped outside a frame): the contacts still waiting name colliders that
// no longer exist, and are dropped without touching them.
class SceneSwitch : public engine::Component {
 public:
  void OnCollisionEnter2D(Node&) override {
    ++calls;
    Ctx().LoadScene("Empty");  // frees this component too; nothing of it is used after
  }
  static inline int calls = 0;
};

TEST(CallbackSafety, CollidersFreedInsideTheDispatchAreNeverTouched) {
  SafetyScene s;
  s.tw.ctx.RegisterScene("Empty", [](engine::Scene&) {});
  SceneSwitch::calls = 0;
  Node& brick = physics_test::MakeBox(s.scene, "Brick", {0, 0}, {1, 1});
  brick.AddComponent<SceneSwitch>();
  brick.AddComponent<ContactLog>();  // freed with the scene before its turn
  physics_test::MakeBall(s.scene, "Left", {-2, 0}, {10, 0});
  physics_test::MakeBall(s.scene, "Right", {2, 0}, {-10, 0});
  physics_test::MakeBall(s.scene, "Top", {0, 2}, {0, -10});

  for (int i = 0; i < 15; ++i)
    s.world.FixedStep(0.02);

  EXPECT_EQ(SceneSwitch::calls, 1);
  EXPECT_EQ(s.world.BodyCount(), 0);
  Node& ball = physics_test::MakeBall(s.tw.ctx.CurrentScene(), "Again", {0, 0}, {1, 0});
  s.world.FixedStep(0.02);
  EXPECT_NEAR(ball.Position().x, 0.02f, 1e-5f);
}

// A step asked for from inside a callback would re-enter Box2D: it is refused.
TEST(CallbackSafety, AStepFromInsideACallbackIsRefused) {
  SafetyScene s;
  Node& brick = physics_test::MakeBox(s.scene, "Brick", {2, 0}, {1, 1});
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {10, 0});
  bool nestedStepMoved = true;
  brick.AddComponent<ContactLog>().onHit = [&](Node&) {
    const engine::Vec3 before = ball.Position();
    s.world.FixedStep(0.02);
    nestedStepMoved = !(ball.Position() == before);
  };

  s.tw.Advance(0.3);

  EXPECT_FALSE(nestedStepMoved);
  EXPECT_EQ(s.world.ContactsDispatched(), 1u);
}

}  // namespace

namespace {

// A change handed over from a contact waits for the dispatch to end and then
// runs within the same step, in the order asked, before the next contact of
// another step; outside a dispatch it runs at once.
TEST(CallbackSafety, AChangeAskedForInAContactRunsWhenTheDispatchEnds) {
  SafetyScene s;
  Node& brick = physics_test::MakeBox(s.scene, "Brick", {2, 0}, {1, 1});
  Node& ball = physics_test::MakeBall(s.scene, "Ball", {0, 0}, {10, 0});
  auto& log = brick.AddComponent<ContactLog>();
  std::vector<std::string> order;
  log.onHit = [&](Node&) {
    order.push_back("contact");
    s.world.AfterDispatch([&] {
      order.push_back(s.world.IsDispatching() ? "late, dispatching" : "first");
      Body(ball).Freeze();
    });
    s.world.AfterDispatch([&] { order.push_back("second"); });
    order.push_back("contact returns");
  };
  s.tw.Advance(0.3);
  EXPECT_EQ(order, (std::vector<std::string>{"contact", "contact returns", "first", "second"}));
  EXPECT_TRUE(Body(ball).IsFrozen());
  bool ran = false;
  s.world.AfterDispatch([&] { ran = true; });
  EXPECT_TRUE(ran);
}

}  // namespace
