#pragma once

#include <string>

#include "engine/core/math.h"
#include "framework/scene_events.h"
#include "game/field/palette.h"

namespace pellmire {

// What a panel shows, kept as plain values by the panel's rules and drawn by
// its view. The rules never wait for a picture: a test reads these fields,
// the view draws them, and a press reaches the rules through Click(), the
// same path for a finger on the drawn button and for the autoplayer.

struct PanelText {
  std::string text;
  engine::Color color = ColorOf(ColorToken::Text);
  bool shown = true;
};

struct PanelButton {
  std::string label;
  engine::Color color = ColorOf(ColorToken::ButtonNavy);
  bool shown = true;
  VoidEvent onClick;

  void Click() const {
    if (shown) onClick.Invoke();
  }
};

// A price background or a filling bar (fill 0 … 1).
struct PanelBar {
  engine::Color color = ColorOf(ColorToken::NotYet);
  float fillAmount = 1;
};

}  // namespace pellmire
