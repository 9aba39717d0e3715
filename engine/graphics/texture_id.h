#pragma once

#include <cstdint>

namespace engine {

// A texture made by a renderer. Zero is "no texture" (plain colour).
struct TextureId {
  std::uint32_t value = 0;
  constexpr explicit operator bool() const { return value != 0; }
  constexpr bool operator==(const TextureId&) const = default;
};

}  // namespace engine
