/*
 * Turns pointer calls into a one-frame flag, with isButtonUp refusing another press until a
 * release or disable sets it again.
 */
#include "framework/button_down.h"

#include "engine/core/context.h"

namespace pellmire {

void ButtonDown::OnPointerDown() {
  if (isButtonUp) {
    isButtonDown = true;
    isButtonUp = false;
    Ctx().AtEndOfFrame([this, alive = std::weak_ptr<int>(lifeToken_)] {
      // The token expires with the component.
      if (!alive.expired()) isButtonDown = false;
    });
  }
  onButtonDown.Invoke();
}

void ButtonDown::OnPointerUp() {
  isButtonDown = false;
  isButtonUp = true;
}

void ButtonDown::OnDisable() {
  isButtonDown = false;
  isButtonUp = true;
}

}  // namespace pellmire
