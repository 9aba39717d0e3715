#pragma once

#include <string>

#include "ui/base_panel_ui.h"
#include "ui/panel_controls.h"

namespace pellmire {

// A panel whose contents come in a later build: its title and a close button,
// so that the main panel's buttons already lead somewhere.
class PlaceholderPanel : public BasePanelUI {
 public:
  std::string titleKey;  // string-table key of the title
  PanelText titleText;
  PanelButton closeButton;  // hides the panel

  void BtnEvent() override;
  void Show() override;
};

}  // namespace pellmire
