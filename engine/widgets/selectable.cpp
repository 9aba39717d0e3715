/*
 * Turns hover and press events into a tint and a scale. The handlers record two flags and call
 * ApplyState, which derives the whole look afresh; the layout pass calls it too, so changes to
 * interactable or to a canvas group show without an event.
 */
#include "engine/widgets/selectable.h"

#include "engine/core/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/rect_transform.h"

namespace engine {

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  // Starts at this node itself, and one enabled group that is not interactable anywhere up the
  // chain is enough to refuse.
  for (const Node* node = &GetNode(); node != nullptr; node = node->Parent()) {
    if (const CanvasGroup* group = node->GetComponent<CanvasGroup>()) {
      if (group->Enabled() && !group->interactable) return false;
    }
  }
  return true;
}

void Selectable::OnPointerEnter(const PointerEventData& /*event*/) {
  hovered_ = true;
  ApplyState();
}

void Selectable::OnPointerExit(const PointerEventData& /*event*/) {
  hovered_ = false;
  ApplyState();
}

void Selectable::OnPointerDown(const PointerEventData& /*event*/) {
  pressed_ = IsInteractable();
  ApplyState();
}

void Selectable::OnPointerUp(const PointerEventData& /*event*/) {
  pressed_ = false;
  ApplyState();
}

void Selectable::OnBeforeLayout() {
  ApplyState();
}

void Selectable::OnWidgetDisable() {
  pressed_ = false;
  hovered_ = false;
  ApplyState();
}

void Selectable::ApplyState() {
  const bool usable = IsInteractable();
  // Dragging off a held control drops the pressed look, and returning restores it, because
  // pressed_ lasts until release.
  const bool pressedLook = usable && pressed_ && hovered_;
  Color tint = colors.normalColor;
  if (!usable) {
    tint = colors.disabledColor;
  } else if (pressedLook) {
    tint = colors.pressedColor;
  } else if (hovered_) {
    tint = colors.highlightedColor;
  }
  if (targetGraphic != nullptr) targetGraphic->stateTint = tint;
  GetRect().displayScale = pressedLook ? pressedScale : 1.0f;
}

}  // namespace engine
