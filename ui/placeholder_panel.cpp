#include "ui/placeholder_panel.h"

#include "ui/panel_notice.h"

namespace pellmire {

void PlaceholderPanel::Show() {
  PanelBase::Show();
  titleText.text = UiString(titleKey);
}

}  // namespace pellmire
