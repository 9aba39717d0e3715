#pragma once

#include <functional>

#include "engine/widgets/button.h"

namespace pellmire {

// A button that also tells when a press starts and when it ends (release or
// the finger sliding off): the main panel's buy buttons show the ball
// information popup while they are held.
class HoldButton : public engine::Button {
 public:
  std::function<void()> onPressDown;
  std::function<void()> onPressExit;

  void OnPointerDown(const engine::PointerEventData& event) override;
  void OnPointerUp(const engine::PointerEventData& event) override;
  void OnPointerExit(const engine::PointerEventData& event) override;

 protected:
  void OnWidgetDisable() override;

 private:
  void Release();

  bool held_ = false;
};

}  // namespace pellmire
