/*
 * Translates between the ways of describing a rectangle (anchors with a size delta, edge offsets,
 * plain size) and computes its laid-out frame and screen mapping. The setters change only the
 * inputs; the cached results change in ApplyLayout and ApplyRootLayout. A parent has to be placed
 * before its children, because ApplyLayout takes the parent's finished rectangle and mapping.
 * Readers of the results first go through Current(), which may run a whole layout pass.
 */
#include "engine/widgets/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/widgets/widget_system.h"

namespace engine {

Vec2 Affine2::Invert(Vec2 p) const {
  return {scale.x != 0 ? (p.x - offset.x) / scale.x : 0,
          scale.y != 0 ? (p.y - offset.y) / scale.y : 0};
}

Vec2 Affine2::InvertVector(Vec2 v) const {
  return {scale.x != 0 ? v.x / scale.x : 0, scale.y != 0 ? v.y / scale.y : 0};
}

Vec2 RectTransform::AnchoredPosition() const {
  return GetNode().localPosition.XY();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  GetNode().localPosition.x = position.x;
  GetNode().localPosition.y = position.y;
}

// Right and top margins point inward, against the axes, so they are negated. Margins of 10 left
// and 20 right give a size delta of -30 and an anchored x of 10 - 15 = -5.
void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  SetOffsets({left, bottom}, {-right, -top});
}

Vec2 RectTransform::OffsetMin() const {
  const Vec2 position = AnchoredPosition();
  return {position.x - sizeDelta.x * pivot.x, position.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::OffsetMax() const {
  const Vec2 position = AnchoredPosition();
  return {position.x + sizeDelta.x * (1 - pivot.x), position.y + sizeDelta.y * (1 - pivot.y)};
}

// The size delta has to be set first, as the position is derived from it and the pivot. This is
// the inverse of OffsetMin and OffsetMax.
void RectTransform::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
  sizeDelta = offsetMax - offsetMin;
  SetAnchoredPosition({offsetMin.x + sizeDelta.x * pivot.x, offsetMin.y + sizeDelta.y * pivot.y});
}

// Current() is called for its effect on parentSize_, which is read directly below. The laid-out
// rectangle itself is not updated here.
void RectTransform::SetSize(Vec2 size) {
  Current();
  sizeDelta = {size.x - (anchorMax.x - anchorMin.x) * parentSize_.x,
               size.y - (anchorMax.y - anchorMin.y) * parentSize_.y};
}

void RectTransform::CopyFrom(const RectTransform& other) {
  anchorMin = other.anchorMin;
  anchorMax = other.anchorMax;
  pivot = other.pivot;
  sizeDelta = other.sizeDelta;
  SetAnchoredPosition(other.AnchoredPosition());
}

// Remembers the address of the system's flag, so later reads cost one test while no pass is owed.
// Without a widget system the pointer stays null and each read looks for the service again.
void RectTransform::CatchUp() const {
  WidgetSystem* widgets = GetNode().Ctx().FindService<WidgetSystem>();
  if (widgets == nullptr) return;  // nothing lays out, nothing is owed
  layoutOwed_ = &widgets->layoutOwed_;
  if (widgets->layoutOwed_) widgets->UpdateLayout();
}

// Screen y runs opposite to canvas y, and scales may be negative, so either corner can end up as
// the smaller one; hence the minimum and absolute values.
Rect RectTransform::ScreenRect() const {
  Current();
  const Vec2 a = toScreen_.Apply({rect_.x, rect_.y});
  const Vec2 b = toScreen_.Apply({rect_.x + rect_.width, rect_.y + rect_.height});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

float RectTransform::PixelsPerUnit() const {
  Current();
  return std::max(std::abs(toScreen_.scale.x), std::abs(toScreen_.scale.y));
}

void RectTransform::ApplyLayout(const Rect& parentRect, const Affine2& parentToScreen,
                                float canvasScale) {
  parentSize_ = {parentRect.width, parentRect.height};
  const Vec2 size{(anchorMax.x - anchorMin.x) * parentRect.width + sizeDelta.x,
                  (anchorMax.y - anchorMin.y) * parentRect.height + sizeDelta.y};
  // The anchors' reference point for the pivot, in the parent's frame.
  const Vec2 reference{
      parentRect.x + (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x) * parentRect.width,
      parentRect.y + (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y) * parentRect.height};
  const Vec3 scale = GetNode().localScale;
  // The rectangle's origin is its pivot, so scaling here keeps the pivot in place. Both scales go
  // into the mapping only: rect_ stays unscaled, and so does the parent size that children measure
  // against.
  const Affine2 local{{scale.x * displayScale, scale.y * displayScale},
                      reference + AnchoredPosition()};
  toScreen_ = parentToScreen.Compose(local);
  rect_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  canvasScale_ = canvasScale;
  laidOut_ = true;
}

// The root ignores its own anchors, pivot, position and scale: its origin is the centre of the
// rectangle, and the given mapping is used as it is.
void RectTransform::ApplyRootLayout(Vec2 size, const Affine2& toScreen, float canvasScale) {
  parentSize_ = size;
  rect_ = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
  toScreen_ = toScreen;
  canvasScale_ = canvasScale;
  laidOut_ = true;
}

}  // namespace engine
