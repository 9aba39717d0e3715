/*
 * Keeps a component's settings and its Box2D body in step. Setters record an accepted value in the
 * component and pass it on when a body exists. A swept body's true place may lie in sweptTo_ and
 * sweptVelocity_, so changes to Box2D's body call CatchUpBox2D first; SetVelocity instead writes
 * to whichever record is in force. Changes that can touch static shapes also tell the world, whose
 * grid is filed from them.
 */
#include "engine/physics/rigidbody_2d.h"

#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/physics/box2d_types.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d_place.h"

namespace engine {

namespace {

bool IsFinite(Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
  if (world_ != nullptr) world_->Forget(*this);
}

// Registers on first use and relies on Register to set world_.
PhysicsWorld& Rigidbody2D::World() {
  if (world_ == nullptr) Ctx().GetService<PhysicsWorld>().Register(*this);
  return *world_;
}

void Rigidbody2D::CatchUpBox2D() {
  if (!box2dBehind_) return;
  box2dBehind_ = false;
  // As the sweep's step would have left it: awake while it moves.
  body_->SetTransform(b2Vec2(sweptTo_.x, sweptTo_.y), body_->GetAngle());
  body_->SetLinearVelocity(b2Vec2(sweptVelocity_.x, sweptVelocity_.y));
}

void Rigidbody2D::OnEnable() {
  World().Refresh(*this);
}

// Uses world_ as it stands, so disabling a component that has no world does not register it.
void Rigidbody2D::OnDisable() {
  if (world_ != nullptr) world_->Refresh(*this);
}

void Rigidbody2D::SetType(BodyType type) {
  if (type == type_) return;
  type_ = type;
  // While frozen only type_ changes; Thaw hands it to Box2D.
  if (body_ != nullptr && !frozen_) {
    CatchUpBox2D();
    body_->SetType(ToBox2D(type));
    world_->StaticShapesChanged();
  }
}

Vec2 Rigidbody2D::Velocity() const {
  if (frozen_) return {};
  if (body_ == nullptr) return velocity_;
  return BodyVelocity();
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  if (!IsFinite(velocity)) {
    // One NaN would spread through the solver to every body it touches.
    spdlog::error("velocity ({}, {}) for '{}' refused: not a finite value", velocity.x, velocity.y,
                  GetNode().Name());
    return;
  }
  if (frozen_) return;
  velocity_ = velocity;
  if (box2dBehind_) {
    // The next sweep starts from it; nothing reads Box2D's body before.
    sweptVelocity_ = velocity;
  } else if (body_ != nullptr) {
    body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
  }
}

Vec2 Rigidbody2D::Position() const {
  if (body_ == nullptr) return GetNode().Position().XY();
  return BodyPosition();
}

void Rigidbody2D::SetPosition(Vec2 position) {
  if (!IsFinite(position)) {
    spdlog::error("position ({}, {}) for '{}' refused: not a finite value", position.x, position.y,
                  GetNode().Name());
    return;
  }
  Node& node = GetNode();
  node.SetPosition({position.x, position.y, node.Position().z});
  if (body_ == nullptr) return;
  // With box2dBehind_ left set, BodyPosition would go on answering sweptTo_ and the move would be
  // lost.
  CatchUpBox2D();
  body_->SetTransform(b2Vec2(position.x, position.y), body_->GetAngle());
  if (body_->GetType() == b2_staticBody) world_->StaticShapesChanged();
  // Taken after the node has moved, so the world does not mistake this move for a later one by
  // code.
  syncedLocal_ = node.localPosition;
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
  fixedRotation_ = fixed;
  if (body_ == nullptr) return;
  CatchUpBox2D();
  body_->SetFixedRotation(fixed);
}

void Rigidbody2D::SetBullet(bool bullet) {
  bullet_ = bullet;
  if (body_ == nullptr) return;
  CatchUpBox2D();
  body_->SetBullet(bullet);
}

void Rigidbody2D::SetSweptBounce(bool swept) {
  if (swept == sweptBounce_) return;
  sweptBounce_ = swept;
  // The circle changes from a fixture to a swept shape or back: a new body.
  if (world_ != nullptr && body_ != nullptr) world_->Rebuild(*this);
}

void Rigidbody2D::Freeze() {
  if (frozen_) return;
  if (body_ != nullptr) {
    CatchUpBox2D();
    // Read after the catch-up and before the type changes, since Box2D zeroes the velocity of a
    // body made static.
    const b2Vec2 v = body_->GetLinearVelocity();
    velocity_ = {v.x, v.y};
    body_->SetType(b2_staticBody);
    world_->StaticShapesChanged();
  }
  frozen_ = true;
}

void Rigidbody2D::Thaw() {
  if (!frozen_) return;
  frozen_ = false;
  if (body_ == nullptr) return;
  // Needs no catch-up: Freeze did it, and the sweep passes over a static body that is not behind.
  body_->SetType(ToBox2D(type_));
  world_->StaticShapesChanged();
  if (type_ != BodyType::Static) {
    body_->SetLinearVelocity(b2Vec2(velocity_.x, velocity_.y));
    body_->SetAwake(true);
  }
}

}  // namespace engine
