#include "ui/guide_layout.h"

#include <algorithm>

#include "ui/layout/guide_ids.h"
#include "ui/main_panel_layout.h"

namespace pellmire {

namespace {

// Canvas units.
constexpr float kArrowWidth = 80;
constexpr float kArrowHeight = 100;
constexpr float kBubbleWidth = 640;
constexpr float kBubbleHeight = 120;
constexpr float kMargin = 16;

}  // namespace

GuideLayout GuideLayout::For(engine::PixelSize screen, const engine::Rect& target,
                             std::span<const engine::Rect> keepClear) {
  GuideLayout out;
  const float s = PanelCanvasScale(screen);
  out.canvasScale = s;
  const float w = static_cast<float>(screen.width) / s;
  const float h = static_cast<float>(screen.height) / s;
  const engine::Rect t{target.x / s, target.y / s, target.width / s, target.height / s};
  const float cx = t.x + t.width / 2;
  // The arrow's tip rests a little inside the target, so it reads as touching it.
  const float tipInset = std::min(t.height * 0.25f, 24.0f);
  out.pointsUp = t.y + tipInset - kArrowHeight - kBubbleHeight - kMargin < 0;
  const float bubbleW = std::min(kBubbleWidth, w - 2 * kMargin);
  const float bubbleX = std::clamp(cx - bubbleW / 2, kMargin, w - kMargin - bubbleW);
  engine::Rect arrow;
  engine::Rect bubble;
  if (out.pointsUp) {
    const float tip = std::min(t.Bottom() - tipInset, h - kArrowHeight - kBubbleHeight - kMargin);
    arrow = {cx - kArrowWidth / 2, tip, kArrowWidth, kArrowHeight};
    bubble = {bubbleX, arrow.Bottom(), bubbleW, kBubbleHeight};
  } else {
    const float tip = t.y + tipInset;
    arrow = {cx - kArrowWidth / 2, tip - kArrowHeight, kArrowWidth, kArrowHeight};
    bubble = {bubbleX, arrow.y - kBubbleHeight, bubbleW, kBubbleHeight};
  }
  // Past whatever the bubble would cover: above it when the pointer points
  // down, below it when it points up, the arrow stretched across the gap.
  // Only when the screen has room there; otherwise it stays where it was.
  for (int pass = 0; pass < 2; ++pass) {
    for (const engine::Rect& screenRect : keepClear) {
      const engine::Rect r{screenRect.x / s, screenRect.y / s, screenRect.width / s,
                           screenRect.height / s};
      if (bubble.Intersect(r).Empty()) continue;
      if (!out.pointsUp && r.y - kMargin - kBubbleHeight >= 0) {
        bubble.y = r.y - kMargin - kBubbleHeight;
        arrow = {arrow.x, bubble.Bottom(), arrow.width, arrow.Bottom() - bubble.Bottom()};
      } else if (out.pointsUp && r.Bottom() + kMargin + kBubbleHeight <= h) {
        bubble.y = r.Bottom() + kMargin;
        arrow = {arrow.x, arrow.y, arrow.width, bubble.y - arrow.y};
      }
    }
  }
  out.arrow = CanvasToScreen(arrow, s);
  out.bubble = CanvasToScreen(bubble, s);
  return out;
}

engine::Rect GuideLayout::Slot(int slot) const {
  return slot == GuideSlot::Arrow ? arrow : slot == GuideSlot::Bubble ? bubble : engine::Rect{};
}

}  // namespace pellmire
