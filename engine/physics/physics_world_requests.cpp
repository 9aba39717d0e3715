// What components ask of the world: to be known, refreshed or forgotten;
// applied at once, or queued while contacts are dispatched.
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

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

}  // namespace engine
