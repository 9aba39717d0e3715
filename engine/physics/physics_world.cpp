#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include <box2d/box2d.h>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/physics/box2d_step.h"
#include "engine/physics/box2d_types.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/circle_sweep.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_buffer.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

namespace {

constexpr std::uint32_t kSlotBits = 20;
constexpr std::uint32_t kSlotMask = (1u << kSlotBits) - 1;
constexpr std::uint32_t kGenerationMask = (1u << (32 - kSlotBits)) - 1;

// Destroyed (itself or through an ancestor) or inactive: it takes no more calls.
bool Gone(const Node& node) {
  if (!node.ActiveInHierarchy()) return true;
  for (const Node* n = &node; n != nullptr; n = n->Parent()) {
    if (n->IsDestroyed()) return true;
  }
  return false;
}

// Active by the own flags of the node and every ancestor. While a subtree is
// being deactivated, the nodes below the one switched off still read active.
bool ActiveUpward(const Node& node) {
  for (const Node* n = &node; n != nullptr; n = n->Parent()) {
    if (!n->ActiveSelf()) return false;
  }
  return true;
}

Vec2 CenterOf(const Collider2D& collider, Vec3 scale, const Rigidbody2D* target) {
  Vec2 center{collider.Offset().x * scale.x, collider.Offset().y * scale.y};
  const Node& node = collider.GetNode();
  if (target != nullptr && &target->GetNode() != &node) {
    center += (node.Position() - target->GetNode().Position()).XY();
  }
  return center;
}

}  // namespace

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

// ---- layers and transforms -------------------------------------------------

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

// ---- component requests ---------------------------------------------------

void PhysicsWorld::Register(Rigidbody2D& body) {
  body.world_ = this;
  body.bodyIndex_ = rigidbodies_.size();
  rigidbodies_.push_back(&body);
}

void PhysicsWorld::Register(Collider2D& collider) {
  collider.world_ = this;
  collider.id_ = AllocateId(collider);
}

void PhysicsWorld::Refresh(Rigidbody2D& body) {
  if (!dispatching_) {
    ApplyRefresh(body);
    return;
  }
  if (!body.refreshQueued_) {
    body.refreshQueued_ = true;
    queuedBodies_.push_back(&body);
  }
}

void PhysicsWorld::Refresh(Collider2D& collider) {
  if (!dispatching_) {
    ApplyRefresh(collider);
    return;
  }
  if (!collider.refreshQueued_) {
    collider.refreshQueued_ = true;
    queuedColliders_.push_back(&collider);
  }
}

void PhysicsWorld::Rebuild(Rigidbody2D& body) {
  body.rebuildQueued_ = true;
  Refresh(body);
}

void PhysicsWorld::Forget(Rigidbody2D& body) {
  if (body.refreshQueued_) {
    std::erase(queuedBodies_, &body);
    body.refreshQueued_ = false;
  }
  // A component freed mid-dispatch cannot wait: its body goes now. Box2D is
  // not stepping, and the contacts still to dispatch name colliders by id.
  if (body.body_ != nullptr) DestroyBody(body);
  const std::size_t index = body.bodyIndex_;
  rigidbodies_[index] = rigidbodies_.back();
  rigidbodies_[index]->bodyIndex_ = index;
  rigidbodies_.pop_back();
  body.world_ = nullptr;
}

void PhysicsWorld::Forget(Collider2D& collider) {
  if (collider.refreshQueued_) {
    std::erase(queuedColliders_, &collider);
    collider.refreshQueued_ = false;
  }
  RemoveFixture(collider);
  ReleaseId(collider.id_);
  collider.id_ = 0;
  collider.world_ = nullptr;
}

void PhysicsWorld::FlushQueued() {
  // Not dispatching any more, so nothing applied here queues again.
  for (std::size_t i = 0; i < queuedBodies_.size(); ++i)
    ApplyRefresh(*queuedBodies_[i]);
  queuedBodies_.clear();
  for (std::size_t i = 0; i < queuedColliders_.size(); ++i)
    ApplyRefresh(*queuedColliders_[i]);
  queuedColliders_.clear();
  if (afterDispatch_.empty()) return;
  // Taken out first: a change may ask for another, which then runs at once.
  std::vector<std::function<void()>> changes;
  changes.swap(afterDispatch_);
  for (auto& change : changes)
    change();
}

void PhysicsWorld::AfterDispatch(std::function<void()> change) {
  if (!dispatching_) {
    change();
    return;
  }
  afterDispatch_.push_back(std::move(change));
}

// ---- bodies ----------------------------------------------------------------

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
  body.syncedLocal_ = node.localPosition;
}

void PhysicsWorld::DestroyBody(Rigidbody2D& body) {
  b2Body* const b2 = body.body_;
  if (!body.frozen_ && b2->GetType() != b2_staticBody) {
    const b2Vec2 v = b2->GetLinearVelocity();
    body.velocity_ = {v.x, v.y};
  }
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

// ---- colliders -------------------------------------------------------------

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

// ---- ids -------------------------------------------------------------------

std::uint32_t PhysicsWorld::AllocateId(Collider2D& collider) {
  std::uint32_t slot = 0;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    if (colliderSlots_.size() >= kSlotMask) {
      spdlog::error("physics world is full: collider on '{}' gets no shape",
                    collider.GetNode().Name());
      return 0;
    }
    slot = static_cast<std::uint32_t>(colliderSlots_.size());
    colliderSlots_.push_back(nullptr);
    slotGenerations_.push_back(0);
  }
  colliderSlots_[slot] = &collider;
  return ((slotGenerations_[slot] & kGenerationMask) << kSlotBits) | (slot + 1);
}

void PhysicsWorld::ReleaseId(std::uint32_t id) {
  if (ColliderOf(id) == nullptr) return;
  const std::uint32_t slot = (id & kSlotMask) - 1;
  ctx_->NoteLivenessChange();
  colliderSlots_[slot] = nullptr;
  ++slotGenerations_[slot];
  freeSlots_.push_back(slot);
}

Collider2D* PhysicsWorld::ColliderOf(std::uint32_t id) const {
  const std::uint32_t slotPlusOne = id & kSlotMask;
  if (slotPlusOne == 0 || slotPlusOne > colliderSlots_.size()) return nullptr;
  const std::uint32_t slot = slotPlusOne - 1;
  if ((slotGenerations_[slot] & kGenerationMask) != (id >> kSlotBits)) return nullptr;
  return colliderSlots_[slot];
}

bool PhysicsWorld::IsLive(std::uint32_t id) const {
  const Collider2D* collider = ColliderOf(id);
  return collider != nullptr && collider->IsActiveAndEnabled() && !Gone(collider->GetNode());
}

// ---- the step --------------------------------------------------------------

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
    const bool boxed = body->sweptCircle_ == nullptr || b2->GetFixtureList() != nullptr ||
                       !body->sweptTriggers_.empty();
    if (b2->GetType() != b2_staticBody && boxed) {
      fastestSquared = std::max(fastestSquared, b2->GetLinearVelocity().LengthSquared());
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

// ---- swept bodies ----------------------------------------------------------

namespace {

// Boxes are never turned (nodes carry no rotation), so a polygon is its
// bounds, rounded by its skin.
bool ObstacleOf(const b2Fixture& fixture, SweepObstacle& obstacle) {
  const b2Transform& xf = fixture.GetBody()->GetTransform();
  const b2Shape& shape = *fixture.GetShape();
  if (shape.GetType() == b2Shape::e_circle) {
    const auto& circle = static_cast<const b2CircleShape&>(shape);
    const b2Vec2 c = b2Mul(xf, circle.m_p);
    obstacle = {SweepObstacle::Kind::Circle, {c.x, c.y}, {}, circle.m_radius};
    return true;
  }
  if (shape.GetType() != b2Shape::e_polygon) return false;
  const auto& polygon = static_cast<const b2PolygonShape&>(shape);
  b2Vec2 lower = b2Mul(xf, polygon.m_vertices[0]);
  b2Vec2 upper = lower;
  for (int i = 1; i < polygon.m_count; ++i) {
    const b2Vec2 v = b2Mul(xf, polygon.m_vertices[i]);
    lower = b2Min(lower, v);
    upper = b2Max(upper, v);
  }
  obstacle = {SweepObstacle::Kind::Box,
              {(lower.x + upper.x) * 0.5f, (lower.y + upper.y) * 0.5f},
              {(upper.x - lower.x) * 0.5f, (upper.y - lower.y) * 0.5f},
              polygon.m_radius};
  return true;
}

}  // namespace

void PhysicsWorld::RefileStaticShapes() {
  staticShapes_.Clear();
  for (Collider2D* collider : colliderSlots_) {
    if (collider == nullptr || collider->fixture_ == nullptr || collider->isTrigger_) continue;
    b2Fixture* fixture = collider->fixture_;
    if (fixture->GetBody()->GetType() != b2_staticBody) continue;
    StaticShapeGrid::Entry entry;
    if (!ObstacleOf(*fixture, entry.obstacle)) continue;
    entry.fixture = fixture;
    entry.colliderId = collider->id_;
    staticShapes_.Add(entry);
  }
  staticShapes_.Build();
  staticShapesDirty_ = false;
}

void PhysicsWorld::SweepBodies(float seconds) {
  for (Rigidbody2D* body : rigidbodies_) {
    if (body->body_ == nullptr || body->body_->GetType() != b2_dynamicBody) continue;
    if (body->sweptCircle_ == nullptr && body->sweptTriggers_.empty()) continue;
    if (staticShapesDirty_) RefileStaticShapes();
    const b2Vec2 at = body->body_->GetPosition();
    for (Collider2D* trigger : body->sweptTriggers_)
      TestSweptTrigger(*trigger, {at.x, at.y});
    if (body->sweptCircle_ == nullptr) {
      // A still trigger-only body (a splash) has nothing for Box2D to do.
      if (body->body_->GetFixtureList() == nullptr &&
          body->body_->GetLinearVelocity().LengthSquared() == 0.0f) {
        body->body_->SetAwake(false);
      }
      continue;
    }
    SweepBody(*body, seconds);
    sweptNow_.push_back(body);
  }
}

const Collider2D* PhysicsWorld::MetShape(const StaticShapeGrid::Entry& entry,
                                         std::uint16_t category, std::uint16_t mask) const {
  // Gone since the grid was filed, or filtered out by the layers now. A
  // shape moved onto a moving body may get its new fixture where Box2D freed
  // the old one: its body tells it apart.
  const Collider2D* owner = ColliderOf(entry.colliderId);
  if (owner == nullptr || owner->fixture_ != entry.fixture) return nullptr;
  if (entry.fixture->GetBody()->GetType() != b2_staticBody) return nullptr;
  const b2Filter& filter = entry.fixture->GetFilterData();
  if ((filter.maskBits & category) == 0 || (filter.categoryBits & mask) == 0) return nullptr;
  return owner;
}

void PhysicsWorld::TestSweptTrigger(Collider2D& trigger, Vec2 bodyAt) {
  const Vec2 center = bodyAt + trigger.sweptCenter_;
  const float r = trigger.sweptRadius_;
  const int layer = PhysicsLayers::Clamp(trigger.builtLayer_);
  const std::uint16_t category = layers_.CategoryBits(layer);
  const std::uint16_t mask = layers_.MaskBits(layer);
  touchScratch_.clear();
  staticShapes_.Query(center - Vec2{r, r}, center + Vec2{r, r},
                      [&](const StaticShapeGrid::Entry& entry) {
                        const Collider2D* owner = MetShape(entry, category, mask);
                        if (owner == nullptr || !Overlaps(entry.obstacle, center, r)) return;
                        touchScratch_.push_back({entry.colliderId, owner->builds_});
                      });
  // A touch begins where the trigger did not overlap that build of the shape
  // at the last test; the shape first, as a sensor's contact with it would be.
  for (const Collider2D::Touch& touch : touchScratch_) {
    if (std::find(trigger.sweptTouching_.begin(), trigger.sweptTouching_.end(), touch) ==
        trigger.sweptTouching_.end()) {
      contacts_->Add({touch.collider, trigger.id_, true});
    }
  }
  trigger.sweptTouching_.swap(touchScratch_);
}

void PhysicsWorld::SweepBody(Rigidbody2D& body, float seconds) {
  b2Body& b2 = *body.body_;
  const Collider2D& circle = *body.sweptCircle_;
  const float r = circle.sweptRadius_;
  const int layer = PhysicsLayers::Clamp(circle.builtLayer_);
  const std::uint16_t category = layers_.CategoryBits(layer);
  const std::uint16_t mask = layers_.MaskBits(layer);
  const b2Vec2 start = b2.GetPosition();
  Vec2 center{start.x + circle.sweptCenter_.x, start.y + circle.sweptCenter_.y};
  const b2Vec2 startVelocity = b2.GetLinearVelocity();
  Vec2 v{startVelocity.x, startVelocity.y};
  float left = seconds;
  for (int bounce = 0; bounce <= kMaxSweepBounces && left > 0.0f; ++bounce) {
    const Vec2 d = v * left;
    // Every shape the circle could reach on this leg, skins included.
    const Vec2 reach{r, r};
    const Vec2 lower{std::min(center.x, center.x + d.x), std::min(center.y, center.y + d.y)};
    const Vec2 upper{std::max(center.x, center.x + d.x), std::max(center.y, center.y + d.y)};
    std::optional<SweepTouch> first;
    const StaticShapeGrid::Entry* touched = nullptr;
    sweepCandidates_.clear();
    staticShapes_.Query(lower - reach, upper + reach, [&](const StaticShapeGrid::Entry& entry) {
      if (MetShape(entry, category, mask) == nullptr) return;
      sweepCandidates_.push_back(&entry);
      const std::optional<SweepTouch> touch = FirstTouch(entry.obstacle, center, d, r);
      if (touch && (!first || touch->fraction < first->fraction)) {
        first = touch;
        touched = &entry;
      }
    });
    if (!first) {
      center += d;
      break;
    }
    center += d * first->fraction;
    left -= left * first->fraction;
    if (bounce == kMaxSweepBounces) break;  // squeezed: the rest of the sub-step is spent
    v = Bounce(v, first->normal, std::max(circle.restitution_, touched->fixture->GetRestitution()));
    // The shape first, as Box2D orders a box or an older circle against a
    // ball: its side hears of the touch before the ball's.
    contacts_->Add({touched->colliderId, circle.id_, false});
    const Vec2 deepest = center - first->normal * kSweepContactDepth;
    for (const StaticShapeGrid::Entry* other : sweepCandidates_) {
      if (other != touched && Overlaps(other->obstacle, deepest, r)) {
        contacts_->Add({other->colliderId, circle.id_, false});
      }
    }
  }
  body.sweptTo_ = center - circle.sweptCenter_;
  body.sweptVelocity_ = v;
  // Box2D keeps it where it is for its step. With no fixture of its own it
  // sleeps through the step too (an island of one body less for every
  // ball); PlaceSweptBodies wakes it with its velocity.
  if (b2.GetFixtureList() == nullptr) {
    b2.SetAwake(false);
  } else {
    b2.SetLinearVelocity(b2Vec2_zero);
  }
}

void PhysicsWorld::PlaceSweptBodies() {
  for (Rigidbody2D* body : sweptNow_) {
    b2Body& b2 = *body->body_;
    b2.SetTransform(b2Vec2(body->sweptTo_.x, body->sweptTo_.y), b2.GetAngle());
    b2.SetLinearVelocity(b2Vec2(body->sweptVelocity_.x, body->sweptVelocity_.y));
  }
  sweptNow_.clear();
}

void PhysicsWorld::FollowBodies() {
  // The balls share a parent: its place is walked once for a run of its
  // children. Moving a child leaves the parent's place as it was.
  const Node* placed = nullptr;
  Node::Placement parentPlace;
  for (Rigidbody2D* body : rigidbodies_) {
    b2Body* const b2 = body->body_;
    if (b2 == nullptr || b2->GetType() == b2_staticBody || !b2->IsAwake()) continue;
    Node& node = body->GetNode();
    const b2Vec2 p = b2->GetPosition();
    const Node* parent = node.Parent();
    if (parent == nullptr) {
      node.SetPositionXY({p.x, p.y});
    } else {
      if (parent != placed) {
        parentPlace = parent->WorldPlacement();
        placed = parent;
      }
      node.SetPositionXYIn(parentPlace, {p.x, p.y});
    }
    body->syncedLocal_ = node.localPosition;
  }
}

void PhysicsWorld::Dispatch() {
  const std::vector<ContactRecord>& records = contacts_->Records();
  if (records.empty()) return;
  dispatching_ = true;

  // One call per pair of nodes and kind, in the order the pairs first touched.
  // Nothing has run since the step, so every collider named is still there.
  const auto count = static_cast<std::uint32_t>(records.size());
  pairKeys_.clear();
  for (std::uint32_t i = 0; i < count; ++i) {
    const Collider2D* a = ColliderOf(records[i].colliderA);
    const Collider2D* b = ColliderOf(records[i].colliderB);
    const Node* nodeA = a != nullptr ? &a->GetNode() : nullptr;
    const Node* nodeB = b != nullptr ? &b->GetNode() : nullptr;
    if (std::less<const Node*>()(nodeB, nodeA)) std::swap(nodeA, nodeB);
    pairKeys_.push_back({nodeA, nodeB, records[i].trigger, i});
  }
  duplicate_.assign(count, 0);
  if (count > 1) {
    const auto before = [](const PairKey& x, const PairKey& y) {
      const std::less<const Node*> less;
      if (x.low != y.low) return less(x.low, y.low);
      if (x.high != y.high) return less(x.high, y.high);
      if (x.trigger != y.trigger) return y.trigger;
      return x.order < y.order;
    };
    std::sort(pairKeys_.begin(), pairKeys_.end(), before);
    for (std::uint32_t k = 1; k < count; ++k) {
      const PairKey& previous = pairKeys_[k - 1];
      const PairKey& current = pairKeys_[k];
      if (current.low == previous.low && current.high == previous.high &&
          current.trigger == previous.trigger) {
        duplicate_[current.order] = 1;
      }
    }
  }

  for (std::uint32_t i = 0; i < count; ++i) {
    if (duplicate_[i] != 0) continue;
    const ContactRecord record = records[i];
    if (!IsLive(record.colliderA) || !IsLive(record.colliderB)) continue;
    ++contactsDispatched_;
    if (Deliver(record.colliderA, record.colliderB, record.trigger)) {
      Deliver(record.colliderB, record.colliderA, record.trigger);
    }
  }

  contacts_->Clear();
  dispatching_ = false;
  FlushQueued();
}

bool PhysicsWorld::Deliver(std::uint32_t selfId, std::uint32_t otherId, bool trigger) {
  // Every callback may deactivate, destroy or even free either side, so both
  // are checked again before anything of theirs is touched: when anything
  // changed since the last check (the caller found both live).
  Node& self = ColliderOf(selfId)->GetNode();
  Node& other = ColliderOf(otherId)->GetNode();
  std::uint64_t checked = ctx_->LivenessChanges();
  const auto stillLive = [&] {
    if (ctx_->LivenessChanges() == checked) return true;
    if (!IsLive(selfId) || !IsLive(otherId)) return false;
    checked = ctx_->LivenessChanges();
    return true;
  };
  const std::size_t count = self.Components().size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!stillLive()) return false;
    if (i >= self.Components().size()) break;
    Component& component = *self.Components()[i];
    if (!component.IsActiveAndEnabled()) continue;
    if (trigger) {
      component.OnTriggerEnter2D(other);
    } else {
      component.OnCollisionEnter2D(other);
    }
  }
  return stillLive();
}

}  // namespace engine
