/*
 * Shifts a content rectangle behind a viewport in answer to drags, the wheel and leftover speed.
 * The input handlers and Update move the content through MoveContent without checking limits;
 * OnAfterLayout then compares both boxes in the viewport's frame, pulls the content back in bounds
 * and reports a changed normalized position. OnBeginDrag has to run before OnDrag does anything,
 * and the velocity gathered during the drag is spent by Update once the drag has ended. The y axis
 * of the viewport's frame points up, so the top is the larger y.
 */
#include "engine/widgets/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_system.h"

namespace engine {

RectTransform& ScrollRect::View() const {
  return viewport != nullptr ? *viewport : GetRect();
}

void ScrollRect::Awake() {
  UIBehaviour::Awake();
  WantUpdates();
}

// Dereferences content, so callers must have ruled out null. Two opposite corners go through
// screen space into the viewport's frame, and min and max then put them in order whichever way
// round they come out.
void ScrollRect::Bounds(Vec2& contentMin, Vec2& contentMax, Vec2& viewMin, Vec2& viewMax) const {
  const RectTransform& view = View();
  const engine::Rect local = view.LocalRect();
  viewMin = {local.x, local.y};
  viewMax = {local.x + local.width, local.y + local.height};
  const engine::Rect box = content->LocalRect();
  const Vec2 a = view.ScreenToLocal(content->LocalToScreenPoint({box.x, box.y}));
  const Vec2 b =
      view.ScreenToLocal(content->LocalToScreenPoint({box.x + box.width, box.y + box.height}));
  contentMin = {std::min(a.x, b.x), std::min(a.y, b.y)};
  contentMax = {std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Works each axis alone. With a view from 0 to 100 and content from -20 to 60, the content is the
// narrower and fix.x is 20; content from -250 to 90 is the taller and falls short of the top, so
// fix.y is 10.
Vec2 ScrollRect::OutOfBounds() const {
  Vec2 contentMin, contentMax, viewMin, viewMax;
  Bounds(contentMin, contentMax, viewMin, viewMax);
  Vec2 fix{0, 0};
  // x: a narrow content sits at the left; a wide one covers the viewport.
  if (contentMax.x - contentMin.x <= viewMax.x - viewMin.x) {
    fix.x = viewMin.x - contentMin.x;
  } else if (contentMin.x > viewMin.x) {
    fix.x = viewMin.x - contentMin.x;
  } else if (contentMax.x < viewMax.x) {
    fix.x = viewMax.x - contentMax.x;
  }
  // y: a short content sits at the top; a tall one covers the viewport.
  if (contentMax.y - contentMin.y <= viewMax.y - viewMin.y) {
    fix.y = viewMax.y - contentMax.y;
  } else if (contentMax.y < viewMax.y) {
    fix.y = viewMax.y - contentMax.y;
  } else if (contentMin.y > viewMin.y) {
    fix.y = viewMin.y - contentMin.y;
  }
  return fix;
}

void ScrollRect::MoveContent(Vec2 delta, bool anyAxis) {
  if (content == nullptr) return;
  if (!anyAxis && !horizontal) delta.x = 0;
  if (!anyAxis && !vertical) delta.y = 0;
  if (delta.x == 0 && delta.y == 0) return;
  // Viewport frame -> screen -> the content's parent frame.
  const Vec2 screen = View().LocalToScreen().ApplyVector(delta);
  // The anchored position is applied in the parent's frame, whose scale may differ from the
  // viewport's, so the move is converted by way of the screen. Without a parent rectangle the
  // delta is used unchanged.
  const Node* parent = content->GetNode().Parent();
  const RectTransform* parentRect =
      parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
  const Vec2 local =
      parentRect != nullptr ? parentRect->LocalToScreen().InvertVector(screen) : delta;
  content->SetAnchoredPosition(content->AnchoredPosition() + local);
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
  if (content == nullptr) return;
  dragging_ = true;
  // A new drag stops content that is still gliding.
  velocity = {0, 0};
  // From where the press began, so the content keeps under the finger
  // rather than losing the few pixels it took to tell a drag from a tap.
  dragStartLocal_ = View().ScreenToLocal(event.pressPosition);
  dragLastLocal_ = dragStartLocal_;
}

void ScrollRect::OnDrag(const PointerEventData& event) {
  if (!dragging_ || content == nullptr) return;
  const Vec2 local = View().ScreenToLocal(event.position);
  // Measured in the viewport's frame, which stays put while the content moves, so moving the
  // content does not disturb the next delta.
  const Vec2 delta = local - dragLastLocal_;
  dragLastLocal_ = local;
  MoveContent(delta);
  const float dt = Ctx().Time().DeltaTime();
  if (dt > 0) {
    const Vec2 now = delta / dt;
    // Smooths the speed over several frames: at dt 0.02 the new sample weighs 0.2, so 10 units
    // moved from rest give a sample of 500 and a velocity of 100. From 0.1 seconds up the sample
    // replaces the old value.
    const float blend = std::min(1.0f, dt * 10);
    velocity = velocity + (now - velocity) * blend;
  }
  Widgets().LayoutSubtree(GetNode());
}

void ScrollRect::OnEndDrag(const PointerEventData& /*event*/) {
  dragging_ = false;
  if (!inertia) velocity = {0, 0};
}

void ScrollRect::OnScroll(const PointerEventData& event) {
  if (content == nullptr) return;
  velocity = {0, 0};
  // The wheel turned away from the player shows what is above: the content
  // moves down. A list that only scrolls sideways takes the wheel for x.
  const float amount = event.scrollDelta * scrollSensitivity;
  MoveContent(vertical ? Vec2{0, -amount} : Vec2{amount, 0});
  Widgets().LayoutSubtree(GetNode());
}

void ScrollRect::Update(float dt) {
  if (dragging_ || content == nullptr || !inertia) return;
  // The decay below never quite reaches zero, so the glide is ended once both axes are slower than
  // one unit per second.
  if (std::abs(velocity.x) < 1 && std::abs(velocity.y) < 1) {
    velocity = {0, 0};
    return;
  }
  MoveContent(velocity * dt);
  // The power makes the slowdown independent of the frame rate: with a rate of 0.135, two steps of
  // 0.5 seconds leave the same share as one step of a second.
  velocity = velocity * std::pow(decelerationRate, dt);
}

void ScrollRect::OnAfterLayout() {
  if (content == nullptr || !content->HasLayout()) return;
  // Both axes: a fixed one still keeps its content at the top or left.
  const Vec2 move = OutOfBounds();
  // The small tolerance keeps rounding errors from causing a move and a new layout on every pass.
  if (std::abs(move.x) > 1e-3f || std::abs(move.y) > 1e-3f) {
    MoveContent(move, true);
    // Only the axis that hit its limit loses its speed; the other keeps gliding.
    if (std::abs(move.x) > 1e-3f) velocity.x = 0;
    if (std::abs(move.y) > 1e-3f) velocity.y = 0;
    Widgets().LayoutSubtree(content->GetNode());
  }
  const Vec2 normalized = NormalizedPosition();
  // Compared after the correction, so listeners get a position that is in bounds. The stored value
  // starts at -1, outside the normal range, which makes the first pass report. It is updated
  // before the call so that a nested pass does not report the same position again.
  if (!(normalized == lastNormalized_)) {
    lastNormalized_ = normalized;
    onValueChanged.Invoke(normalized);
  }
}

Vec2 ScrollRect::NormalizedPosition() const {
  if (content == nullptr) return {0, 1};
  Vec2 contentMin, contentMax, viewMin, viewMax;
  Bounds(contentMin, contentMax, viewMin, viewMax);
  const float spareX = (contentMax.x - contentMin.x) - (viewMax.x - viewMin.x);
  const float spareY = (contentMax.y - contentMin.y) - (viewMax.y - viewMin.y);
  // The share of the spare length hidden before the view's lower edge: content 300 tall in a view
  // of 100 has 200 spare, and with its bottom 50 below the view's, y is 0.25. An axis with nothing
  // to spare reads as its resting end, left or top.
  const float x = spareX > 0 ? std::clamp((viewMin.x - contentMin.x) / spareX, 0.0f, 1.0f) : 0;
  const float y = spareY > 0 ? std::clamp((viewMin.y - contentMin.y) / spareY, 0.0f, 1.0f) : 1;
  return {x, y};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  if (content == nullptr) return;
  Vec2 contentMin, contentMax, viewMin, viewMax;
  Bounds(contentMin, contentMax, viewMin, viewMax);
  const float spareX = (contentMax.x - contentMin.x) - (viewMax.x - viewMin.x);
  const float spareY = (contentMax.y - contentMin.y) - (viewMax.y - viewMin.y);
  Vec2 delta{0, 0};
  // The inverse of NormalizedPosition. An axis without spare length is left where it is.
  if (spareX > 0)
    delta.x = (viewMin.x - std::clamp(position.x, 0.0f, 1.0f) * spareX) - contentMin.x;
  if (spareY > 0)
    delta.y = (viewMin.y - std::clamp(position.y, 0.0f, 1.0f) * spareY) - contentMin.y;
  MoveContent(delta, true);
  velocity = {0, 0};
  Widgets().LayoutSubtree(GetNode());
}

void ScrollRect::OnWidgetDisable() {
  dragging_ = false;
  velocity = {0, 0};
}

}  // namespace engine
