#pragma once

#include <memory>

#include "engine/core/component.h"
#include "framework/scene_events.h"

namespace pellmire {

// Reports a press of a control. isButtonDown is true from an accepted press
// (one that follows a release) until the end of that frame; the press
// notification is raised for every press, accepted or not.
class ButtonDown : public engine::Component {
 public:
  VoidEvent onButtonDown;
  bool isButtonDown = false;
  bool isButtonUp = true;

  void OnPointerDown();
  void OnPointerUp();

 protected:
  // A control that goes away while held counts as released, so that its
  // next press after it comes back is accepted.
  void OnDisable() override;

 private:
  std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);
};

}  // namespace pellmire
