#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "tests/support/test_context.h"

namespace physics_test {

// Records every contact callback its node gets, and can act on it.
class ContactLog : public engine::Component {
 public:
  struct Hit {
    const engine::Node* other;
    bool trigger;
    std::uint64_t step;
  };

  void OnCollisionEnter2D(engine::Node& other) override { Record(other, false); }
  void OnTriggerEnter2D(engine::Node& other) override { Record(other, true); }

  int CountWith(const engine::Node& other, bool trigger) const {
    int n = 0;
    for (const Hit& hit : hits)
      n += (hit.other == &other && hit.trigger == trigger) ? 1 : 0;
    return n;
  }

  std::vector<Hit> hits;
  std::function<void(engine::Node&)> onHit;

 private:
  void Record(engine::Node& other, bool trigger) {
    hits.push_back({&other, trigger, Ctx().Time().FixedStepCount()});
    if (onHit) onHit(other);
  }
};

// A static box at center (a wall, a brick).
inline engine::Node& MakeBox(engine::Scene& scene, std::string name, engine::Vec2 center,
                             engine::Vec2 size) {
  engine::Node& node = scene.CreateNode(std::move(name));
  node.localPosition = {center.x, center.y, 0};
  node.AddComponent<engine::BoxCollider2D>(size);
  return node;
}

// A ball as the field makes it: a dynamic circle, restitution 1, friction 0;
// swept, it is moved by the world's own sweep (as the field's balls are).
inline engine::Node& MakeBall(engine::Scene& scene, std::string name, engine::Vec2 position,
                              engine::Vec2 velocity, float radius = 0.1f, int layer = 0,
                              bool swept = false) {
  engine::Node& node = scene.CreateNode(std::move(name));
  node.localPosition = {position.x, position.y, 0};
  node.SetLayer(layer);
  auto& body = node.AddComponent<engine::Rigidbody2D>();
  body.SetSweptBounce(swept);
  auto& circle = node.AddComponent<engine::CircleCollider2D>(radius);
  circle.SetRestitution(1.0f);
  circle.SetFriction(0.0f);
  body.SetVelocity(velocity);
  return node;
}

// Four walls around the rectangle |x| <= halfWidth, |y| <= halfHeight.
inline void MakeClosedBox(engine::Scene& scene, float halfWidth, float halfHeight,
                          float thickness) {
  const float t = thickness;
  MakeBox(scene, "WallLeft", {-halfWidth - t / 2, 0}, {t, 2 * halfHeight + 2 * t});
  MakeBox(scene, "WallRight", {halfWidth + t / 2, 0}, {t, 2 * halfHeight + 2 * t});
  MakeBox(scene, "WallTop", {0, halfHeight + t / 2}, {2 * halfWidth + 2 * t, t});
  MakeBox(scene, "WallBottom", {0, -halfHeight - t / 2}, {2 * halfWidth + 2 * t, t});
}

inline engine::PhysicsWorld& World(testing_support::TestWorld& tw) {
  return tw.ctx.GetService<engine::PhysicsWorld>();
}

// A test world with its current scene and its physics world at hand.
struct PhysicsScene {
  testing_support::TestWorld tw;
  engine::Scene& scene = tw.ctx.CurrentScene();
  engine::PhysicsWorld& world = World(tw);
};

inline engine::Rigidbody2D& Body(engine::Node& node) {
  return *node.GetComponent<engine::Rigidbody2D>();
}

}  // namespace physics_test
