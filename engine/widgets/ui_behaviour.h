#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class RectTransform;
class WidgetSystem;

// The pointer events a widget can take, as bits.
enum PointerEventKind : unsigned {
  kPointerEnter = 1u << 0,
  kPointerExit = 1u << 1,
  kPointerDown = 1u << 2,
  kPointerUp = 1u << 3,
  kPointerClick = 1u << 4,
  kBeginDrag = 1u << 5,
  kDrag = 1u << 6,
  kEndDrag = 1u << 7,
  kScroll = 1u << 8,
};

// What a pointer event says, in screen pixels (origin top-left, y down).
struct PointerEventData {
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;             // movement since the last event of this pointer
  float scrollDelta = 0;  // wheel notches, positive away from the player (scroll up)
  bool dragging = false;
  bool eligibleForClick = false;
};

// Base of every interface component: it sits on a node with a RectTransform
// (made when missing) and may take pointer events. A press, click or drag
// goes to the first component on the node hit, or above it, that takes that
// kind of event; enter and exit go to every such component from the node hit
// up to the canvas.
class UIBehaviour : public Component {
 public:
  RectTransform& GetRect() const;
  WidgetSystem& Widgets() const;

  // Bits of PointerEventKind this component takes.
  virtual unsigned HandledPointerEvents() const { return 0; }
  virtual void OnPointerEnter(const PointerEventData& /*event*/) {}
  virtual void OnPointerExit(const PointerEventData& /*event*/) {}
  virtual void OnPointerDown(const PointerEventData& /*event*/) {}
  virtual void OnPointerUp(const PointerEventData& /*event*/) {}
  virtual void OnPointerClick(const PointerEventData& /*event*/) {}
  virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
  virtual void OnDrag(const PointerEventData& /*event*/) {}
  virtual void OnEndDrag(const PointerEventData& /*event*/) {}
  virtual void OnScroll(const PointerEventData& /*event*/) {}

  // Layout pass hooks, for enabled widgets of an active node: before the
  // node's rectangle is placed (a size fitter sets its size), after it is
  // placed but before its children are (a layout group arranges them), and
  // after the children (a scroll view keeps its content in bounds).
  virtual void OnBeforeLayout() {}
  virtual void OnLayoutChildren() {}
  virtual void OnAfterLayout() {}

  // Sizes for layout groups, in canvas units: a component with a priority of
  // 0 or more gives what it knows (values below 0 mean "no opinion"); higher
  // priorities overrule lower ones.
  virtual int LayoutPriority() const { return -1; }
  virtual void GetLayoutSizes(float /*widthHint*/, Vec2& /*minSize*/, Vec2& /*preferredSize*/,
                              Vec2& /*flexibleSize*/) {}

 protected:
  void Awake() override;
  // The widget system forgets a disabled widget (a press, a hover, the
  // keyboard focus) before anything else, so it never calls into one that is
  // hidden or gone. Subclasses use OnWidgetDisable.
  void OnDisable() final;
  virtual void OnWidgetDisable() {}

 private:
  mutable RectTransform* rect_ = nullptr;
};

}  // namespace engine
