#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/graphics/rect.h"

namespace engine {

// A scale and an offset, the whole of how the interface maps one frame onto
// another (widgets do not rotate).
struct Affine2 {
  Vec2 scale{1, 1};
  Vec2 offset{};

  constexpr Vec2 Apply(Vec2 p) const {
    return {p.x * scale.x + offset.x, p.y * scale.y + offset.y};
  }
  constexpr Vec2 ApplyVector(Vec2 v) const { return {v.x * scale.x, v.y * scale.y}; }
  // The point that maps to p; a flat axis (scale 0) maps everything to 0.
  Vec2 Invert(Vec2 p) const;
  Vec2 InvertVector(Vec2 v) const;
  // First `inner`, then this.
  constexpr Affine2 Compose(const Affine2& inner) const {
    return {{scale.x * inner.scale.x, scale.y * inner.scale.y}, Apply(inner.offset)};
  }
};

// The rectangle of an interface node within its parent's. Anchors are
// fractions of the parent's rectangle (0,0 its bottom-left, 1,1 its top-
// right: canvas units have y up, like the world); the pivot is the fraction of
// the node's own rectangle that sits at the anchored position; the size delta
// is how much larger the node is than the span of its anchors. The anchored
// position is the node's own localPosition (x, y) and its scale the node's
// localScale, so a tween that moves or scales a node moves or scales its
// widget (scaling about the pivot).
//
// The widget system lays the canvases out when something reads them (see
// WidgetSystem); the results below are those of the last pass, and reading
// one while a pass is owed runs the pass first.
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  // Both anchors at one point of the parent.
  void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
  void SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  // Fills the parent, inset by margins (left, bottom, right, top), centred
  // pivot, no offset.
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  // The edges' distances from the anchors (bottom-left, top-right).
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);
  // A size in canvas units whatever the anchors (read against the parent's
  // last laid-out size).
  void SetSize(Vec2 size);
  // Anchors, pivot and size delta of another rectangle (and its position).
  void CopyFrom(const RectTransform& other);

  // Last layout: own frame (origin at the pivot, y up); x, y is the
  // bottom-left corner.
  const Rect& LocalRect() const {
    Current();
    return rect_;
  }
  Vec2 Size() const {
    Current();
    return {rect_.width, rect_.height};
  }
  Vec2 ParentSize() const {
    Current();
    return parentSize_;
  }
  // Own frame to screen pixels (origin top-left, y down).
  const Affine2& LocalToScreen() const {
    Current();
    return toScreen_;
  }
  Rect ScreenRect() const;
  Vec2 ScreenToLocal(Vec2 screen) const { return LocalToScreen().Invert(screen); }
  Vec2 LocalToScreenPoint(Vec2 local) const { return LocalToScreen().Apply(local); }
  // Screen pixels per canvas unit of this node's canvas (node scales aside).
  float CanvasScale() const {
    Current();
    return canvasScale_;
  }
  // Screen pixels per unit of this node's own frame, the scales of the
  // nodes above it included (the larger of the two axes' magnitudes).
  float PixelsPerUnit() const;
  bool HasLayout() const {
    Current();
    return laidOut_;
  }

  // An extra scale drawn on top of the node's own (a pressed button's look),
  // so that it never fights with a tween on localScale.
  float displayScale = 1;

  // Layout pass (WidgetSystem): the parent's size is known before the
  // widgets' hooks run; then the rectangle is placed in the parent's.
  void BeginLayout(Vec2 parentSize) { parentSize_ = parentSize; }
  // The size the rectangle takes in a parent of `parentSize`.
  Vec2 SizeIn(Vec2 parentSize) const {
    return {(anchorMax.x - anchorMin.x) * parentSize.x + sizeDelta.x,
            (anchorMax.y - anchorMin.y) * parentSize.y + sizeDelta.y};
  }
  void ApplyLayout(const Rect& parentRect, const Affine2& parentToScreen, float canvasScale);
  // The root of a canvas: a rectangle of `size` units centred on the
  // origin, mapped onto the screen by `toScreen`.
  void ApplyRootLayout(Vec2 size, const Affine2& toScreen, float canvasScale);

 private:
  // Runs the owed pass before a result is read. The flag is the widget
  // system's own, found once (services outlive the scenes' nodes).
  void Current() const {
    if (layoutOwed_ == nullptr || *layoutOwed_) CatchUp();
  }
  void CatchUp() const;

  mutable const bool* layoutOwed_ = nullptr;
  Rect rect_{-50, -50, 100, 100};
  Affine2 toScreen_;
  Vec2 parentSize_{};
  float canvasScale_ = 1;
  bool laidOut_ = false;
};

}  // namespace engine
