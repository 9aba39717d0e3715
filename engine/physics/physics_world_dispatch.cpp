// After the step: nodes follow their bodies, and the touches of the step
// are dispatched to both sides.
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_buffer.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/rigidbody_2d_place.h"

namespace engine {

void PhysicsWorld::FollowBodies() {
  // The balls share a parent: its place is walked once for a run of its
  // children. Moving a child leaves the parent's place as it was.
  const Node* placed = nullptr;
  Node::Placement parentPlace;
  for (Rigidbody2D* body : rigidbodies_) {
    b2Body* const b2 = body->body_;
    if (b2 == nullptr) continue;
    // A body the sweeps keep out of Box2D moves while it has a velocity, as
    // a Box2D body is awake while it has one.
    const bool moving = body->box2dBehind_ ? body->sweptVelocity_.SqrLength() > 0.0f
                                           : b2->GetType() != b2_staticBody && b2->IsAwake();
    if (!moving) continue;
    Node& node = body->GetNode();
    const Vec2 p = body->BodyPosition();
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
