/*
 * Runs a one-button dialog: its texts are looked up at each showing, and a press is counted before
 * the dialog hides.
 */
#include "ui/trial_panel.h"

#include "ui/localization.h"

namespace pellmire {

void TrialPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  okBtn.onClick.AddListener([this] {
    ++presses;
    Hide();
  });
}

void TrialPanel::Show() {
  BasePanelUI::Show();
  titleText.text = Localization::Instance().GetString("btnOK");
  okBtn.label = Localization::Instance().GetString("btnOK");
}

}  // namespace pellmire
