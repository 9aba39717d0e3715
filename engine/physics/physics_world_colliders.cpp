// Colliders as Box2D fixtures or as shapes the world sweeps itself: built,
// kept in step with their nodes, reshaped and removed.
#include "engine/physics/physics_world.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

namespace {

Vec2 CenterOf(const Collider2D& collider, Vec3 scale, const Rigidbody2D* target) {
  Vec2 center{collider.Offset().x * scale.x, collider.Offset().y * scale.y};
  const Node& node = collider.GetNode();
  if (target != nullptr && &target->GetNode() != &node) {
    center += (node.Position() - target->GetNode().Position()).XY();
  }
  return center;
}

}  // namespace

void PhysicsWorld::ApplyRefresh(Collider2D& collider) {
  collider.refreshQueued_ = false;
  if (!collider.IsActiveAndEnabled()) {
    RemoveFixture(collider);
    return;
  }
  Rigidbody2D* target = AttachTarget(collider.GetNode());
  if (target != nullptr && target->body_ == nullptr) {
    // Its rigidbody is enabled but not yet built (it comes later on the node):
    // building it attaches this collider too.
    ApplyRefresh(*target);
    if (collider.fixture_ != nullptr && collider.attached_ == target) return;
    if (target->body_ == nullptr) target = nullptr;
  }
  // The same body and the same kind of touch: the fixture stays, and with it
  // every contact it has.
  if (collider.HasFixture() && collider.attached_ == target && !collider.rebuildDirty_) {
    SyncCollider(collider);
    return;
  }
  RemoveFixture(collider);
  BuildCollider(collider, target);
}

void PhysicsWorld::BuildCollider(Collider2D& collider, Rigidbody2D* target) {
  if (collider.id_ == 0) return;  // no id left; logged when it was refused
  const Node& node = collider.GetNode();
  const Vec3 scale = node.LossyScale();
  b2Body* body = nullptr;
  if (target != nullptr && target->body_ != nullptr) {
    // A fixture is Box2D's to collide: its body must stand where the sweeps
    // left it.
    target->CatchUpBox2D();
    body = target->body_;
  } else {
    target = nullptr;
    const Vec3 position = node.Position();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(position.x, position.y);
    collider.ownBody_ = world_->CreateBody(&def);
    body = collider.ownBody_;
  }
  const Vec2 center = CenterOf(collider, scale, target);
  const int layer = PhysicsLayers::Clamp(node.Layer());
  if (layer != node.Layer()) {
    spdlog::error("node '{}' is on physics layer {}, outside 0..{}; it collides as Default",
                  node.Name(), node.Layer(), PhysicsLayers::kCount - 1);
  }
  if (target != nullptr && target->sweptBounce_ &&
      (collider.isTrigger_ || target->sweptCircle_ == nullptr) &&
      dynamic_cast<const CircleCollider2D*>(&collider) != nullptr) {
    AttachSwept(collider, *target, center, scale);
  } else {
    BuildFixture(collider, *body, target, center, scale);
  }
  collider.builtLayer_ = node.Layer();
  collider.builtLocal_ = node.localPosition;
  collider.builtLocalScale_ = node.localScale;
  collider.materialDirty_ = false;
  collider.rebuildDirty_ = false;
}

void PhysicsWorld::BuildFixture(Collider2D& collider, b2Body& body, Rigidbody2D* target,
                                Vec2 center, Vec3 scale) {
  const int layer = PhysicsLayers::Clamp(collider.GetNode().Layer());
  b2FixtureDef def;
  def.friction = collider.friction_;
  def.restitution = collider.restitution_;
  def.restitutionThreshold = kRestitutionThreshold;
  def.density = collider.density_;
  def.isSensor = collider.isTrigger_;
  def.filter.categoryBits = layers_.CategoryBits(layer);
  def.filter.maskBits = layers_.MaskBits(layer);
  def.userData.pointer = collider.id_;
  collider.fixture_ = collider.BuildFixture(body, def, center, scale);
  ++collider.builds_;
  if (body.GetType() == b2_staticBody) StaticShapesChanged();
  collider.attached_ = target;
  collider.builtScale_ = scale;
  collider.builtCenter_ = center;
  collider.shapeDirty_ = false;
}

void PhysicsWorld::AttachSwept(Collider2D& collider, Rigidbody2D& target, Vec2 center, Vec3 scale) {
  if (collider.isTrigger_) {
    target.sweptTriggers_.push_back(&collider);
    collider.sweptTouching_.clear();  // a new shape: every overlap is a new touch
  } else {
    target.sweptCircle_ = &collider;
  }
  collider.swept_ = true;
  collider.attached_ = &target;
  ResizeSwept(collider, center, scale);
}

void PhysicsWorld::ResizeSwept(Collider2D& collider, Vec2 center, Vec3 scale) {
  collider.sweptCenter_ = center;
  collider.sweptRadius_ = static_cast<const CircleCollider2D&>(collider).WorldRadius(scale);
  collider.builtScale_ = scale;
  collider.builtCenter_ = center;
  collider.shapeDirty_ = false;
}

void PhysicsWorld::RemoveFixture(Collider2D& collider) {
  if (collider.swept_) {
    if (Rigidbody2D* target = collider.attached_) {
      if (target->sweptCircle_ == &collider) target->sweptCircle_ = nullptr;
      std::erase(target->sweptTriggers_, &collider);
    }
    collider.sweptTouching_.clear();
    collider.swept_ = false;
    collider.attached_ = nullptr;
    return;
  }
  if (collider.ownBody_ != nullptr) {
    world_->DestroyBody(collider.ownBody_);  // takes the fixture with it
    collider.ownBody_ = nullptr;
  } else if (collider.fixture_ != nullptr && collider.attached_ != nullptr &&
             collider.attached_->body_ != nullptr) {
    collider.attached_->body_->DestroyFixture(collider.fixture_);
  }
  collider.fixture_ = nullptr;
  collider.attached_ = nullptr;
}

void PhysicsWorld::SyncCollider(Collider2D& collider) {
  const Node& node = collider.GetNode();
  if (node.Layer() != collider.builtLayer_) {
    collider.builtLayer_ = node.Layer();
    Refilter(collider);
  }
  if (collider.swept_) {
    // Its material is read at each bounce, its layer at each sweep.
    collider.materialDirty_ = false;
    const Vec3 scale = node.LossyScale();
    const Vec2 center = CenterOf(collider, scale, collider.attached_);
    if (collider.shapeDirty_ || !(scale == collider.builtScale_) ||
        !(center == collider.builtCenter_)) {
      ResizeSwept(collider, center, scale);
    }
    collider.builtLocal_ = node.localPosition;
    collider.builtLocalScale_ = node.localScale;
    return;
  }
  if (collider.materialDirty_) SetMaterial(collider);
  const Vec3 scale = node.LossyScale();
  const Vec2 center = CenterOf(collider, scale, collider.attached_);
  const bool reshape = collider.shapeDirty_ || !(scale == collider.builtScale_) ||
                       !(center == collider.builtCenter_);
  if (reshape) Reshape(collider, center, scale);
  b2Body& body = *collider.fixture_->GetBody();
  const b2Vec2 current = body.GetPosition();
  b2Vec2 target = current;
  if (collider.ownBody_ != nullptr) {
    const Vec3 position = node.Position();
    target.Set(position.x, position.y);
  }
  // Moving a body is SetTransform, which keeps its contacts. It also hands the
  // broad phase the new bounds of a reshaped fixture: Box2D refreshes those of
  // a moving body only after its next step and a static one's never, so
  // without it a grown shape would meet what it reached late or not at all.
  if (reshape || target.x != current.x || target.y != current.y) {
    body.SetTransform(target, body.GetAngle());
    if (body.GetType() == b2_staticBody) StaticShapesChanged();
  }
  collider.builtLocal_ = node.localPosition;
  collider.builtLocalScale_ = node.localScale;
}

void PhysicsWorld::Reshape(Collider2D& collider, Vec2 center, Vec3 scale) {
  b2Fixture& fixture = *collider.fixture_;
  collider.ReshapeFixture(fixture, center, scale);
  // The mass follows the shape, as it does for a new fixture.
  if (fixture.GetDensity() > 0.0f) fixture.GetBody()->ResetMassData();
  collider.builtScale_ = scale;
  collider.builtCenter_ = center;
  collider.shapeDirty_ = false;
}

void PhysicsWorld::SetMaterial(Collider2D& collider) {
  b2Fixture& fixture = *collider.fixture_;
  b2Body& body = *fixture.GetBody();
  fixture.SetFriction(collider.friction_);
  fixture.SetRestitution(collider.restitution_);
  if (fixture.GetDensity() != collider.density_) {
    fixture.SetDensity(collider.density_);
    body.ResetMassData();
  }
  // A contact mixes the two materials when it begins; the ones going on now
  // take the new material too.
  for (b2ContactEdge* edge = body.GetContactList(); edge != nullptr; edge = edge->next) {
    b2Contact& contact = *edge->contact;
    if (contact.GetFixtureA() == &fixture || contact.GetFixtureB() == &fixture) {
      contact.ResetFriction();
      contact.ResetRestitution();
    }
  }
  collider.materialDirty_ = false;
}

}  // namespace engine
