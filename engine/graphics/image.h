#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// One 8-bit RGBA pixel.
struct Rgba8 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
  constexpr bool operator==(const Rgba8&) const = default;
};

// Colour channels from 0..1 to 0..255, clamped and rounded.
Rgba8 ToRgba8(Color color);

// Pixels in memory: rows top to bottom, bytes R, G, B, A.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  bool Empty() const { return width <= 0 || height <= 0; }
  int Pitch() const { return width * 4; }
  // The pixel at (x, y); transparent black outside the image.
  Rgba8 Pixel(int x, int y) const;
};

}  // namespace engine
