#pragma once

#include <string>

#include "ui/panel_base.h"
#include "ui/panel_controls.h"

namespace pellmire {

// A panel whose contents come in a later build: its title and a close button,
// so that the main panel's buttons already lead somewhere.
class PlaceholderPanel : public PanelBase {
 public:
  std::string titleKey;  // string-table key of the title
  PanelText titleText;

  void Show() override;
};

}  // namespace pellmire
