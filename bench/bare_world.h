#pragma once

// A bare Box2D world holding the same bodies as a running engine world, for
// the benchmarks that weigh the engine's step against Box2D's alone.

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/physics/box2d_types.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace bench_physics {

// The same bodies in a bare Box2D world: a copy of every body the field's
// physics world holds at the moment of the copy, whatever made it (bricks, the
// gold or boss brick, walls, bumps, balls with the cannon's trigger, splashes
// that are growing). Each gets its type, place and velocity; each of its
// fixtures the shape, material and sensor flag of its collider and the
// category and mask bits of its node's layer, as the engine builds them. What
// the bare world lacks is the game: bricks that break and levels laid out
// again, balls that come and go, splashes that grow.
struct BareWorld {
  explicit BareWorld(const engine::Scene& scene, const engine::PhysicsWorld& physics)
      : world(b2Vec2(0, 0)) {
    world.SetAllowSleeping(false);  // as the engine's world
    std::map<const engine::Rigidbody2D*, b2Body*> bodies;
    // First the bodies of the rigidbodies, then the fixtures: a collider rides
    // on a rigidbody of its node or above it, or has a static body of its own.
    Walk(scene, [&](const engine::Node& node) {
      for (const auto& component : node.Components()) {
        const auto* rb = dynamic_cast<const engine::Rigidbody2D*>(component.get());
        if (rb == nullptr || !rb->HasBody()) continue;
        b2BodyDef def;
        def.type = rb->IsFrozen() ? b2_staticBody : engine::ToBox2D(rb->Type());
        const engine::Vec2 at = rb->Position();
        def.position.Set(at.x, at.y);
        const engine::Vec2 v = rb->Velocity();
        if (def.type != b2_staticBody) def.linearVelocity.Set(v.x, v.y);
        def.fixedRotation = rb->FixedRotation();
        def.bullet = rb->IsBullet();
        bodies[rb] = world.CreateBody(&def);
      }
    });
    Walk(scene, [&](const engine::Node& node) {
      for (const auto& component : node.Components()) {
        const auto* collider = dynamic_cast<const engine::Collider2D*>(component.get());
        if (collider == nullptr || !collider->HasFixture()) continue;
        const engine::Vec3 scale = node.LossyScale();
        engine::Vec2 center{collider->Offset().x * scale.x, collider->Offset().y * scale.y};
        b2Body* body = nullptr;
        if (const engine::Rigidbody2D* rb = collider->AttachedRigidbody()) {
          body = bodies.at(rb);
          center += (node.Position() - rb->GetNode().Position()).XY();
        } else {
          b2BodyDef def;
          def.position.Set(node.Position().x, node.Position().y);
          body = world.CreateBody(&def);
        }
        const int layer = engine::PhysicsLayers::Clamp(node.Layer());
        b2FixtureDef fixture;
        fixture.friction = collider->Friction();
        fixture.restitution = collider->Restitution();
        fixture.restitutionThreshold = engine::PhysicsWorld::kRestitutionThreshold;
        fixture.density = collider->Density();
        fixture.isSensor = collider->IsTrigger();
        fixture.filter.categoryBits = static_cast<std::uint16_t>(1u << layer);
        fixture.filter.maskBits = 0;
        for (int other = 0; other < engine::PhysicsLayers::kCount; ++other) {
          if (physics.LayersCollide(layer, other)) {
            fixture.filter.maskBits |= static_cast<std::uint16_t>(1u << other);
          }
        }
        const float minExtent = engine::PhysicsWorld::kMinShapeExtent;
        b2CircleShape circleShape;
        b2PolygonShape boxShape;
        if (const auto* circle = dynamic_cast<const engine::CircleCollider2D*>(collider)) {
          circleShape.m_p.Set(center.x, center.y);
          circleShape.m_radius =
              std::max(std::abs(circle->Radius()) * std::max(std::abs(scale.x), std::abs(scale.y)),
                       minExtent);
          fixture.shape = &circleShape;
        } else if (const auto* box = dynamic_cast<const engine::BoxCollider2D*>(collider)) {
          boxShape.SetAsBox(std::max(std::abs(box->Size().x * scale.x) / 2, minExtent),
                            std::max(std::abs(box->Size().y * scale.y) / 2, minExtent),
                            b2Vec2(center.x, center.y), 0.0f);
          fixture.shape = &boxShape;
        } else {
          continue;
        }
        body->CreateFixture(&fixture);
      }
    });
  }

  static void Walk(const engine::Scene& scene, const std::function<void(const engine::Node&)>& f) {
    const std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
      f(node);
      for (const auto& child : node.Children())
        visit(*child);
    };
    for (const auto& root : scene.Roots())
      visit(*root);
  }

  b2World world;
};

}  // namespace bench_physics
