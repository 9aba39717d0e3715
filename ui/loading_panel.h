#pragma once

#include <string_view>

#include "engine/widgets/graphic.h"
#include "ui/base_panel_ui.h"

namespace engine {
class Text;
}

namespace pellmire {

// The modal busy panel of long requests (a gift code being redeemed): it
// covers the screen, takes every press, and shows a line and a turning
// spinner until it is hidden.
class LoadingPanel : public BasePanelUI {
 public:
  engine::Text* loadingTip = nullptr;

  using BasePanelUI::Show;
  // Shows the panel in front of every other panel of its canvas with `tip`.
  void Show(std::string_view tip);
};

// An arc that turns once a second on the game clock.
class BusySpinner : public engine::Graphic {
 public:
  BusySpinner() { raycastTarget = false; }
  float thickness = 10;  // canvas units
  void DrawGraphic(const engine::DrawArgs& args) override;
};

}  // namespace pellmire
