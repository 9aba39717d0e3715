/*
 * Runs the widgets' part of a frame: queued input is turned into callbacks, canvases are laid out
 * from the root down, and graphics are drawn in that same tree order. PollInput lays out before it
 * dispatches events, or marks the layout as owed so that a later reader does it; DrawTo lays out
 * again before drawing. Hit testing walks the tree in draw order and reverses the result, so what
 * is painted last is hit first. The dispatch keeps raw pointers to hovered, pressed, dragged and
 * focused widgets between events, so a widget that goes away has to be passed to Forget. Callbacks
 * may change this state, which is why it is often cleared before a call and checked again after.
 */
#include "engine/widgets/widget_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/graphics/null_renderer.h"
#include "engine/graphics/pointer_input.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/rect_transform.h"

namespace engine {

namespace {

// The moments of one node's layout: before its own rectangle is worked out, once that is known but
// the children have none yet, and after the whole branch below is done.
enum class Hook { Before, Children, After };

// Components that are not widgets, or are not active and enabled, are passed over. The count is
// read again on each turn, so a component appended by a hook gets the same hook in this pass.
void RunHooks(Node& node, Hook hook) {
  // Index loop: a hook may add components.
  for (std::size_t i = 0; i < node.Components().size(); ++i) {
    auto* widget = dynamic_cast<UIBehaviour*>(node.Components()[i].get());
    if (widget == nullptr || !widget->IsActiveAndEnabled()) continue;
    switch (hook) {
      case Hook::Before:
        widget->OnBeforeLayout();
        break;
      case Hook::Children:
        widget->OnLayoutChildren();
        break;
      case Hook::After:
        widget->OnAfterLayout();
        break;
    }
  }
}

// Looks at the component's own enabled flag and not at whether the node is active; the tree walks
// test ActiveSelf themselves.
template <class T>
T* EnabledComponent(const Node& node) {
  T* found = node.GetComponent<T>();
  return found != nullptr && found->Enabled() ? found : nullptr;
}

bool Contains(const std::vector<UIBehaviour*>& list, const UIBehaviour* widget) {
  return std::find(list.begin(), list.end(), widget) != list.end();
}

}  // namespace

WidgetSystem::WidgetSystem(Context& ctx)
    : ctx_(&ctx),
      // Made first, so that it takes the frame's pointer events before the
      // widgets read them.
      pointer_(&ctx.GetService<PointerInput>()),
      screen_(&ctx.GetService<Screen>()),
      measuring_(std::make_unique<NullRenderer>(kDefaultScreenSize)) {}

WidgetSystem::~WidgetSystem() = default;

WidgetSystem& WidgetSystem::Of(Context& ctx) {
  return ctx.GetService<WidgetSystem>();
}

// Swaps the pointer and nothing else: rectangles laid out for the previous output stay as they are
// until the next layout. The renderer is not owned.
void WidgetSystem::SetRenderer(Renderer* renderer) {
  renderer_ = renderer;
}

PixelSize WidgetSystem::ScreenSize() const {
  return renderer_ != nullptr ? renderer_->OutputSize() : screen_->Size();
}

void WidgetSystem::SetScreenSize(PixelSize size) {
  screen_->SetSize(size);
}

FontLibrary& WidgetSystem::Fonts() {
  return renderer_ != nullptr ? renderer_->Fonts() : measuring_->Fonts();
}

// ---- canvases -------------------------------------------------------------

void WidgetSystem::AddCanvas(Canvas& canvas) {
  // A canvas already listed keeps its place and its enable order.
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) != canvases_.end()) return;
  // The counter never goes back, so a canvas removed and added again comes above the others of
  // equal sortingOrder.
  canvas.SetEnableOrder(++canvasOrder_);
  canvases_.push_back(&canvas);
}

void WidgetSystem::RemoveCanvas(Canvas& canvas) {
  canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), &canvas), canvases_.end());
}

std::vector<Canvas*> WidgetSystem::SortedCanvases() const {
  // Callers walk this copy, so a hook that adds or removes a canvas does not disturb their loop.
  std::vector<Canvas*> sorted = canvases_;
  std::stable_sort(sorted.begin(), sorted.end(), [](const Canvas* a, const Canvas* b) {
    // Canvases with (sortingOrder, enable order) of (0, 1), (5, 2) and (0, 3) come out as (0, 1),
    // (0, 3), (5, 2); the last is drawn on top.
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->EnableOrder() < b->EnableOrder();
  });
  return sorted;
}

// Drops the widget from all the pointer and focus state. If it was being dragged the drag ends
// here, without OnEndDrag.
void WidgetSystem::Forget(UIBehaviour& widget) {
  hovered_.erase(std::remove(hovered_.begin(), hovered_.end(), &widget), hovered_.end());
  if (pressed_ == &widget) pressed_ = nullptr;
  if (clickTarget_ == &widget) clickTarget_ = nullptr;
  if (dragTarget_ == &widget) {
    dragTarget_ = nullptr;
    dragging_ = false;
  }
  if (focused_ == &widget) {
    // Cleared directly and not through SetFocus, so the departing field gets no OnFocusChanged;
    // the platform's text input still has to be stopped.
    focused_ = nullptr;
    if (textInputPlatform.stop) textInputPlatform.stop();
  }
}

// ---- layout ---------------------------------------------------------------

void WidgetSystem::RemoveLookSource(LookSource& source) {
  std::erase(lookSources_, &source);
}

void WidgetSystem::CatchUpLooks() {
  // By index: a look read during the catch-up may lay out (and come here) again.
  for (std::size_t i = 0; i < lookSources_.size(); ++i)
    lookSources_[i]->CatchUpLook();
}

void WidgetSystem::UpdateLayout() {
  // The looks first: a layout lays out the values a draw would show.
  CatchUpLooks();
  // Then: the rectangles read during the pass are the pass's own.
  layoutOwed_ = false;
  for (Canvas* canvas : SortedCanvases())
    LayoutCanvas(*canvas);
}

// Sizes the canvas in its own units, then lays out its tree. On a 1080x1920 screen with scale 2
// the canvas is 540x960 units, and the point (0, 480) maps to pixel (540, 0), the middle of the
// top edge.
void WidgetSystem::LayoutCanvas(Canvas& canvas) {
  Node& root = canvas.GetNode();
  const PixelSize screen = ScreenSize();
  float scale = 1;
  if (const CanvasScaler* scaler = EnabledComponent<CanvasScaler>(root)) {
    scale = scaler->ScaleFactorFor(screen);
  }
  // Written as a negation so that NaN is caught along with zero and negative values; the scale is
  // a divisor just below.
  if (!(scale > 0)) scale = 1;
  const Vec2 size{static_cast<float>(screen.width) / scale,
                  static_cast<float>(screen.height) / scale};
  canvas.SetLayoutResult(scale, size);
  RectTransform& rect = canvas.GetRect();
  // Canvas units have y up with the origin at the screen's centre.
  const Affine2 toScreen{
      {scale, -scale},
      {static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) * 0.5f}};
  // The order matters: Before hooks run ahead of the node's own rectangle being applied, so they
  // can still influence it, while Children hooks can rely on it when they arrange what is below.
  rect.BeginLayout(size);
  RunHooks(root, Hook::Before);
  rect.ApplyRootLayout(size, toScreen, scale);
  RunHooks(root, Hook::Children);
  for (std::size_t i = 0; i < root.Children().size(); ++i) {
    LayoutNode(*root.Children()[i], rect.LocalRect(), rect.LocalToScreen(), scale);
  }
  RunHooks(root, Hook::After);
}

void WidgetSystem::LayoutNode(Node& node, const Rect& parentRect, const Affine2& parentToScreen,
                              float canvasScale) {
  // Ends the walk for the whole branch, so nodes below an inactive one get neither hooks nor new
  // rectangles.
  if (!node.ActiveSelf()) return;
  Rect rect;
  Affine2 toScreen;
  if (RectTransform* own = node.GetComponent<RectTransform>()) {
    own->BeginLayout({parentRect.width, parentRect.height});
    RunHooks(node, Hook::Before);
    own->ApplyLayout(parentRect, parentToScreen, canvasScale);
    rect = own->LocalRect();
    toScreen = own->LocalToScreen();
  } else {
    // A plain node fills its parent, moved and scaled by its own transform.
    const Vec3 scale = node.localScale;
    const Affine2 local{{scale.x, scale.y}, parentRect.Center() + node.localPosition.XY()};
    // The rectangle is centred on the node's own origin: a 200x100 parent gives x from -100 to 100
    // and y from -50 to 50. Scale and offset live in the transform, not in the size.
    rect = {-parentRect.width * 0.5f, -parentRect.height * 0.5f, parentRect.width,
            parentRect.height};
    toScreen = parentToScreen.Compose(local);
  }
  RunHooks(node, Hook::Children);
  for (std::size_t i = 0; i < node.Children().size(); ++i) {
    LayoutNode(*node.Children()[i], rect, toScreen, canvasScale);
  }
  RunHooks(node, Hook::After);
}

// Takes the narrowest layout that has what it needs: a canvas node starts from the screen, another
// node from its parent's finished rectangle.
void WidgetSystem::LayoutSubtree(Node& node) {
  CatchUpLooks();
  if (Canvas* canvas = EnabledComponent<Canvas>(node)) {
    LayoutCanvas(*canvas);
    return;
  }
  const Node* parent = node.Parent();
  const RectTransform* parentRect =
      parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
  // With no laid-out parent rectangle to start from, which includes a parent that is a plain node,
  // all canvases are laid out instead.
  if (parentRect == nullptr || !parentRect->HasLayout()) {
    UpdateLayout();
    return;
  }
  LayoutNode(node, parentRect->LocalRect(), parentRect->LocalToScreen(), parentRect->CanvasScale());
}

// ---- drawing --------------------------------------------------------------

void WidgetSystem::Draw() {
  if (renderer_ != nullptr && autoDraw) DrawTo(*renderer_);
}

void WidgetSystem::DrawTo(Renderer& renderer) {
  UpdateLayout();
  const double time = ctx_->Time().Now();
  for (Canvas* canvas : SortedCanvases())
    DrawNode(canvas->GetNode(), renderer, 1, time);
}

void WidgetSystem::DrawNode(Node& node, Renderer& renderer, float alpha, double time) {
  if (!node.ActiveSelf()) return;
  if (const CanvasGroup* group = EnabledComponent<CanvasGroup>(node)) alpha *= group->alpha;
  // Alpha multiplies down the tree, so a group of 0.5 inside another of 0.5 draws at 0.25. A
  // branch that has faded out is left here, before any clip is pushed, which keeps pushes and pops
  // paired.
  if (alpha <= 0.001f) return;
  const RectMask2D* mask = EnabledComponent<RectMask2D>(node);
  const RectTransform* rect = node.GetComponent<RectTransform>();
  const bool clipped = mask != nullptr && rect != nullptr;
  if (clipped) renderer.PushClip(rect->ScreenRect());
  // The node's own graphics go first, so its children are painted over them.
  for (std::size_t i = 0; i < node.Components().size(); ++i) {
    auto* graphic = dynamic_cast<Graphic*>(node.Components()[i].get());
    if (graphic != nullptr && graphic->Enabled()) graphic->DrawGraphic({renderer, alpha, time});
  }
  for (std::size_t i = 0; i < node.Children().size(); ++i) {
    DrawNode(*node.Children()[i], renderer, alpha, time);
  }
  if (clipped) renderer.PopClip();
}

// ---- hit testing ----------------------------------------------------------

void WidgetSystem::CollectHits(Node& node, Vec2 screen, const std::optional<Rect>& clip,
                               std::vector<Node*>& out) const {
  if (!node.ActiveSelf()) return;
  if (const CanvasGroup* group = EnabledComponent<CanvasGroup>(node)) {
    // Takes the whole branch out of hit testing, though it is still drawn. The group's alpha plays
    // no part in this walk.
    if (!group->blocksRaycasts) return;
  }
  std::optional<Rect> inner = clip;
  if (EnabledComponent<RectMask2D>(node) != nullptr) {
    if (const RectTransform* rect = node.GetComponent<RectTransform>()) {
      // Nested masks narrow each other: a point has to lie inside all of them to hit something
      // below.
      inner = clip ? clip->Intersect(rect->ScreenRect()) : rect->ScreenRect();
    }
  }
  if (!inner || inner->Contains(screen)) {
    for (const auto& component : node.Components()) {
      const auto* graphic = dynamic_cast<const Graphic*>(component.get());
      if (graphic != nullptr && graphic->Enabled() && graphic->raycastTarget &&
          graphic->HitTest(screen)) {
        // A node is listed once, however many of its graphics contain the point.
        out.push_back(&node);
        break;
      }
    }
  }
  for (const auto& child : node.Children())
    CollectHits(*child, screen, inner, out);
}

std::vector<Node*> WidgetSystem::HitTestAll(Vec2 screen) {
  if (layoutOwed_) UpdateLayout();
  std::vector<Node*> hits;
  for (Canvas* canvas : SortedCanvases())
    CollectHits(canvas->GetNode(), screen, std::nullopt, hits);
  // Hits were gathered in draw order. A parent with children A and then B, all under the point, is
  // collected as parent, A, B and returned as B, A, parent.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

Node* WidgetSystem::HitTest(Vec2 screen) {
  const std::vector<Node*> hits = HitTestAll(screen);
  return hits.empty() ? nullptr : hits.front();
}

// ---- pointer --------------------------------------------------------------

UIBehaviour* WidgetSystem::FindHandler(Node* start, unsigned kind) {
  // Climbs from the node that was hit, so a press on a button's label reaches the button. On one
  // node the first component that handles any of the asked kinds wins.
  for (Node* node = start; node != nullptr; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      auto* widget = dynamic_cast<UIBehaviour*>(component.get());
      if (widget != nullptr && widget->IsActiveAndEnabled() &&
          (widget->HandledPointerEvents() & kind) != 0) {
        return widget;
      }
    }
    // Tested after the node's components, so a handler on the canvas node itself is still found,
    // but nothing above the nearest canvas is.
    if (node->GetComponent<Canvas>() != nullptr) break;
  }
  return nullptr;
}

PointerEventData WidgetSystem::MakeData(Vec2 position) const {
  PointerEventData data;
  data.position = position;
  data.pressPosition = pressPosition_;
  // Measured from the last recorded position, so Move and Up must call this before they overwrite
  // lastPosition_.
  data.delta = position - lastPosition_;
  data.dragging = dragging_;
  data.eligibleForClick = eligibleForClick_;
  return data;
}

float WidgetSystem::DragThreshold() const {
  const PixelSize screen = ScreenSize();
  // With the default share a 1080-pixel shorter side gives 12.96 pixels; a 300-pixel one would
  // give 3.6 and is raised to 4.
  return std::max(4.0f,
                  static_cast<float>(std::min(screen.width, screen.height)) * dragThresholdShare);
}

// Compares the handlers from the hit node up to its canvas with those already hovered, and reports
// the difference. A null hit makes an empty chain, so everything hovered gets its exit.
void WidgetSystem::UpdateHover(Node* hit, const PointerEventData& data) {
  std::vector<UIBehaviour*> chain;
  for (Node* node = hit; node != nullptr; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      auto* widget = dynamic_cast<UIBehaviour*>(component.get());
      // Either kind is enough to be tracked: a widget that handles just the exit must still be in
      // hovered_ to receive it later.
      if (widget != nullptr && widget->IsActiveAndEnabled() &&
          (widget->HandledPointerEvents() & (kPointerEnter | kPointerExit)) != 0) {
        chain.push_back(widget);
      }
    }
    if (node->GetComponent<Canvas>() != nullptr) break;
  }
  // Exits first, deepest first; a callback may change the list, so look again
  // each time.
  for (;;) {
    const auto gone = std::find_if(hovered_.begin(), hovered_.end(),
                                   [&chain](UIBehaviour* w) { return !Contains(chain, w); });
    if (gone == hovered_.end()) break;
    UIBehaviour* widget = *gone;
    // Removed before the callback, so the search cannot find it again and the loop comes to an
    // end.
    hovered_.erase(gone);
    if ((widget->HandledPointerEvents() & kPointerExit) != 0) widget->OnPointerExit(data);
  }
  for (UIBehaviour* widget : chain) {
    // Checked again because an exit or an earlier enter may have disabled this widget since the
    // chain was built.
    if (Contains(hovered_, widget) || !widget->IsActiveAndEnabled()) continue;
    hovered_.push_back(widget);
    if ((widget->HandledPointerEvents() & kPointerEnter) != 0) widget->OnPointerEnter(data);
  }
}

void WidgetSystem::HandlePointer(const PointerEvent& event) {
  const Vec2 position = event.position;
  Node* hit = HitTest(position);
  switch (event.phase) {
    case PointerEvent::Phase::Down: {
      held_ = true;
      dragging_ = false;
      eligibleForClick_ = true;
      pressPosition_ = position;
      // Set before MakeData, so a press reports a zero delta and not the jump from wherever the
      // pointer was last.
      lastPosition_ = position;
      const PointerEventData data = MakeData(position);
      UpdateHover(hit, data);
      // A press anywhere but on the field being edited ends the edit.
      if (focused_ != nullptr) {
        bool inside = false;
        for (Node* node = hit; node != nullptr && !inside; node = node->Parent()) {
          // Climbing from the hit lets a press on a child of the field, such as its text, count as
          // inside.
          inside = node == &focused_->GetNode();
        }
        if (!inside) SetFocus(nullptr);
      }
      clickTarget_ = FindHandler(hit, kPointerClick);
      pressed_ = FindHandler(hit, kPointerDown);
      // A widget that handles clicks but not presses still counts as pressed; the kind is tested
      // below so that it gets no OnPointerDown.
      if (pressed_ == nullptr) pressed_ = clickTarget_;
      dragTarget_ = FindHandler(hit, kDrag);
      if (pressed_ != nullptr && (pressed_->HandledPointerEvents() & kPointerDown) != 0) {
        pressed_->OnPointerDown(data);
      }
      break;
    }
    case PointerEvent::Phase::Move: {
      PointerEventData data = MakeData(position);
      lastPosition_ = position;
      UpdateHover(hit, data);
      if (!held_) break;
      const Vec2 moved = position - pressPosition_;
      // Distance is taken from the press point, so slow movement adds up: with a threshold of
      // 12.96, steps of 2 pixels in one direction start the drag on the seventh, at 14.
      if (!dragging_ && dragTarget_ != nullptr && moved.Length() >= DragThreshold()) {
        dragging_ = true;
        // The event data was made before the drag began, so its flag is brought up to date by
        // hand.
        data.dragging = true;
        if ((dragTarget_->HandledPointerEvents() & kBeginDrag) != 0) dragTarget_->OnBeginDrag(data);
        // The press becomes the drag: whatever was pressed is let go unclicked.
        if (pressed_ != nullptr && pressed_ != dragTarget_) {
          UIBehaviour* released = pressed_;
          pressed_ = nullptr;
          if ((released->HandledPointerEvents() & kPointerUp) != 0) released->OnPointerUp(data);
        }
        // Up refuses a click while dragging_ is set, but Forget can clear that in mid-drag; this
        // flag keeps the click off even then.
        if (clickTarget_ != dragTarget_) eligibleForClick_ = false;
      }
      // The move that begins a drag also delivers its first OnDrag. The target is tested again
      // because the callbacks above may have led to Forget.
      if (dragging_ && dragTarget_ != nullptr) dragTarget_->OnDrag(data);
      break;
    }
    case PointerEvent::Phase::Up: {
      PointerEventData data = MakeData(position);
      lastPosition_ = position;
      if (pressed_ != nullptr) {
        UIBehaviour* released = pressed_;
        pressed_ = nullptr;
        if ((released->HandledPointerEvents() & kPointerUp) != 0) released->OnPointerUp(data);
      }
      // Looked up after the release, which may have hidden what was under it.
      UIBehaviour* releasedOn = FindHandler(HitTest(position), kPointerClick);
      // A click needs the same handler under the press and the release; pressing one button and
      // letting go over another clicks neither.
      if (eligibleForClick_ && !dragging_ && clickTarget_ != nullptr &&
          releasedOn == clickTarget_) {
        UIBehaviour* clicked = clickTarget_;
        clickTarget_ = nullptr;
        clicked->OnPointerClick(data);
      }
      if (dragging_ && dragTarget_ != nullptr) {
        UIBehaviour* dragged = dragTarget_;
        // Cleared ahead of the call, while dragging_ stays true until OnEndDrag has returned.
        dragTarget_ = nullptr;
        dragged->OnEndDrag(data);
      }
      held_ = false;
      dragging_ = false;
      eligibleForClick_ = false;
      clickTarget_ = nullptr;
      dragTarget_ = nullptr;
      // A finger leaves the screen when it is lifted; the mouse stays.
      UpdateHover(event.pointerId == PointerEvent::kMousePointer ? HitTest(position) : nullptr,
                  data);
      break;
    }
  }
}

void WidgetSystem::PollInput() {
  // Events find their widgets by the layout; without them nothing may read it
  // before the draw, and the layout stays owed to whoever reads it first.
  if (!pointer_->FrameEvents().empty() || !wheel_.empty() || !keyboard_.empty() ||
      inputLayoutHolds_ > 0) {
    UpdateLayout();
  } else {
    layoutOwed_ = true;
  }
  // Walked as a copy, so a callback that affects the pointer service's list cannot disturb this
  // loop.
  const std::vector<PointerEvent> events(pointer_->FrameEvents().begin(),
                                         pointer_->FrameEvents().end());
  for (const PointerEvent& event : events)
    HandlePointer(event);

  std::vector<WheelEvent> wheel;
  // Swapping empties the queue first: turns pushed by a callback wait for the next input step. The
  // keyboard queue below works the same way.
  wheel.swap(wheel_);
  for (const WheelEvent& turn : wheel) {
    // Hit tested for each turn, as the one before may have scrolled other content under the
    // pointer.
    if (UIBehaviour* target = FindHandler(HitTest(turn.position), kScroll)) {
      PointerEventData data = MakeData(turn.position);
      data.scrollDelta = turn.notches;
      target->OnScroll(data);
    }
  }

  std::vector<KeyboardEvent> keys;
  keys.swap(keyboard_);
  for (const KeyboardEvent& key : keys) {
    // Without a focused field the remaining keys are dropped, not saved. Tested for each event
    // because handling one may end the edit.
    if (focused_ == nullptr) break;
    switch (key.kind) {
      case KeyboardEvent::Kind::Text:
        focused_->OnTextInput(key.text);
        break;
      case KeyboardEvent::Kind::Editing:
        focused_->OnComposition(key.text, key.cursor);
        break;
      case KeyboardEvent::Kind::Key:
        focused_->OnKey(key.key);
        break;
    }
  }
}

// ---- keyboard -------------------------------------------------------------

void WidgetSystem::PushWheel(Vec2 position, float notches) {
  wheel_.push_back({position, notches});
}

void WidgetSystem::PushTextInput(std::string utf8) {
  // The cursor and key here are fillers; PollInput reads just the text for this kind.
  keyboard_.push_back({KeyboardEvent::Kind::Text, std::move(utf8), 0, EditKey::Return});
}

void WidgetSystem::PushTextEditing(std::string utf8, int cursor) {
  keyboard_.push_back({KeyboardEvent::Kind::Editing, std::move(utf8), cursor, EditKey::Return});
}

void WidgetSystem::PushKey(EditKey key) {
  keyboard_.push_back({KeyboardEvent::Kind::Key, {}, 0, key});
}

void WidgetSystem::SetFocus(InputField* field) {
  if (field == focused_) return;
  InputField* previous = focused_;
  // Changed before the old field is told, so its callback already sees the new focus, and a nested
  // call for the same field returns at once.
  focused_ = field;
  if (previous != nullptr) previous->OnFocusChanged(false);
  if (focused_ != field) return;  // the end of the old edit moved the focus itself
  if (field != nullptr) {
    field->OnFocusChanged(true);
    // Going straight from one field to another calls start again with no stop between; stop is for
    // when no field is left.
    if (textInputPlatform.start) textInputPlatform.start();
    if (textInputPlatform.setRect) textInputPlatform.setRect(field->GetRect().ScreenRect());
  } else if (textInputPlatform.stop) {
    textInputPlatform.stop();
  }
}

}  // namespace engine
