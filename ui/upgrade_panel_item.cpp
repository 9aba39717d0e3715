/*
 * Shows one kind of ball in the upgrade panel, with its count, name, icon and two upgrade rows,
 * and removes balls of that kind one confirmed press at a time. Init draws the whole item from a
 * ball record and is run again after each removal, which also hides the item once its last ball is
 * gone.
 */
#include "ui/upgrade_panel_item.h"

#include <string>

#include "engine/core/node.h"
#include "framework/sound_manager.h"
#include "game/field/game_play_manager.h"
#include "game/field/palette.h"
#include "game/ops/ball_ops.h"
#include "game/state/data_manager.h"
#include "game/state/temp_ball_data.h"
#include "ui/main_panel.h"
#include "ui/panel_notice.h"
#include "ui/upgrade_panel_att_item.h"

namespace pellmire {

UpgradeBtnType UpgradePanelItem::SecondStat(BallType kind) {
  switch (kind) {
    case BallType::PLASMA:
      return UpgradeBtnType::RangeUp;
    case BallType::SCATTER:
      return UpgradeBtnType::ExtraBallUp;
    default:
      return UpgradeBtnType::SpeedUp;
  }
}

void UpgradePanelItem::Awake() {
  // Awake may run again without harm. With two listeners, a single press would arm the delete
  // button in the first and remove the ball in the second.
  if (hooked_) return;
  hooked_ = true;
  deleteBtn.onClick.AddListener([this] { OnDelete(); });
}

void UpgradePanelItem::ResetDeleteBtn() {
  deleteConfirm_ = false;
  deleteBtn.label = UiString("btn_delete");
  deleteBtn.color = ColorOf(ColorToken::ConfirmFirst);
}

void UpgradePanelItem::Init(const TempBallData* tbd) {
  // Done before any early return, so a delete armed for one ball is never carried over to the next
  // record.
  ResetDeleteBtn();
  tempBallData_ = tbd;
  if (tbd == nullptr) return;
  const int count = DataManager::Instance().GetBallCount(tbd->ballType);
  if (count <= 0) {
    if (itemRoot != nullptr) itemRoot->SetActive(false);
    return;
  }
  if (itemRoot != nullptr) itemRoot->SetActive(true);
  ballCountText.text = "(X" + std::to_string(count) + ")";
  ballNameText.text = tbd->baseBallData != nullptr ? tbd->baseBallData->ballName : "";
  ballIcon = tbd->ballType;
  if (att1 != nullptr) att1->Init(tbd, SecondStat(tbd->ballType));
  if (att2 != nullptr) att2->Init(tbd, UpgradeBtnType::PowerUp);
}

bool UpgradePanelItem::ContentShown() const {
  return itemRoot != nullptr && itemRoot->ActiveSelf();
}

void UpgradePanelItem::OnDelete() {
  if (tempBallData_ == nullptr) return;
  // The first press only arms the button and changes its look; the second one removes the ball.
  if (!deleteConfirm_) {
    deleteConfirm_ = true;
    deleteBtn.color = ColorOf(ColorToken::LimitReached);
    deleteBtn.label = UiString("btn_deletecon");
    SoundManager::Instance().PlayAudio(SoundType::Error1);
    return;
  }
  const BallType kind = tempBallData_->ballType;
  ops::RemoveBall(*tempBallData_);
  if (mainPanel != nullptr) mainPanel->UPdateBallItem(kind);
  ResetDeleteBtn();
  // The record has to outlive the removal, because Init reads it again for the new count: from 2
  // the text becomes "(X1)", from 1 the item hides.
  Init(tempBallData_);
  SoundManager::Instance().PlayAudio(SoundType::Delete);
}

}  // namespace pellmire
