#include "ui/guide_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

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
// A stretched arrow that runs between two of the rectangles it must leave
// in sight: narrow enough that its shaft keeps off their insides.
constexpr float kStretchedArrowWidth = 56;
// How far into its target a short arrow under the cards reaches, of the
// target's height.
constexpr float kShortArrowReach = 0.45f;

// The centre of the gap between two side-by-side rectangles of `keepClear`
// that an arrow of kStretchedArrowWidth could pass through to `t` from
// above, nearest to the target's middle; nothing when there is none.
std::optional<float> GapAbove(const engine::Rect& t, const engine::Rect& arrow,
                              std::span<const engine::Rect> keepClear, float s) {
  std::vector<engine::Rect> crossed;
  for (const engine::Rect& screenRect : keepClear) {
    const engine::Rect r{screenRect.x / s, screenRect.y / s, screenRect.width / s,
                         screenRect.height / s};
    if (r.y < arrow.Bottom() && r.Bottom() > arrow.y) crossed.push_back(r);
  }
  std::sort(crossed.begin(), crossed.end(),
            [](const engine::Rect& a, const engine::Rect& b) { return a.x < b.x; });
  const float cx = t.x + t.width / 2;
  std::optional<float> best;
  for (std::size_t i = 0; i + 1 < crossed.size(); ++i) {
    if (crossed[i + 1].x <= crossed[i].Right()) continue;
    const float gap = (crossed[i].Right() + crossed[i + 1].x) / 2;
    if (gap - kStretchedArrowWidth / 2 < t.x || gap + kStretchedArrowWidth / 2 > t.Right())
      continue;
    if (!best || std::abs(gap - cx) < std::abs(*best - cx)) best = gap;
  }
  return best;
}

}  // namespace

ArrowShape ArrowShape::In(const engine::Rect& box, bool up) {
  ArrowShape out;
  const float cx = box.x + box.width / 2;
  out.headHeight = std::min(box.height * 0.5f, box.width * 0.6f);
  out.shaftWidth = box.width * 0.36f;
  out.edge = box.width * 0.06f;
  const float shaftH = box.height - out.headHeight;
  const float shaftY = up ? box.y + out.headHeight : box.y;
  out.shaft = {cx - out.shaftWidth / 2 - out.edge, shaftY - (up ? 0 : out.edge),
               out.shaftWidth + 2 * out.edge, shaftH + out.edge};
  const float headY = up ? box.y - out.edge : box.Bottom() - out.headHeight;
  out.head = {box.x - out.edge, headY, box.width + 2 * out.edge, out.headHeight + out.edge};
  return out;
}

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
  // A stretched arrow over a rectangle it must leave in sight (a ball card
  // over the system button it points at) crossed the card's price: it runs
  // between two cards instead, its head in the strip below them.
  if (!out.pointsUp && arrow.height > kArrowHeight) {
    bool crosses = false;
    for (const engine::Rect& screenRect : keepClear) {
      const engine::Rect r{screenRect.x / s, screenRect.y / s, screenRect.width / s,
                           screenRect.height / s};
      crosses |= !arrow.Intersect(r).Empty();
    }
    if (crosses) {
      if (const std::optional<float> gap = GapAbove(t, arrow, keepClear, s)) {
        arrow = {*gap - kStretchedArrowWidth / 2, arrow.y, kStretchedArrowWidth, arrow.height};
      } else {
        // No gap over the target: a short arrow from under the cards into
        // the target's upper half, the bubble above the cards.
        float cardsBottom = 0;
        for (const engine::Rect& screenRect : keepClear) {
          const engine::Rect r{screenRect.x / s, screenRect.y / s, screenRect.width / s,
                               screenRect.height / s};
          if (!arrow.Intersect(r).Empty()) cardsBottom = std::max(cardsBottom, r.Bottom());
        }
        const float top = cardsBottom + ArrowShape::In(arrow, false).edge + 1;
        const float tip = std::max(t.y + t.height * kShortArrowReach, top + kArrowWidth / 2);
        arrow = {arrow.x, top, arrow.width, tip - top};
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
