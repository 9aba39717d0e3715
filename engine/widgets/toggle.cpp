/*
 * Keeps an on/off value and its mark in step, and tells listeners after both have changed.
 */
#include "engine/widgets/toggle.h"

#include "engine/core/node.h"
#include "engine/widgets/graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowMark();
}

void Toggle::OnPointerClick(const PointerEventData& /*event*/) {
  if (!IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::Start() {
  ShowMark();
}

void Toggle::ShowMark() {
  // A mark on the toggle's own node is left alone, since hiding it would hide the toggle.
  if (graphic != nullptr && &graphic->GetNode() != &GetNode()) graphic->GetNode().SetActive(isOn_);
}

}  // namespace engine
