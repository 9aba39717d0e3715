/*
 * Keeps one name and one 16-bit mask per layer index, where bit b of masks_[a] says whether a and
 * b collide.
 */
#include "engine/physics/physics_layers.h"

#include "engine/core/log.h"

namespace engine {

namespace {
// Gives LayerName something that outlives the call to refer to when the index is invalid.
const std::string kNoName;
}

PhysicsLayers::PhysicsLayers() {
  names_[kDefault] = "Default";
  masks_.fill(0xFFFF);
}

int PhysicsLayers::FindLayer(std::string_view name) const {
  // Free slots hold empty names, so an empty search would otherwise match the first of them.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i) {
    if (names_[i] == name) return i;
  }
  return -1;
}

int PhysicsLayers::LayerIndex(std::string_view name) {
  if (const int found = FindLayer(name); found >= 0) return found;
  if (name.empty()) {
    spdlog::error("physics layer: an empty name cannot be registered");
    return -1;
  }
  for (int i = 0; i < kCount; ++i) {
    if (names_[i].empty()) {
      names_[i] = std::string(name);
      return i;
    }
  }
  spdlog::error("physics layer '{}' refused: all {} layers are named", name, kCount);
  return -1;
}

const std::string& PhysicsLayers::LayerName(int layer) const {
  return IsValid(layer) ? names_[layer] : kNoName;
}

bool PhysicsLayers::SetCollision(int a, int b, bool collide) {
  if (!IsValid(a) || !IsValid(b)) {
    spdlog::error("physics layer collision ({}, {}) ignored: layers run from 0 to {}", a, b,
                  kCount - 1);
    return false;
  }
  // Both rows change together, so one direction answers for both; false lets PhysicsWorld skip
  // refiltering its fixtures.
  if (Collide(a, b) == collide) return false;
  const auto bitA = static_cast<std::uint16_t>(1u << a);
  const auto bitB = static_cast<std::uint16_t>(1u << b);
  if (collide) {
    masks_[a] = static_cast<std::uint16_t>(masks_[a] | bitB);
    masks_[b] = static_cast<std::uint16_t>(masks_[b] | bitA);
  } else {
    // From full masks, SetCollision(1, 3, false) leaves masks_[1] at 0xFFF7 and masks_[3] at
    // 0xFFFD.
    masks_[a] = static_cast<std::uint16_t>(masks_[a] & ~bitB);
    masks_[b] = static_cast<std::uint16_t>(masks_[b] & ~bitA);
  }
  return true;
}

bool PhysicsLayers::Collide(int a, int b) const {
  if (!IsValid(a) || !IsValid(b)) return false;
  return (masks_[a] & (1u << b)) != 0;
}

}  // namespace engine
