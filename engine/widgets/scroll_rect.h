#pragma once

#include "engine/widgets/ui_behaviour.h"
#include "engine/widgets/widget_event.h"

namespace engine {

class RectTransform;

// A long list in a short window: the content (usually a child of the
// viewport, with a layout group and a size fitter) follows a drag, keeps
// going after a flick and slows down, scrolls with the mouse wheel, and
// never leaves the viewport with empty space where content could be: a
// content shorter than the viewport sits at its top (or left).
class ScrollRect : public UIBehaviour {
 public:
  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;  // this node's own rectangle when unset
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;   // share of the speed left after a second
  float scrollSensitivity = 80;      // canvas units per wheel notch
  WidgetEvent<Vec2> onValueChanged;  // the normalized position

  // Canvas units per second of the content, in the viewport's frame.
  Vec2 velocity{0, 0};

  // 0..1 per axis: x 0 at the left end, y 1 at the top.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  bool IsDragging() const { return dragging_; }

  unsigned HandledPointerEvents() const override { return kBeginDrag | kDrag | kEndDrag | kScroll; }
  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;
  void OnScroll(const PointerEventData& event) override;
  void OnAfterLayout() override;

 protected:
  void Awake() override;
  void Update(float dt) override;
  void OnWidgetDisable() override;

 private:
  RectTransform& View() const;
  // Moves the content by `delta` units of the viewport's frame, along the
  // axes the view scrolls on (or both).
  void MoveContent(Vec2 delta, bool anyAxis = false);
  // How far the content must move (viewport frame) to be back in bounds.
  Vec2 OutOfBounds() const;
  // Content and viewport bounds in the viewport's frame.
  void Bounds(Vec2& contentMin, Vec2& contentMax, Vec2& viewMin, Vec2& viewMax) const;

  bool dragging_ = false;
  Vec2 dragStartLocal_{};
  Vec2 dragLastLocal_{};
  Vec2 lastNormalized_{-1, -1};
};

}  // namespace engine
