/*
 * Drives one upgrade row: what the stat is now and would become, what the next level costs, and
 * how near the player's money is to it. Init picks the stat and draws everything; after that,
 * money events redraw the bar alone, and a successful purchase redraws both texts and bar.
 * UpdateAtt stores the price and the maximum flag that UpdateBtnBg reads, so it has to run first.
 */
#include "ui/upgrade_panel_att_item.h"

#include <string>

#include "framework/sound_manager.h"
#include "framework/uconst.h"
#include "game/field/palette.h"
#include "game/ops/upgrade_ops.h"
#include "game/state/data_manager.h"
#include "game/state/temp_ball_data.h"
#include "ui/panel_notice.h"

namespace pellmire {

namespace {

constexpr const char* kMaxLevelText = "MAX LEVEL";
// A word of its own: where the name's line has no room for it, the mark goes
// whole to the next line instead of being cut between letters.
constexpr const char* kSpeedLimitMark = " <size=22>ML+2</size>";

// Without a default case, a compiler that checks switches over enums can point out a new upgrade
// type that has no key. None gives an empty key.
std::string_view NameKey(UpgradeBtnType bt) {
  switch (bt) {
    case UpgradeBtnType::PowerUp:
      return "power";
    case UpgradeBtnType::SpeedUp:
      return "speed";
    case UpgradeBtnType::RangeUp:
      return "range";
    case UpgradeBtnType::ExtraBallUp:
      return "extraBallCount";
    case UpgradeBtnType::ClickX:
      return "clickX";
    case UpgradeBtnType::LASERS:
      return "lasers";
    case UpgradeBtnType::None:
      break;
  }
  return {};
}

// Change(3, 4) gives "3>>4".
std::string Change(int now, int next) {
  return std::to_string(now) + ">>" + std::to_string(next);
}

}  // namespace

void UpgradePanelAttItem::Awake() {
  // A second listener would make one press buy two levels.
  if (hooked_) return;
  hooked_ = true;
  upgradeBtn.onClick.AddListener([this] { Upgrade(); });
}

void UpgradePanelAttItem::OnEnable() {
  EventManager::Instance().Register(UConst::Event_MoneyChange,
                                    EventHandler::Of<&UpgradePanelAttItem::OnMoneyChange>(this));
}

void UpgradePanelAttItem::OnDisable() {
  // The event manager may already be gone when the item is disabled, for instance at shutdown, and
  // then there is nothing left to unregister from.
  if (!EventManager::HasInstance()) return;
  EventManager::Instance().UnRegister(UConst::Event_MoneyChange,
                                      EventHandler::Of<&UpgradePanelAttItem::OnMoneyChange>(this));
}

void UpgradePanelAttItem::OnMoneyChange(const void* /*sender*/, const Event& /*e*/) {
  UpdateBtnBg();
}

void UpgradePanelAttItem::Init(const TempBallData* tbd, UpgradeBtnType bt) {
  tempBallData_ = tbd;
  btnType = bt;
  // Assigned, not appended, so that a repeated Init does not pile up speed marks.
  attName.text = UiString(NameKey(bt));
  if (bt == UpgradeBtnType::SpeedUp && DataManager::Instance().speedLimit) {
    attName.text += kSpeedLimitMark;
  }
  UpdateAtt();
  UpdateBtnBg();
}

void UpgradePanelAttItem::UpdateAtt() {
  const DataManager& store = DataManager::Instance();
  const TempBallData* tbd = tempBallData_;
  // The tap and laser upgrades take their values from the store's counters and do without a ball
  // record. For the other stats a missing record ends the update here, before anything
  // dereferences it, and the row keeps its old texts.
  const bool needsRecord = btnType != UpgradeBtnType::ClickX && btnType != UpgradeBtnType::LASERS;
  if (btnType == UpgradeBtnType::None || (needsRecord && tbd == nullptr)) return;
  // The price and the top are the operation's own quote, so the row shows
  // what a press would pay.
  const ops::UpgradeQuote quote = ops::QuoteUpgrade(store, tbd, btnType);
  const bool atMax = quote.atMax;
  // At the maximum the last known price stays in upgradeCost_; the row then shows the maximum
  // text, and UpdateBtnBg empties the bar in spite of that price.
  if (!atMax) upgradeCost_ = quote.cost;
  switch (btnType) {
    case UpgradeBtnType::PowerUp:
      isMaxPower_ = atMax;
      attChange.text = atMax ? std::to_string(tbd->power) : Change(tbd->power, tbd->nextPower);
      break;
    case UpgradeBtnType::SpeedUp:
      isMaxSpeed_ = atMax;
      attChange.text = atMax ? std::to_string(tbd->speed) : Change(tbd->speed, tbd->nextSpeed);
      break;
    case UpgradeBtnType::RangeUp:
      isMaxRange_ = atMax;
      attChange.text = atMax ? std::to_string(tbd->range) : Change(tbd->range, tbd->nextRange);
      break;
    case UpgradeBtnType::ExtraBallUp:
      isMaxExtraBall_ = atMax;
      attChange.text =
          atMax ? std::to_string(tbd->extraBall) : Change(tbd->extraBall, tbd->nextExtraBall);
      break;
    case UpgradeBtnType::ClickX:
      // Tap damage grows by one a level, so 4 shows as "4>>5"; the laser below grows by its
      // default damage instead.
      attChange.text = Change(store.Counters().TapDamage(), store.Counters().TapDamage() + 1);
      break;
    case UpgradeBtnType::LASERS:
      attChange.text = Change(store.Counters().LaserDamage(),
                              store.Counters().LaserDamage() + UConst::Value_DefaultLaserDamage);
      break;
    case UpgradeBtnType::None:
      return;
  }
  priceText.text = atMax ? std::string(kMaxLevelText) : upgradeCost_.ToString();
}

bool UpgradePanelAttItem::IsMax() const {
  switch (btnType) {
    case UpgradeBtnType::PowerUp:
      return isMaxPower_;
    case UpgradeBtnType::SpeedUp:
      return isMaxSpeed_;
    case UpgradeBtnType::RangeUp:
      return isMaxRange_;
    case UpgradeBtnType::ExtraBallUp:
      return isMaxExtraBall_;
    default:
      return false;
  }
}

void UpgradePanelAttItem::UpdateBtnBg() {
  const BigNumber& money = DataManager::Instance().Money();
  if (money >= upgradeCost_) {
    priceBar.fillAmount = 1;
    priceBar.color = ColorOf(ColorToken::Affordable);
  } else {
    // Reached only when the price is above the money, so with money at zero or more the divisor is
    // not zero and the fill stays below 1: 30 of 120 gives 0.25. Dividing before the conversion
    // means only the small ratio has to fit a double.
    priceBar.fillAmount = static_cast<float>((money / upgradeCost_).ToDouble());
    priceBar.color = ColorOf(ColorToken::NotYet);
  }
  // This has to come last, as it overrides the fill worked out above from a price that no longer
  // applies.
  if (IsMax()) priceBar.fillAmount = 0;
}

void UpgradePanelAttItem::Upgrade() {
  const ops::OpResult bought = ops::BuyUpgrade(tempBallData_, btnType);
  // A refused purchase shows its reason and leaves the row as it was.
  if (!bought.done) {
    PanelNotice::Instance().Refuse(bought.reason);
    return;
  }
  UpdateAtt();
  // The spend's money event recoloured the bar against the old price; the
  // bar follows the new one at once, not at the next money change.
  UpdateBtnBg();
  SoundManager::Instance().PlayAudio(SoundType::Upgrade1);
}

}  // namespace pellmire
