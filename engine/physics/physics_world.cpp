// The world itself: making it, its layers, bringing bodies to moved nodes,
// and the order of a fixed step.
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/physics/box2d_step.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_buffer.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/rigidbody_2d_place.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Context& ctx)
    : ctx_(&ctx),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))),
      contacts_(std::make_unique<ContactBuffer>()) {
  world_->SetContactListener(contacts_.get());
  // A sleeping body is left out of collision; a resting trigger (a splash)
  // would then miss the shapes that appear in it, and a sensor never wakes
  // Box2D's bodies. Our moving bodies never rest, so sleep buys nothing.
  world_->SetAllowSleeping(false);
  pairKeys_.reserve(256);
  duplicate_.reserve(256);
}

PhysicsWorld::~PhysicsWorld() {
  // The context removes its scenes before its services, so components are
  // normally gone; any left over must not reach back into a dead world.
  for (Rigidbody2D* body : rigidbodies_) {
    body->world_ = nullptr;
    body->body_ = nullptr;
    body->box2dBehind_ = false;
    body->sweptCircle_ = nullptr;
    body->sweptTriggers_.clear();
  }
  for (Collider2D* collider : colliderSlots_) {
    if (collider == nullptr) continue;
    collider->world_ = nullptr;
    collider->fixture_ = nullptr;
    collider->swept_ = false;
    collider->ownBody_ = nullptr;
    collider->attached_ = nullptr;
  }
  world_->SetContactListener(nullptr);
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  if (!layers_.SetCollision(a, b, collide)) return;
  for (Collider2D* collider : colliderSlots_) {
    if (collider != nullptr && collider->fixture_ != nullptr) Refilter(*collider);
  }
}

void PhysicsWorld::Refilter(Collider2D& collider) {
  if (collider.fixture_ == nullptr) return;  // a swept circle reads its layer at each sweep
  b2Filter filter;
  filter.categoryBits = layers_.CategoryBits(collider.builtLayer_);
  filter.maskBits = layers_.MaskBits(collider.builtLayer_);
  collider.fixture_->SetFilterData(filter);
}

void PhysicsWorld::SyncTransform(Node& node) {
  if (!node.ActiveInHierarchy()) return;
  SyncSubtree(node);
}

void PhysicsWorld::SyncSubtree(Node& node) {
  for (const auto& component : node.Components()) {
    if (auto* body = dynamic_cast<Rigidbody2D*>(component.get())) {
      if (body->world_ != this || body->body_ == nullptr) continue;
      if (dispatching_) {
        body->teleportQueued_ = true;
        Refresh(*body);
      } else {
        Teleport(*body);
      }
    } else if (auto* collider = dynamic_cast<Collider2D*>(component.get())) {
      if (collider->world_ == this && collider->HasFixture()) Refresh(*collider);
    }
  }
  for (const auto& child : node.Children()) {
    if (child->ActiveInHierarchy()) SyncSubtree(*child);
  }
}

int PhysicsWorld::BodyCount() const {
  return world_->GetBodyCount();
}

void PhysicsWorld::FixedStep(double dt) {
  if (dispatching_) {
    spdlog::error("physics step requested from a contact callback; ignored");
    return;
  }
  const int subSteps = PickUpChanges(dt);
  const float h = static_cast<float>(dt / subSteps);
  for (int i = 0; i < subSteps; ++i) {
    SweepBodies(h);
    StepBox2D(*world_, h);
    PlaceSweptBodies();
  }
  lastSubSteps_ = subSteps;
  FollowBodies();
  Dispatch();
}

int PhysicsWorld::PickUpChanges(double dt) {
  float fastestSquared = 0.0f;
  for (Rigidbody2D* body : rigidbodies_) {
    b2Body* const b2 = body->body_;
    if (b2 == nullptr) continue;
    if (!(body->GetNode().localPosition == body->syncedLocal_)) Teleport(*body);
    // A swept body has no travel cap; one that carries fixtures still needs
    // Box2D to look for their touches often enough.
    // A body behind in Box2D is a dynamic one with no fixture (see
    // Rigidbody2D::box2dBehind_): its Box2D body need not be read.
    const bool boxed = body->sweptCircle_ == nullptr || !body->sweptTriggers_.empty() ||
                       (!body->box2dBehind_ && b2->GetFixtureList() != nullptr);
    if (boxed && b2->GetType() != b2_staticBody) {
      fastestSquared = std::max(fastestSquared, body->BodyVelocity().SqrLength());
    }
  }
  for (Collider2D* collider : colliderSlots_) {
    if (collider == nullptr || !collider->HasFixture()) continue;
    const Node& node = collider->GetNode();
    if (node.Layer() != collider->builtLayer_) {
      collider->builtLayer_ = node.Layer();
      Refilter(*collider);
    }
    // A shape on its rigidbody's own node moves with the body; any other
    // shape depends on its node's own position too.
    const bool placedByNode =
        collider->attached_ == nullptr || &collider->attached_->GetNode() != &node;
    if (!(node.localScale == collider->builtLocalScale_) ||
        (placedByNode && !(node.localPosition == collider->builtLocal_))) {
      SyncCollider(*collider);
    }
  }
  const double travel = std::sqrt(static_cast<double>(fastestSquared)) * dt;
  const int needed = static_cast<int>(std::ceil(travel / kMaxTravelPerSubStep));
  return std::clamp(needed, 1, kMaxSubSteps);
}

}  // namespace engine
