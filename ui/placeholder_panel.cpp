/*
 * Hooks the close button and, on each Show, writes the title looked up from titleKey.
 */
#include "ui/placeholder_panel.h"

#include "ui/panel_notice.h"

namespace pellmire {

void PlaceholderPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  closeButton.onClick.AddListener([this] { Hide(); });
}

void PlaceholderPanel::Show() {
  BasePanelUI::Show();
  titleText.text = UiString(titleKey);
}

}  // namespace pellmire
