#pragma once

#include "ui/base_panel_ui.h"
#include "ui/panel_controls.h"

namespace pellmire {

// A trial dialog: a title and a button that closes it.
class TrialPanel : public BasePanelUI {
 public:
  PanelText titleText;
  PanelButton okBtn;
  int presses = 0;

  void Show() override;
  using BasePanelUI::Show;
  void BtnEvent() override;
};

}  // namespace pellmire
