// Collider ids: a slot and its generation, so a contact that names a freed
// collider finds nothing.
#include "engine/physics/physics_world.h"

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/physics/collider_2d.h"

namespace engine {

namespace {

// 20 bits of slot leave 12 for the generation, so an id carries generations 0 to 4095.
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

}  // namespace

std::uint32_t PhysicsWorld::AllocateId(Collider2D& collider) {
  std::uint32_t slot = 0;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    // The last slot handed out is kSlotMask - 1, whose slot + 1 still fits in the low 20 bits.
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
  // Slot 4 in generation 2 gives (2 << 20) | 5 = 2097157. Adding 1 to the slot keeps 0 free to
  // mean "no id".
  return ((slotGenerations_[slot] & kGenerationMask) << kSlotBits) | (slot + 1);
}

void PhysicsWorld::ReleaseId(std::uint32_t id) {
  // Id 0 or one already released stops here, so a slot is not put on the free list twice.
  if (ColliderOf(id) == nullptr) return;
  const std::uint32_t slot = (id & kSlotMask) - 1;
  // Deliver rechecks its two ids only when this count has moved.
  ctx_->NoteLivenessChange();
  colliderSlots_[slot] = nullptr;
  // Ids still held by waiting contact records stop matching, even once the slot is reused.
  ++slotGenerations_[slot];
  freeSlots_.push_back(slot);
}

Collider2D* PhysicsWorld::ColliderOf(std::uint32_t id) const {
  const std::uint32_t slotPlusOne = id & kSlotMask;
  if (slotPlusOne == 0 || slotPlusOne > colliderSlots_.size()) return nullptr;
  const std::uint32_t slot = slotPlusOne - 1;
  // The stored generation can outgrow 12 bits, so it is masked as it was in AllocateId.
  if ((slotGenerations_[slot] & kGenerationMask) != (id >> kSlotBits)) return nullptr;
  return colliderSlots_[slot];
}

bool PhysicsWorld::IsLive(std::uint32_t id) const {
  const Collider2D* collider = ColliderOf(id);
  return collider != nullptr && collider->IsActiveAndEnabled() && !Gone(collider->GetNode());
}

}  // namespace engine
