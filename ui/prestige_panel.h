#pragma once

#include <functional>
#include <vector>

#include "game/state/game_types.h"
#include "ui/base_panel_ui.h"
#include "ui/panel_controls.h"

namespace pellmire {

class MainPanel;
class PrestigePanelItem;

// The claim and the five prestige upgrades. The claim asks first in a dialog
// of the panel, which offers a plain claim and, for a rewarded video, one of
// three benefits drawn when the dialog opens.
class PrestigePanel : public BasePanelUI {
 public:
  PrestigeAdType prestigeAdType = PrestigeAdType::None;  // offered in the open dialog
  std::vector<PrestigePanelItem*> itemList;
  MainPanel* mainPanel = nullptr;

  PanelText titleText, tipText, nextGoldText, claimGoldText, canUseGoldText;
  PanelButton btnClose, bgClose, claimBtn, introBtn;
  // The claim dialog.
  bool dialogShown = false;
  PanelText dialogText, adTipText;
  PanelButton cancelBtn, confirmBtn, adBtn;

  // The ad service, filled by the scene assembly (the interface does not
  // know the shell). Empty: no video, so no benefit.
  struct Hooks {
    std::function<void(std::function<void()> reward)> showRewardVideo;
    std::function<void()> loadRewardVideo;
  } hooks;

  void BtnEvent() override;
  void Show() override;
  void UpdateNextGoldAtLevel();
  void UpdateCanClaimGold();
  void UpdateCanUseGoldCount();
  void UpdateItemList();
  void ShowDialog();
  void HideDialog();
  // The claim with `padT`: the store, the field, then the main panel, saved
  // as one whole; the dialog and the panel close.
  void Claim(PrestigeAdType padT);

  // Claims made through this panel.
  int Claims() const { return claims_; }

 private:
  // A claim runs only from the dialog that is still open and has not
  // claimed yet, and only with gold of the run: a late or repeated reward,
  // or a second press, finds the dialog gone.
  void ClaimFromDialog(int dialog, PrestigeAdType padT);
  void PressClaim();
  void PressAd();

  int dialogId_ = 0;  // one per opening of the dialog
  int claims_ = 0;
};

}  // namespace pellmire
