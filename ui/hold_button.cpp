/*
 * Reduces pointer events to one start and one end of a hold: pointer up, pointer exit and
 * disabling all go through Release, where held_ lets only the first of them report.
 */
#include "ui/hold_button.h"

namespace pellmire {

void HoldButton::OnPointerDown(const engine::PointerEventData& event) {
  engine::Button::OnPointerDown(event);
  if (!IsInteractable()) return;
  held_ = true;
  if (onPressDown) onPressDown();
}

void HoldButton::OnPointerUp(const engine::PointerEventData& event) {
  engine::Button::OnPointerUp(event);
  Release();
}

void HoldButton::OnPointerExit(const engine::PointerEventData& event) {
  engine::Button::OnPointerExit(event);
  Release();
}

void HoldButton::OnWidgetDisable() {
  engine::Button::OnWidgetDisable();
  Release();
}

void HoldButton::Release() {
  if (!held_) return;
  // Cleared before the callback, so a callback that disables this button does not report the end
  // twice.
  held_ = false;
  if (onPressExit) onPressExit();
}

}  // namespace pellmire
