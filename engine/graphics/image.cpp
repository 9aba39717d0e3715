/*
 * Converts colours to bytes and reads single pixels with bounds checks.
 */
#include "engine/graphics/image.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::uint8_t Channel(float v) {
  // Rounds to nearest: 0.5 becomes 127.5 and then 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Rgba8 ToRgba8(Color color) {
  return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

Rgba8 Image::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {};
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                          static_cast<std::size_t>(x)) *
                         4;
  // Covers a buffer shorter than width and height claim. Pixel (3, 2) at width 10 starts at byte
  // 92.
  if (at + 3 >= rgba.size()) return {};
  return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

}  // namespace engine
