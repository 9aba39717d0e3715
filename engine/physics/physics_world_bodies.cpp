// Rigidbodies as Box2D bodies: made, removed, moved to their nodes, and the
// colliders they carry.
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/physics/box2d_types.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/rigidbody_2d_place.h"

namespace engine {

namespace {

// Active by the own flags of the node and every ancestor. While a subtree is
// being deactivated, the nodes below the one switched off still read active.
bool ActiveUpward(const Node& node) {
  for (const Node* n = &node; n != nullptr; n = n->Parent()) {
    if (!n->ActiveSelf()) return false;
  }
  return true;
}

}  // namespace

void PhysicsWorld::ApplyRefresh(Rigidbody2D& body) {
  body.refreshQueued_ = false;
  const bool teleport = body.teleportQueued_;
  body.teleportQueued_ = false;
  const bool rebuild = body.rebuildQueued_;
  body.rebuildQueued_ = false;
  const bool onlyBodyOfNode = body.GetNode().GetComponent<Rigidbody2D>() == &body;
  if (!onlyBodyOfNode) {
    spdlog::error("node '{}' has a second Rigidbody2D; only the first one gets a body",
                  body.GetNode().Name());
  }
  const bool want = body.IsActiveAndEnabled() && onlyBodyOfNode;
  if (want && body.body_ != nullptr && rebuild) {
    // Its colliders come back as they find the new body: through their own
    // refresh while the old one goes, or here.
    DestroyBody(body);
  }
  if (want && body.body_ == nullptr) {
    CreateBody(body);
    AttachColliders(body.GetNode(), body);
  } else if (!want && body.body_ != nullptr) {
    DestroyBody(body);
  } else if (body.body_ != nullptr && teleport) {
    Teleport(body);
  }
}

void PhysicsWorld::CreateBody(Rigidbody2D& body) {
  const Node& node = body.GetNode();
  const Vec3 position = node.Position();
  b2BodyDef def;
  def.type = body.frozen_ ? b2_staticBody : ToBox2D(body.type_);
  def.position.Set(position.x, position.y);
  // A static body has no velocity; Box2D would otherwise hand it to contacts.
  if (def.type != b2_staticBody) def.linearVelocity.Set(body.velocity_.x, body.velocity_.y);
  def.linearDamping = 0.0f;
  def.angularDamping = 0.0f;
  def.fixedRotation = body.fixedRotation_;
  def.bullet = body.bullet_;
  body.body_ = world_->CreateBody(&def);
  body.box2dBehind_ = false;
  body.syncedLocal_ = node.localPosition;
}

void PhysicsWorld::DestroyBody(Rigidbody2D& body) {
  b2Body* const b2 = body.body_;
  if (!body.frozen_ && b2->GetType() != b2_staticBody) body.velocity_ = body.BodyVelocity();
  body.box2dBehind_ = false;
  // Colliders that were fixtures of it find a new home once it is gone. The
  // list is a shared scratch vector: nested calls append past our range.
  const std::size_t begin = rehome_.size();
  // Its swept circles leave it as any swept shape does (RemoveFixture takes
  // each off the body's lists), in the order they joined.
  if (Collider2D* circle = body.sweptCircle_) {
    RemoveFixture(*circle);
    rehome_.push_back(circle);
  }
  while (!body.sweptTriggers_.empty()) {
    Collider2D* trigger = body.sweptTriggers_.front();
    RemoveFixture(*trigger);
    rehome_.push_back(trigger);
  }
  for (b2Fixture* f = b2->GetFixtureList(); f != nullptr; f = f->GetNext()) {
    Collider2D* collider = ColliderOf(static_cast<std::uint32_t>(f->GetUserData().pointer));
    if (collider == nullptr) continue;
    collider->fixture_ = nullptr;
    collider->attached_ = nullptr;
    rehome_.push_back(collider);
  }
  world_->DestroyBody(b2);
  body.body_ = nullptr;
  const std::size_t end = rehome_.size();
  for (std::size_t i = begin; i < end; ++i) {
    Collider2D* collider = rehome_[i];
    // Shapes of a subtree going inactive wait for their own disable instead of
    // getting a static body for a moment.
    if (collider->IsActiveAndEnabled() && ActiveUpward(collider->GetNode())) Refresh(*collider);
  }
  rehome_.resize(begin);
}

void PhysicsWorld::AttachColliders(Node& node, Rigidbody2D& body) {
  for (const auto& component : node.Components()) {
    auto* collider = dynamic_cast<Collider2D*>(component.get());
    if (collider == nullptr || !collider->IsActiveAndEnabled()) continue;
    if (collider->world_ == nullptr) Register(*collider);
    if (collider->HasFixture() && collider->attached_ == &body) continue;
    if (AttachTarget(node) != &body) continue;
    RemoveFixture(*collider);
    BuildCollider(*collider, &body);
  }
  for (const auto& child : node.Children()) {
    if (child->ActiveInHierarchy()) AttachColliders(*child, body);
  }
}

void PhysicsWorld::Teleport(Rigidbody2D& body) {
  Node& node = body.GetNode();
  const Vec3 position = node.Position();
  body.CatchUpBox2D();
  body.body_->SetTransform(b2Vec2(position.x, position.y), body.body_->GetAngle());
  if (body.body_->GetType() == b2_staticBody) StaticShapesChanged();
  body.syncedLocal_ = node.localPosition;
}

Rigidbody2D* PhysicsWorld::AttachTarget(const Node& node) {
  for (const Node* n = &node; n != nullptr; n = n->Parent()) {
    auto* body = n->GetComponent<Rigidbody2D>();
    if (body == nullptr || !body->IsActiveAndEnabled()) continue;
    if (body->world_ == nullptr) Register(*body);
    return body;
  }
  return nullptr;
}

}  // namespace engine
