#pragma once

#include <span>

#include "engine/graphics/rect.h"

namespace pellmire {

// Where the guide's pointer stands for a target (screen pixels): the arrow
// just above the target, pointing down at it, the bubble above the arrow;
// both turned below the target, pointing up, when the screen has no room
// above it. The bubble keeps inside the screen's sides, and clear of the
// rectangles it must leave in sight: it stands past them, and the arrow
// grows to reach from it to the target, through a gap between two of them
// (narrower, its head below them) when one is over the target.
// The parts of the arrow drawn in `box` (any units), its dark ink edge
// included: a shaft and a head whose tip is at the box's bottom edge (or its
// top, pointing up). The head is at most half the box's height and never
// taller than 0.6 of its width, so a stretched arrow keeps a short head.
struct ArrowShape {
  engine::Rect shaft;  // with its ink edge
  engine::Rect head;   // the triangle's bounds, with its ink edge
  float headHeight = 0;
  float shaftWidth = 0;
  float edge = 0;  // the ink's width
  static ArrowShape In(const engine::Rect& box, bool up);
};

struct GuideLayout {
  bool pointsUp = false;
  float canvasScale = 1;
  engine::Rect arrow;
  engine::Rect bubble;

  static GuideLayout For(engine::PixelSize screen, const engine::Rect& target,
                         std::span<const engine::Rect> keepClear = {});
  engine::Rect Slot(int slot) const;
};

}  // namespace pellmire
