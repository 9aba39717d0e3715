/*
 * Tracks a hold: a press sets isPress, LateUpdate notifies while it lasts, and release, exit or
 * disable ends it.
 */
#include "framework/button_press.h"

#include "engine/core/context.h"

namespace pellmire {

void ButtonPress::OnPointerDown() {
  isDown = true;
  isPress = true;
  Ctx().AtEndOfFrame([this, alive = std::weak_ptr<int>(lifeToken_)] {
    if (!alive.expired()) isDown = false;
  });
  OnDownEvent.Invoke();
}

void ButtonPress::OnPointerUp() {
  Release();
}

void ButtonPress::OnPointerExit() {
  Release();
}

void ButtonPress::Release() {
  isPress = false;
  // Raised without checking isPress, so a pointer that leaves without pressing notifies too.
  m_ExitEvent.Invoke();
}

void ButtonPress::LateUpdate(float /*dt*/) {
  if (isPress) m_voidEvent.Invoke();
}

void ButtonPress::OnDisable() {
  isPress = false;
}

}  // namespace pellmire
