/*
 * Sends pointer clicks and presses from code through one check before onClick runs.
 */
#include "engine/widgets/button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData& /*event*/) {
  Press();
}

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine
