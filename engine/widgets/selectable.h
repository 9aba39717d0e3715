#pragma once

#include "engine/core/math.h"
#include "engine/widgets/ui_behaviour.h"

namespace engine {

class Graphic;

// The tints of a control's states, multiplied with its graphic's colour.
struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.95f, 0.95f, 0.95f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f};
};

// A control the player presses: follows hover and press, and shows them on
// its target graphic (tint) and its own rectangle (the pressed look shrinks it
// a little, drawn on top of the node's own scale). Not interactable, or under
// a canvas group that is not, it takes no presses and shows the disabled tint.
class Selectable : public UIBehaviour {
 public:
  bool interactable = true;
  Graphic* targetGraphic = nullptr;
  ColorBlock colors;
  float pressedScale = 0.95f;

  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }
  bool IsHighlighted() const { return hovered_; }

  unsigned HandledPointerEvents() const override {
    return kPointerEnter | kPointerExit | kPointerDown | kPointerUp;
  }
  void OnPointerEnter(const PointerEventData& event) override;
  void OnPointerExit(const PointerEventData& event) override;
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;

  // The look of the current state (run by the layout pass).
  void OnBeforeLayout() override;

 protected:
  void OnWidgetDisable() override;
  void ApplyState();

 private:
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace engine
