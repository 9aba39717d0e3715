#pragma once

#include <string>

#include "engine/core/math.h"
#include "framework/scene_events.h"

namespace pellmire {

// What a panel shows, kept as plain values by the panel's rules and drawn by
// its view. The rules never wait for a picture: a test reads these fields,
// the view draws them, and a press reaches the rules through Click(), the
// same path for a finger on the drawn button and for the autoplayer.

inline constexpr engine::Color kTextWhite{1, 1, 1, 1};

struct PanelText {
  std::string text;
  engine::Color color = kTextWhite;
  bool shown = true;
};

struct PanelButton {
  std::string label;
  engine::Color color{0.22f, 0.26f, 0.36f, 1};
  bool shown = true;
  VoidEvent onClick;

  void Click() const {
    if (shown) onClick.Invoke();
  }
};

// A price background or a filling bar (fill 0 … 1).
struct PanelBar {
  engine::Color color{0.3f, 0.3f, 0.3f, 1};
  float fillAmount = 1;
};

}  // namespace pellmire
