#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The named physics layers and which of them collide. A layer is a Box2D
// category bit and its row of the matrix is the fixture's mask, so filtering
// costs Box2D nothing beyond its own bit test. Box2D 2.4 keeps those bits in
// 16-bit fields, which gives us 16 layers; "Default" is layer 0 and every pair
// collides until told otherwise.
class PhysicsLayers {
 public:
  static constexpr int kCount = 16;
  static constexpr int kDefault = 0;

  PhysicsLayers();

  // The index of a named layer, registering the name at the next free index.
  // When all 16 are taken the name is refused: an error is logged and -1 returned.
  int LayerIndex(std::string_view name);
  // The index of an already registered name, or -1.
  int FindLayer(std::string_view name) const;
  // The name of a layer, empty for an unnamed or invalid index.
  const std::string& LayerName(int layer) const;

  static bool IsValid(int layer) { return layer >= 0 && layer < kCount; }
  // Node layers outside the table are filtered as Default.
  static int Clamp(int layer) { return IsValid(layer) ? layer : kDefault; }

  // Symmetric: SetCollision(a, b, x) also sets (b, a). Invalid indexes are
  // logged and ignored; returns whether the matrix changed.
  bool SetCollision(int a, int b, bool collide);
  bool Collide(int a, int b) const;

  std::uint16_t CategoryBits(int layer) const {
    return static_cast<std::uint16_t>(1u << Clamp(layer));
  }
  std::uint16_t MaskBits(int layer) const { return masks_[Clamp(layer)]; }

 private:
  std::array<std::string, kCount> names_;
  std::array<std::uint16_t, kCount> masks_;
};

}  // namespace engine
