#pragma once

#include <span>

#include "engine/graphics/rect.h"

namespace pellmire {

// Where the guide's pointer stands for a target (screen pixels): the arrow
// just above the target, pointing down at it, the bubble above the arrow;
// both turned below the target, pointing up, when the screen has no room
// above it. The bubble keeps inside the screen's sides, and clear of the
// rectangles it must leave in sight: it stands past them, and the arrow
// grows to reach from it to the target.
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
