/*
 * Fills the power-up panel's texts, rows and offers from the store and hands its two video offers
 * to the ad hooks. Show() refreshes them together; while the panel is up, PowerUpPanelFollower
 * turns bus events into calls of the matching Update methods. A granted reward goes through
 * ops::TakePowerUpBonus first, then the rows are read anew and the offer's button is hidden.
 */
#include "ui/power_up_panel.h"

#include <algorithm>

#include "framework/call_hook.h"
#include "framework/event_manager.h"
#include "framework/sound_manager.h"
#include "framework/uconst.h"
#include "game/ops/power_up_ops.h"
#include "game/state/data_manager.h"
#include "ui/localization.h"
#include "ui/power_up_item.h"

namespace pellmire {

void PowerUpPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  for (PanelButton* button : {&btnClose, &bgClose}) {
    button->onClick.AddListener([this] {
      Hide();
      SoundManager::Instance().PlayAudio(SoundType::Click);
    });
  }
  adAddDurBtn.onClick.AddListener([this] {
    SoundManager::Instance().PlayAudio(SoundType::Click);
    // The press itself takes no bonus; that happens in the callback, which the hook runs when the
    // reward is granted.
    CallHook(
        hooks.showRewardVideo, [this] { OnAddDurReward(); }, false);
  });
  demonCoreDamageX2Btn.onClick.AddListener([this] {
    SoundManager::Instance().PlayAudio(SoundType::Click);
    CallHook(
        hooks.showRewardVideo, [this] { OnDemonCoreX2Reward(); }, false);
  });
}

void PowerUpPanel::Show() {
  BasePanelUI::Show();
  UpdateDefeatBrickCount();
  UpdatePowerUpCount();
  UpdatePowerItemList();
  const Localization& strings = Localization::Instance();
  titleText.text = strings.GetString("title_PowerUp");
  addDurText.text = strings.GetString("addDur60s");
  addDurTipText.text = strings.GetString("addDurTip");
  demonCoreDamageX2Text.text = strings.GetString("demonCoreDX2");
  const DataManager& store = DataManager::Instance();
  adAddDurBtn.shown = store.CanOfferDurationBonus();
  demonCoreDamageX2Btn.shown = store.CanOfferDemonCoreBonus();
  CallHook(hooks.loadRewardVideo);
}

void PowerUpPanel::UpdateDefeatBrickCount() {
  const int count = DataManager::Instance().Counters().RunBricks();
  const Localization& strings = Localization::Instance();
  bricksCountText.text = strings.GetFormatString("powerUsBricksCount", count);
  tipText.text = strings.GetString("powerUpTip");
  // The first threshold strictly above the count: 599 gives 600, 600 already gives 1200, and from
  // 3000 on there is none, so the text is empty.
  const auto next = std::upper_bound(kChargeAt.begin(), kChargeAt.end(), count);
  nextPowerUpAtText.text =
      next == kChargeAt.end() ? std::string() : strings.GetFormatString("nextPowerUp", *next);
}

void PowerUpPanel::UpdatePowerUpCount() {
  powerUpsCountText.text = Localization::Instance().GetFormatString(
      "powerUpCount", DataManager::Instance().PowerUps().Charges());
}

void PowerUpPanel::UpdatePowerItemList() {
  const DataManager& store = DataManager::Instance();
  // Rows and data are paired by index, and the shorter list ends the loop.
  for (std::size_t i = 0; i < upItemList.size() && i < store.powerUpsDataList.size(); ++i) {
    upItemList[i]->Init(store.powerUpsDataList[i]);
  }
}

PowerUpType PowerUpPanel::GetIcon(int index) const {
  // at() throws for an index outside the five entries; a negative one becomes a huge unsigned
  // value and throws too.
  return iconList.at(static_cast<std::size_t>(index));
}

void PowerUpPanel::OnAddDurReward() {
  ops::TakePowerUpBonus(ops::PowerUpBonus::AddedDuration);
  // Has to follow the bonus, since a row builds its duration text from the store's
  // AddedDuration().
  UpdatePowerItemList();
  // Refreshing the rows does not touch the offers, so the button is taken away here.
  adAddDurBtn.shown = false;
  CallHook(hooks.loadRewardVideo);
}

void PowerUpPanel::OnDemonCoreX2Reward() {
  ops::TakePowerUpBonus(ops::PowerUpBonus::DemonCoreX2);
  UpdatePowerItemList();
  demonCoreDamageX2Btn.shown = false;
  CallHook(hooks.loadRewardVideo);
}

void PowerUpPanelFollower::OnEnable() {
  EventManager& bus = EventManager::Instance();
  bus.Register(UConst::Event_OnDefeatBrick,
               EventHandler::Of<&PowerUpPanelFollower::OnDefeatBrick>(this));
  bus.Register(UConst::Event_OnPowerUpChange,
               EventHandler::Of<&PowerUpPanelFollower::OnPowerUpChange>(this));
}

void PowerUpPanelFollower::OnDisable() {
  // Without a bus there is nothing to leave.
  if (!EventManager::HasInstance()) return;
  EventManager& bus = EventManager::Instance();
  // The handlers are built anew from the same methods and object as in OnEnable(); the two lists
  // have to stay in step, or a disabled follower would stay registered for an event.
  bus.UnRegister(UConst::Event_OnDefeatBrick,
                 EventHandler::Of<&PowerUpPanelFollower::OnDefeatBrick>(this));
  bus.UnRegister(UConst::Event_OnPowerUpChange,
                 EventHandler::Of<&PowerUpPanelFollower::OnPowerUpChange>(this));
}

void PowerUpPanelFollower::OnDefeatBrick(const void* /*sender*/, const Event& /*e*/) {
  if (panel != nullptr) panel->UpdateDefeatBrickCount();
}

void PowerUpPanelFollower::OnPowerUpChange(const void* /*sender*/, const Event& /*e*/) {
  if (panel == nullptr) return;
  panel->UpdatePowerUpCount();
  panel->UpdatePowerItemList();
}

}  // namespace pellmire
