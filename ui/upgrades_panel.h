#pragma once

#include <vector>

#include "ui/base_panel_ui.h"
#include "ui/panel_controls.h"

namespace pellmire {

class UpgradePanelAttItem;
class UpgradePanelItem;

// Where money buys lasting strength: per ball kind on the field its power and
// second stat, and for the whole game the tap damage and the laser damage
// (shown once a laser is unlocked). Every row is rebuilt when the panel shows.
class UpgradesPanel : public BasePanelUI {
 public:
  std::vector<UpgradePanelItem*> ballsUpgradeItems;
  UpgradePanelAttItem* clickXUpgrade = nullptr;
  UpgradePanelAttItem* lasersUpgrade = nullptr;
  PanelButton btnClose;
  PanelButton bgClose;
  PanelText titleText;

  void BtnEvent() override;
  void Show() override;
  void UpdateItem();
};

}  // namespace pellmire
