#pragma once

#include <functional>

#include "engine/core/component.h"

namespace pellmire {

// In the game scene: on store channels (all but GooglePlay and AppleStore)
// the launcher's update check starts as the scene does.
class HYKBManagerTrigger : public engine::Component {
 public:
  std::function<bool()> isStoreChannel;
  std::function<void()> initUpdateCheck;

 protected:
  void Start() override {
    if (isStoreChannel && isStoreChannel() && initUpdateCheck) initUpdateCheck();
  }
};

}  // namespace pellmire
