/*
 * Refills the panel's rows from the shared game state on each Show, and lets either close control
 * hide the panel with a click sound.
 */
#include "ui/upgrades_panel.h"

#include "engine/core/node.h"
#include "framework/sound_manager.h"
#include "game/state/data_manager.h"
#include "ui/panel_notice.h"
#include "ui/upgrade_panel_att_item.h"
#include "ui/upgrade_panel_item.h"

namespace pellmire {

void UpgradesPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  for (PanelButton* button : {&btnClose, &bgClose}) {
    button->onClick.AddListener([this] {
      Hide();
      SoundManager::Instance().PlayAudio(SoundType::Click);
    });
  }
}

void UpgradesPanel::Show() {
  BasePanelUI::Show();
  UpdateItem();
  titleText.text = UiString("title_Upgrade");
}

void UpgradesPanel::UpdateItem() {
  const DataManager& store = DataManager::Instance();
  // Rows and records pair up by index and the shorter list ends the loop. Each row gets the
  // address of its record inside tempBallDataList, not a copy.
  for (std::size_t i = 0; i < ballsUpgradeItems.size() && i < store.tempBallDataList.size(); ++i) {
    ballsUpgradeItems[i]->Init(&store.tempBallDataList[i]);
  }
  if (clickXUpgrade != nullptr) clickXUpgrade->Init(nullptr, UpgradeBtnType::ClickX);
  if (lasersUpgrade != nullptr) {
    lasersUpgrade->Init(nullptr, UpgradeBtnType::LASERS);
    lasersUpgrade->GetNode().SetActive(store.laserCount > 0);
  }
}

}  // namespace pellmire
