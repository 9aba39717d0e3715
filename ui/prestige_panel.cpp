/*
 * Runs the prestige panel: it shows gold figures and items from the store and takes a claim
 * through a dialog, either plainly or with a video benefit. PressClaim() opens the dialog, the
 * confirm button and the video's reward both arrive at ClaimFromDialog(), and Claim() carries the
 * claim out. Each opening of the dialog gets a new number in dialogId_, by which a late reward is
 * told from a current one.
 */
#include "ui/prestige_panel.h"

#include <string>

#include "engine/core/context.h"
#include "framework/call_hook.h"
#include "framework/sound_manager.h"
#include "game/field/game_manager.h"
#include "game/field/game_play_manager.h"
#include "game/ops/prestige_ops.h"
#include "game/state/data_manager.h"
#include "ui/localization.h"
#include "ui/main_panel.h"
#include "ui/panel_notice.h"
#include "ui/prestige_panel_item.h"
#include "ui/ui_manager.h"

namespace pellmire {

namespace {

std::string Format(std::string_view key, int value) {
  return Localization::Instance().GetFormatString(key, std::to_string(value));
}

}  // namespace

void PrestigePanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  const auto click = [] { SoundManager::Instance().PlayAudio(SoundType::Click); };
  for (PanelButton* button : {&btnClose, &bgClose}) {
    button->onClick.AddListener([this, click] {
      Hide();
      click();
    });
  }
  claimBtn.onClick.AddListener([this] { PressClaim(); });
  introBtn.onClick.AddListener([] {
    UIManager::Instance().ShowOneBtnBox(UiString("claimIntroContent"), UiString("btnOK"), {});
  });
  cancelBtn.onClick.AddListener([this, click] {
    HideDialog();
    click();
  });
  confirmBtn.onClick.AddListener([this, click] {
    click();
    ClaimFromDialog(dialogId_, PrestigeAdType::None);
  });
  adBtn.onClick.AddListener([this] { PressAd(); });
}

void PrestigePanel::Show() {
  BasePanelUI::Show();
  // A dialog left open last time must not come back with the panel; a reward still on its way is
  // also refused while dialogShown is false.
  HideDialog();
  titleText.text = UiString("title_prestige");
  tipText.text = UiString("prestigeTip");
  claimBtn.label = UiString("claimBtn");
  introBtn.label = UiString("claimIntroBtn");
  cancelBtn.label = UiString("btnCancel");
  confirmBtn.label = UiString("claimBtn");
  adBtn.label = UiString("btnAdClaim");
  UpdateNextGoldAtLevel();
  UpdateCanClaimGold();
  UpdateCanUseGoldCount();
  UpdateItemList();
  CallHook(hooks.loadRewardVideo);
}

void PrestigePanel::UpdateNextGoldAtLevel() {
  const int level = DataManager::Instance().curLevel;
  // Integer division gives the next multiple of 20 strictly above the level: 19 gives 20, 20 gives
  // 40, 39 gives 40.
  nextGoldText.text = Format("nextGoldLevel", level / 20 * 20 + 20);
}

void PrestigePanel::UpdateCanClaimGold() {
  claimGoldText.text = Format("claimGetGold", DataManager::Instance().RunGold());
}

void PrestigePanel::UpdateCanUseGoldCount() {
  canUseGoldText.text = Format("canUseGold", DataManager::Instance().SpendableGold());
}

void PrestigePanel::UpdateItemList() {
  const DataManager& store = DataManager::Instance();
  for (std::size_t i = 0; i < itemList.size() && i < store.prestigeDataList.size(); ++i) {
    // The pointer leads into the store's own vector, so it is good only until that vector
    // reallocates.
    itemList[i]->Init(&store.prestigeDataList[i]);
  }
}

void PrestigePanel::PressClaim() {
  // A claim lays out a new level; a boss fight would stay up beside it.
  if (GamePlayManager::Instance().IsBossLevel()) {
    PanelNotice::Instance().Refuse("claimInBossTip");
    return;
  }
  SoundManager::Instance().PlayAudio(SoundType::Click);
  ShowDialog();
}

void PrestigePanel::ShowDialog() {
  ++dialogId_;
  // Drawn anew at each opening, even without gold; the kind's number also picks the tip, so 2
  // reads "adClaimTip2".
  prestigeAdType = static_cast<PrestigeAdType>(Ctx().Rand().Range(1, 4));
  const int gold = DataManager::Instance().RunGold();
  // Without run gold only the cancel button remains.
  const bool canClaim = gold > 0;
  cancelBtn.shown = true;
  confirmBtn.shown = canClaim;
  adBtn.shown = canClaim;
  adTipText.shown = canClaim;
  if (canClaim) {
    dialogText.text = Format("prestigeTip3", gold);
    adTipText.text = UiString("adClaimTip" + std::to_string(ToInt(prestigeAdType)));
  } else {
    dialogText.text = UiString("prestigeTip2");
    adTipText.text.clear();
  }
  dialogShown = true;
}

void PrestigePanel::HideDialog() {
  dialogShown = false;
}

void PrestigePanel::PressAd() {
  // The benefit is the one the player read when pressing.
  const int dialog = dialogId_;
  const PrestigeAdType offered = prestigeAdType;
  if (!hooks.showRewardVideo) return;
  hooks.showRewardVideo([this, dialog, offered] {
    SoundManager::Instance().PlayAudio(SoundType::Click);
    ClaimFromDialog(dialog, offered);
    CallHook(hooks.loadRewardVideo);
  });
}

void PrestigePanel::ClaimFromDialog(int dialog, PrestigeAdType padT) {
  // A reward may arrive after the dialog was cancelled or reopened, or the panel hidden: pressed
  // in dialog 3 and granted while dialog 4 is up, it is dropped. The confirm button passes the
  // current number, so for it the other two checks decide.
  if (!dialogShown || dialog != dialogId_ || !IsShow()) return;
  Claim(padT);
}

void PrestigePanel::Claim(PrestigeAdType padT) {
  const ops::OpResult claimed = ops::ClaimPrestige(GameManager::Instance(), padT);
  // A refused claim leaves the dialog and the panel open, and a notice appears only when a reason
  // is given.
  if (!claimed.done) {
    if (!claimed.reason.empty()) PanelNotice::Instance().Refuse(claimed.reason);
    return;
  }
  if (mainPanel != nullptr) mainPanel->PrestigeClaim();
  ++claims_;
  HideDialog();
  Hide();
}

}  // namespace pellmire
