#pragma once

#include "engine/core/math.h"

namespace pellmire {

// The buttons' state colours, shared by every panel.
struct PanelColors {
  static constexpr engine::Color btnGreenEnable{0.20f, 0.72f, 0.36f, 1};   // affordable
  static constexpr engine::Color btnGreenDisable{0.28f, 0.34f, 0.30f, 1};  // not yet
  static constexpr engine::Color colorRed{0.93f, 0.27f, 0.27f, 1};         // limit reached
  static constexpr engine::Color colorYellow{0.96f, 0.76f, 0.20f, 1};      // delete, first press
};

}  // namespace pellmire
