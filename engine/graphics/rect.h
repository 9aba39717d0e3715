#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace engine {

// Sizes and rectangles on the screen. Screen coordinates are pixels of the
// output, origin at the top-left corner, y growing downwards (as SDL and the
// pointer report them).
struct PixelSize {
  int width = 0;
  int height = 0;
  constexpr bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  constexpr bool operator==(const PixelRect&) const = default;
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr float Left() const { return x; }
  constexpr float Top() const { return y; }
  constexpr float Right() const { return x + width; }
  constexpr float Bottom() const { return y + height; }
  constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr bool Empty() const { return width <= 0 || height <= 0; }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom();
  }
  constexpr bool operator==(const Rect&) const = default;

  static constexpr Rect FromCenter(Vec2 center, float width, float height) {
    return {center.x - width * 0.5f, center.y - height * 0.5f, width, height};
  }

  // The overlap of two rectangles; empty (zero size) when they do not meet.
  constexpr Rect Intersect(const Rect& o) const {
    const float left = std::max(x, o.x);
    const float top = std::max(y, o.y);
    const float right = std::min(Right(), o.Right());
    const float bottom = std::min(Bottom(), o.Bottom());
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
  }
};

}  // namespace engine
