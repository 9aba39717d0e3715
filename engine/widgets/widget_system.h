#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/core/math.h"
#include "engine/graphics/pointer_event.h"
#include "engine/graphics/rect.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text_layout.h"
#include "engine/widgets/ui_behaviour.h"

namespace engine {

class Canvas;
class Context;
class FontLibrary;
class Node;
class NullRenderer;
class PointerInput;
class Renderer;
class Screen;

// What the platform does when a text field takes or loses the keyboard:
// start and stop its text input (on a phone, the on-screen keyboard; on a
// desktop, the IME) and say where the field is, so an IME can put its
// candidate list beside it. Empty slots do nothing.
struct TextInputPlatform {
  std::function<void()> start;
  std::function<void()> stop;
  std::function<void(const Rect& screen)> setRect;
};

// The interface's part of the frame: a context service that knows every
// enabled canvas, lays them out, sends them the pointer and draws them.
//
// - Input (the frame's input step, after PointerInput): when the frame has
//   pointer, wheel or keyboard events (or a reader holds the input layout,
//   see HoldLayoutAtInput) the canvases are laid out, then the events are
//   dispatched in order:
//   enter/exit as it moves over widgets, down on a press, up and click on
//   release (the click only when released on the widget pressed and no drag
//   began), begin-drag/drag/end-drag once it has moved past a small
//   threshold, and the wheel. Then the keyboard's events go to the focused
//   text field.
// - Draw (the frame's draw step): with a renderer attached and autoDraw on,
//   the canvases are laid out again and drawn, lowest sorting order first.
//   The app begins and ends the renderer's frame around Context::Frame.
//
// A frame lays out only what something reads. An input step without events
// leaves the layout owed, and the next reader lays out first: a hit test, a
// draw, or a rectangle's result read (RectTransform's laid-out getters). A
// headless run that draws nothing and takes no pointer lays nothing out.
// What only a layout or a draw reads of the widgets (texts, colours, places)
// may be owed the same way by its source (see LookSource): every layout pays
// the owed looks first.
//
// Text is measured with the attached renderer's fonts, or, without one,
// with a NullRenderer of its own (the real font, nothing drawn), so layouts
// in headless runs are the same as on screen.
// Carries values into widgets that only a layout or a draw reads, and may
// owe them until then (a panel's view: texts, colours, places).
class LookSource {
 public:
  // Carries the owed values over now; nothing when none are owed.
  virtual void CatchUpLook() = 0;

 protected:
  ~LookSource() = default;
};

class WidgetSystem : public Service {
 public:
  explicit WidgetSystem(Context& ctx);
  ~WidgetSystem() override;
  WidgetSystem(const WidgetSystem&) = delete;
  WidgetSystem& operator=(const WidgetSystem&) = delete;

  static WidgetSystem& Of(Context& ctx);

  // Drawing and text measuring. Null goes back to the built-in measuring
  // renderer. The renderer must outlive its use here.
  void SetRenderer(Renderer* renderer);
  Renderer* AttachedRenderer() const { return renderer_; }
  bool autoDraw = true;
  // The screen, in pixels: the attached renderer's output, or (without one)
  // the engine's Screen (the window's drawable size, or the screenshot's).
  PixelSize ScreenSize() const;
  // Sets the engine's Screen.
  void SetScreenSize(PixelSize size);

  FontLibrary& Fonts();
  TextLayouter& Texts() { return texts_; }

  // Lays out every enabled canvas now.
  void UpdateLayout();
  // An input step went by without laying out: the next reader lays out first.
  bool LayoutOwed() const { return layoutOwed_; }
  // While held (a count), every input step lays out, as it would for events:
  // for a reader that reads the rectangles of the input step at moments of
  // its own (the script's presses), so it reads what it always read.
  void HoldLayoutAtInput() { ++inputLayoutHolds_; }
  void ReleaseLayoutAtInput() {
    if (inputLayoutHolds_ > 0) --inputLayoutHolds_;
  }
  // Every frame is drawn (a window): the app says so when it gives the
  // scene a renderer of its own.
  bool drawsEveryFrame = false;
  // True when the widgets are read in every frame (a renderer that draws
  // each frame, or a held input layout): what only a draw reads is then
  // carried over in the frame, as it always was, instead of being owed.
  bool LooksReadEveryFrame() const {
    return drawsEveryFrame || (renderer_ != nullptr && autoDraw) || inputLayoutHolds_ > 0;
  }
  // Sources whose owed looks a layout pays first, in the order added.
  void AddLookSource(LookSource& source) { lookSources_.push_back(&source); }
  void RemoveLookSource(LookSource& source);
  // Lays out one node and everything below it again, in its parent's
  // current rectangle (a scroll view moving its content).
  void LayoutSubtree(Node& node);
  // Draws every enabled canvas into `renderer` (laying them out first).
  void DrawTo(Renderer& renderer);

  // The widgets under a screen point that take the pointer, top-most first
  // (canvases of higher sorting order first, then later siblings and
  // children before what they cover). Laid out first when the layout is owed.
  std::vector<Node*> HitTestAll(Vec2 screen);
  Node* HitTest(Vec2 screen);

  // The keyboard and the wheel, from the window (see ForwardWindowEvent).
  void PushWheel(Vec2 position, float notches);
  void PushTextInput(std::string utf8);
  void PushTextEditing(std::string utf8, int cursor);
  void PushKey(EditKey key);
  TextInputPlatform textInputPlatform;

  // The text field that has the keyboard; null for none. Focusing one ends
  // the edit of the one before.
  InputField* Focused() const { return focused_; }
  void SetFocus(InputField* field);

  // Screen pixels a press must move before it becomes a drag, as a share of
  // the screen's shorter side (about 13 px on a 1080-wide phone).
  float dragThresholdShare = 0.012f;

  // The widget the current press went down on (its down handler); null when
  // no press is held or it turned into a drag.
  UIBehaviour* PressedWidget() const { return pressed_; }
  bool IsDragging() const { return dragging_; }

  // Service hooks.
  void PollInput() override;
  void Draw() override;

  // Canvas and widget bookkeeping.
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);
  void Forget(UIBehaviour& widget);

 private:
  friend class RectTransform;  // reads layoutOwed_ through a kept pointer

  struct KeyboardEvent {
    enum class Kind { Text, Editing, Key } kind = Kind::Text;
    std::string text;
    int cursor = 0;
    EditKey key = EditKey::Return;
  };
  struct WheelEvent {
    Vec2 position;
    float notches;
  };

  std::vector<Canvas*> SortedCanvases() const;
  void LayoutCanvas(Canvas& canvas);
  void LayoutNode(Node& node, const Rect& parentRect, const Affine2& parentToScreen,
                  float canvasScale);
  void DrawNode(Node& node, Renderer& renderer, float alpha, double time);
  void CatchUpLooks();
  void CollectHits(Node& node, Vec2 screen, const std::optional<Rect>& clip,
                   std::vector<Node*>& out) const;

  // Pointer dispatch.
  void HandlePointer(const PointerEvent& event);
  void UpdateHover(Node* hit, const PointerEventData& data);
  static UIBehaviour* FindHandler(Node* start, unsigned kind);
  PointerEventData MakeData(Vec2 position) const;
  float DragThreshold() const;

  Context* ctx_;
  PointerInput* pointer_;
  Screen* screen_;
  Renderer* renderer_ = nullptr;
  std::unique_ptr<NullRenderer> measuring_;
  TextLayouter texts_;
  std::vector<Canvas*> canvases_;
  unsigned long long canvasOrder_ = 0;
  bool layoutOwed_ = false;
  int inputLayoutHolds_ = 0;
  std::vector<LookSource*> lookSources_;

  std::vector<UIBehaviour*> hovered_;
  UIBehaviour* pressed_ = nullptr;
  UIBehaviour* clickTarget_ = nullptr;
  UIBehaviour* dragTarget_ = nullptr;
  bool held_ = false;
  bool dragging_ = false;
  bool eligibleForClick_ = false;
  Vec2 pressPosition_{};
  Vec2 lastPosition_{};

  std::vector<WheelEvent> wheel_;
  std::vector<KeyboardEvent> keyboard_;
  InputField* focused_ = nullptr;
};

}  // namespace engine
