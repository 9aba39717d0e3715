/*
 * Runs one shop row: it shows a ball kind's record, buys through the ops layer and recolours its
 * price as money changes. Init supplies the record, and until then the updates and the purchase do
 * nothing.
 */
#include "ui/main_panel_ball_item.h"

#include <string>

#include "engine/core/node.h"
#include "framework/sound_manager.h"
#include "framework/uconst.h"
#include "game/field/game_play_manager.h"
#include "game/field/palette.h"
#include "game/ops/ball_ops.h"
#include "game/state/data_manager.h"
#include "game/state/temp_ball_data.h"
#include "ui/main_panel.h"
#include "ui/main_panel_ball_info.h"
#include "ui/panel_notice.h"

namespace pellmire {

// The hooked_ check keeps a second call from adding a second buy listener, which would buy two
// balls a click.
void MainPanelBallItem::Awake() {
  if (hooked_) return;
  hooked_ = true;
  buyBtn.onClick.AddListener([this] { BuyBall(); });
  // Fresh lists: the popup follows this row's press alone.
  onPressDown = VoidEvent();
  onPressExit = VoidEvent();
  // The record and position are read at the press, so a later Init or layout needs no new
  // listener.
  onPressDown.AddListener([this] {
    if (ballInfo != nullptr) ballInfo->ShowBallInfo(tbd, ballInfoPos);
  });
  onPressExit.AddListener([this] {
    if (ballInfo != nullptr) ballInfo->Hide();
  });
}

void MainPanelBallItem::OnEnable() {
  EventManager::Instance().Register(UConst::Event_MoneyChange,
                                    EventHandler::Of<&MainPanelBallItem::OnMoneyChange>(this));
}

void MainPanelBallItem::OnDisable() {
  // At shutdown the event manager may already be gone.
  if (!EventManager::HasInstance()) return;
  EventManager::Instance().UnRegister(UConst::Event_MoneyChange,
                                      EventHandler::Of<&MainPanelBallItem::OnMoneyChange>(this));
}

void MainPanelBallItem::OnMoneyChange(const void* /*sender*/, const Event& /*e*/) {
  UpdateBuyBtn();
}

// A null record empties the icon but leaves the old texts, as the three updates then return at
// once.
void MainPanelBallItem::Init(const TempBallData* tempBallData) {
  tbd = tempBallData;
  icon = tbd != nullptr ? tbd->ballType : BallType::None;
  UpdateName();
  UpdateItem();
  UpdateBuyBtn();
}

void MainPanelBallItem::UpdateName() {
  if (tbd == nullptr) return;
  // Refreshes the record's texts before the name is copied from it.
  ops::RefreshBallTexts(*tbd);
  if (tbd->baseBallData != nullptr) nameText.text = tbd->baseBallData->ballName;
}

void MainPanelBallItem::UpdateItem() {
  if (tbd == nullptr) return;
  priceText.text = tbd->newBallCost.ToString();
  ballCount_ = DataManager::Instance().GetBallCount(tbd->ballType);
  countText.text = ballCount_ > 0 ? std::to_string(ballCount_) : std::string();
  ballCount10 = ballCount_ > 9;
}

void MainPanelBallItem::UpdateBuyBtn() {
  if (tbd == nullptr) return;
  // Money equal to the price is enough.
  const bool affordable = DataManager::Instance().Money() >= tbd->newBallCost;
  priceBg.color = affordable ? ColorOf(ColorToken::Affordable) : ColorOf(ColorToken::NotYet);
}

void MainPanelBallItem::UPdateBallShow() {
  if (tbd == nullptr) return;
  // A showBallIndex of 2 shows the kinds with index 2 and below.
  const bool show = DataManager::Instance().showBallIndex >= tbd->ballIndex;
  GetNode().SetActive(show);
  // The money may have changed while the row was off and not listening, so its colour is worked
  // out again.
  if (show) UpdateBuyBtn();
}

bool MainPanelBallItem::Shown() const {
  return GetNode().ActiveSelf();
}

void MainPanelBallItem::BuyBall() {
  if (tbd == nullptr) return;
  const ops::OpResult bought = ops::BuyBall(*tbd);
  if (!bought.done) {
    PanelNotice::Instance().Refuse(bought.reason);
    return;
  }
  // The row is read again after the purchase, because the count, the price and the money left may
  // all differ.
  UpdateItem();
  UpdateBuyBtn();
  if (mainPanel != nullptr) mainPanel->UpdateEachBallAchievement();
  SoundManager::Instance().PlayAudio(SoundType::Click);
}

}  // namespace pellmire
