// A touch lasts from the step two shapes start to overlap until the step they
// stop: resizing or moving either collider in between is no new touch, and
// only a touch that really ended lets the pair begin again.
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

constexpr double kStep = engine::GameTime::kFixedStep;

// A splash: a trigger circle on a resting dynamic body that grows from scale 0
// to 1 over 50 steps, over static boxes within and beyond its full radius.
TEST(ContactPersistence, AGrowingTriggerBeginsOnceWithEachBoxItReaches) {
  testing_support::TestWorld tw;
  engine::Scene& scene = tw.ctx.CurrentScene();
  Node& splash = scene.CreateNode("Splash");
  splash.localScale = {0, 0, 1};
  splash.AddComponent<engine::Rigidbody2D>();
  splash.AddComponent<engine::CircleCollider2D>(2.0f).SetTrigger(true);
  auto& splashLog = splash.AddComponent<ContactLog>();
  struct Target {
    Vec2 center;
    bool reached;
  };
  const Target targets[] = {
      {{0.0f, 0.0f}, true},     // under the centre from the first step
      {{0.6f, 0.0f}, true},     // right
      {{0.0f, -1.1f}, true},    // below
      {{-1.2f, 1.2f}, true},    // up left, near the rim
      {{1.8f, 0.0f}, true},     // reached in the last steps
      {{2.6f, 0.0f}, false},    // beyond the full radius
      {{-2.0f, -2.0f}, false},  // beyond it diagonally
  };
  std::vector<Node*> boxes;
  std::vector<ContactLog*> boxLogs;
  for (const Target& target : targets) {
    Node& box = physics_test::MakeBox(scene, "Box", target.center, {0.3f, 0.3f});
    boxLogs.push_back(&box.AddComponent<ContactLog>());
    boxes.push_back(&box);
  }

  constexpr int kGrowSteps = 50;
  for (int i = 1; i <= kGrowSteps; ++i) {
    const float scale = static_cast<float>(i) / kGrowSteps;
    splash.localScale = {scale, scale, 1};
    tw.Advance(kStep);
  }
  tw.Advance(0.5);  // resting at full size

  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const int expected = targets[i].reached ? 1 : 0;
    EXPECT_EQ(splashLog.CountWith(*boxes[i], true), expected) << "box " << i;
    EXPECT_EQ(boxLogs[i]->CountWith(splash, true), expected) << "box " << i;
    EXPECT_EQ(boxLogs[i]->hits.size(), static_cast<std::size_t>(expected)) << "box " << i;
  }
  // The nearer a box, the earlier the growing circle reached it.
  EXPECT_LT(boxLogs[0]->hits.at(0).step, boxLogs[2]->hits.at(0).step);
  EXPECT_LT(boxLogs[2]->hits.at(0).step, boxLogs[4]->hits.at(0).step);
}

// Two colliders that overlap: a trigger circle of radius 1 at the origin and a
// box spanning x 0.7..1.7. One of them is changed through some way of moving
// or resizing, by a value that keeps them overlapping, then by one that parts
// them, then back.
struct Rig {
  testing_support::TestWorld tw;
  engine::Scene& scene = tw.ctx.CurrentScene();
  Node* holder = nullptr;  // the trigger's rigidbody node (none for OwnBody)
  Node* shape = nullptr;   // the node of the trigger circle
  engine::CircleCollider2D* circle = nullptr;
  Node* box = nullptr;
  ContactLog* boxLog = nullptr;
};

enum class Holder { Rigidbody, ChildOfRigidbody, OwnBody };

struct ChangeCase {
  const char* name;
  Holder holder;
  std::function<void(Rig&, float)> apply;
  float stay;   // still overlapping
  float leave;  // apart
  float back;   // overlapping again
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
  *os << c.name;
}

void Build(Rig& r, Holder holder) {
  r.box = &physics_test::MakeBox(r.scene, "Box", {1.2f, 0}, {1.0f, 0.4f});
  if (holder == Holder::OwnBody) {
    // A static trigger meets only moving bodies: the box rests on one.
    r.box->AddComponent<engine::Rigidbody2D>();
  }
  r.boxLog = &r.box->AddComponent<ContactLog>();
  Node& top = r.scene.CreateNode("Trigger");
  if (holder != Holder::OwnBody) top.AddComponent<engine::Rigidbody2D>();
  r.holder = holder == Holder::OwnBody ? nullptr : &top;
  r.shape = holder == Holder::ChildOfRigidbody ? &top.CreateChild("Area") : &top;
  r.circle = &r.shape->AddComponent<engine::CircleCollider2D>(1.0f);
  r.circle->SetTrigger(true);
}

const ChangeCase kChanges[] = {
    {"BodyNodePosition", Holder::Rigidbody,
     [](Rig& r, float x) {
       r.holder->localPosition = {x, 0, 0};
     },
     0.1f, -10.0f, 0.0f},
    {"RigidbodySetPosition", Holder::Rigidbody,
     [](Rig& r, float x) {
       Body(*r.holder).SetPosition({x, 0});
     },
     0.1f, -10.0f, 0.0f},
    {"ChildNodePosition", Holder::ChildOfRigidbody,
     [](Rig& r, float x) {
       r.shape->localPosition = {x, 0, 0};
     },
     0.1f, -10.0f, 0.0f},
    {"ParentMovedAndSynced", Holder::ChildOfRigidbody,
     [](Rig& r, float x) {
       // The body follows its own node: moving the node of a rigidbody that
       // is not on the shape's node, through the world's explicit sync.
       r.holder->localPosition = {x, 0, 0};
       physics_test::World(r.tw).SyncTransform(*r.holder);
     },
     0.1f, -10.0f, 0.0f},
    {"Offset", Holder::Rigidbody,
     [](Rig& r, float x) {
       r.circle->SetOffset({x, 0});
     },
     0.1f, -10.0f, 0.0f},
    {"OffsetOnChild", Holder::ChildOfRigidbody,
     [](Rig& r, float x) {
       r.circle->SetOffset({x, 0});
     },
     0.1f, -10.0f, 0.0f},
    {"Radius", Holder::Rigidbody, [](Rig& r, float radius) { r.circle->SetRadius(radius); }, 0.8f,
     0.3f, 1.0f},
    {"NodeScale", Holder::Rigidbody,
     [](Rig& r, float s) {
       r.shape->localScale = {s, s, 1};
     },
     0.8f, 0.3f, 1.0f},
    {"ChildNodeScale", Holder::ChildOfRigidbody,
     [](Rig& r, float s) {
       r.shape->localScale = {s, s, 1};
     },
     0.8f, 0.3f, 1.0f},
    {"StaticTriggerMoved", Holder::OwnBody,
     [](Rig& r, float x) {
       r.shape->localPosition = {x, 0, 0};
     },
     0.1f, -10.0f, 0.0f},
    {"StaticTriggerResized", Holder::OwnBody,
     [](Rig& r, float radius) { r.circle->SetRadius(radius); }, 0.8f, 0.3f, 1.0f},
    {"BoxMoved", Holder::Rigidbody,
     [](Rig& r, float x) {
       r.box->localPosition = {x, 0, 0};
     },
     1.3f, 10.0f, 1.2f},
    {"BoxResized", Holder::Rigidbody,
     [](Rig& r, float width) {
       r.box->GetComponent<engine::BoxCollider2D>()->SetSize({width, 0.4f});
     },
     0.8f, 0.2f, 1.0f},
    {"BoxMaterial", Holder::Rigidbody,
     [](Rig& r, float f) {
       auto* box = r.box->GetComponent<engine::BoxCollider2D>();
       box->SetFriction(f);
       box->SetRestitution(f);
       box->SetDensity(1 + f);
     },
     0.5f, 0.5f, 0.5f},
};

class ChangedCollider : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangedCollider, KeepsItsTouchAndBeginsAgainOnlyAfterLeaving) {
  const ChangeCase& c = GetParam();
  Rig r;
  Build(r, c.holder);
  r.tw.Advance(0.1);
  ASSERT_EQ(r.boxLog->CountWith(*r.shape, true), 1) << "the first touch";

  // Changed every step for a while, always overlapping: the same touch.
  for (int i = 0; i < 10; ++i) {
    c.apply(r, i % 2 == 0 ? c.stay : c.back);
    r.tw.Advance(kStep);
  }
  c.apply(r, c.stay);
  r.tw.Advance(0.1);
  EXPECT_EQ(r.boxLog->CountWith(*r.shape, true), 1) << "still touching: no new begin";

  if (c.leave == c.stay) return;  // a change that cannot part them
  c.apply(r, c.leave);
  r.tw.Advance(0.1);
  EXPECT_EQ(r.boxLog->CountWith(*r.shape, true), 1) << "apart";
  c.apply(r, c.back);
  r.tw.Advance(0.1);
  EXPECT_EQ(r.boxLog->CountWith(*r.shape, true), 2) << "a real re-entry begins again";
  EXPECT_EQ(r.boxLog->hits.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangedCollider, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<ChangeCase>& info) {
                           return std::string(info.param.name);
                         });

// A collider switched off (or its node deactivated) ends its touches: on again
// while still overlapping, it begins a new one.
struct OffCase {
  const char* name;
  std::function<void(Rig&, bool)> set;
};

const OffCase kOffs[] = {
    {"ColliderDisabled", [](Rig& r, bool on) { r.circle->SetEnabled(on); }},
    {"NodeDeactivated", [](Rig& r, bool on) { r.shape->SetActive(on); }},
    {"RigidbodyDisabled", [](Rig& r, bool on) { Body(*r.holder).SetEnabled(on); }},
    {"BoxDisabled",
     [](Rig& r, bool on) { r.box->GetComponent<engine::BoxCollider2D>()->SetEnabled(on); }},
};

void PrintTo(const OffCase& c, std::ostream* os) {
  *os << c.name;
}

class SwitchedOffCollider : public ::testing::TestWithParam<OffCase> {};

TEST_P(SwitchedOffCollider, EndsItsTouchesSoTheNextOneBegins) {
  Rig r;
  Build(r, Holder::Rigidbody);
  r.tw.Advance(0.1);
  ASSERT_EQ(r.boxLog->CountWith(*r.shape, true), 1);

  GetParam().set(r, false);
  r.tw.Advance(0.1);
  GetParam().set(r, true);
  r.tw.Advance(0.1);

  EXPECT_EQ(r.boxLog->CountWith(*r.shape, true), 2);
}

INSTANTIATE_TEST_SUITE_P(Offs, SwitchedOffCollider, ::testing::ValuesIn(kOffs),
                         [](const ::testing::TestParamInfo<OffCase>& info) {
                           return std::string(info.param.name);
                         });

// A destroyed collider ends its touches too: a new one in its place begins.
TEST(ContactPersistence, ADestroyedColliderEndsItsTouches) {
  Rig r;
  Build(r, Holder::Rigidbody);
  r.tw.Advance(0.1);
  ASSERT_EQ(r.boxLog->CountWith(*r.shape, true), 1);
  r.shape->Destroy();
  r.tw.Advance(0.1);
  EXPECT_EQ(physics_test::World(r.tw).BodyCount(), 1);

  ASSERT_EQ(r.boxLog->hits.size(), 1u);

  // (The new node may take the freed one's address: hits are told apart by order.)
  Node& again = r.scene.CreateNode("Again");
  again.AddComponent<engine::Rigidbody2D>();
  again.AddComponent<engine::CircleCollider2D>(1.0f).SetTrigger(true);
  r.tw.Advance(0.1);
  ASSERT_EQ(r.boxLog->hits.size(), 2u);
  EXPECT_EQ(r.boxLog->hits[1].other, &again);
  EXPECT_TRUE(r.boxLog->hits[1].trigger);
}

}  // namespace
