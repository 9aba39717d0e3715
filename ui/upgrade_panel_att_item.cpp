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

std::string Change(int now, int next) {
  return std::to_string(now) + ">>" + std::to_string(next);
}

}  // namespace

void UpgradePanelAttItem::Awake() {
  if (hooked_) return;
  hooked_ = true;
  upgradeBtn.onClick.AddListener([this] { Upgrade(); });
}

void UpgradePanelAttItem::OnEnable() {
  EventManager::Instance().Register(UConst::Event_MoneyChange,
                                    EventHandler::Of<&UpgradePanelAttItem::OnMoneyChange>(this));
}

void UpgradePanelAttItem::OnDisable() {
  if (!EventManager::HasInstance()) return;
  EventManager::Instance().UnRegister(UConst::Event_MoneyChange,
                                      EventHandler::Of<&UpgradePanelAttItem::OnMoneyChange>(this));
}

void UpgradePanelAttItem::OnMoneyChange(const void* /*sender*/, const Event& /*e*/) {
  UpdateBtnBg();
}

void UpgradePanelAttItem::Init(TempBallData* tbd, UpgradeBtnType bt) {
  tempBallData_ = tbd;
  btnType = bt;
  attName.text = UiString(NameKey(bt));
  if (bt == UpgradeBtnType::SpeedUp && DataManager::Instance().speedLimit) {
    attName.text += kSpeedLimitMark;
  }
  UpdateAtt();
  UpdateBtnBg();
}

void UpgradePanelAttItem::UpdateAtt() {
  const DataManager& store = DataManager::Instance();
  TempBallData* tbd = tempBallData_;
  const bool needsRecord = btnType != UpgradeBtnType::ClickX && btnType != UpgradeBtnType::LASERS;
  if (needsRecord && tbd == nullptr) return;
  bool atMax = false;
  switch (btnType) {
    case UpgradeBtnType::PowerUp:
      atMax = isMaxPower_ = tbd->powerLevel >= store.BallMaxPowerLevel(tbd->ballType);
      attChange.text = atMax ? std::to_string(tbd->power) : Change(tbd->power, tbd->nextPower);
      if (!atMax) upgradeCost_ = tbd->powerUpgradeCost;
      break;
    case UpgradeBtnType::SpeedUp:
      atMax = isMaxSpeed_ = tbd->speedLevel >= store.BallMaxSpeedLevel(tbd->ballType);
      attChange.text = atMax ? std::to_string(tbd->speed) : Change(tbd->speed, tbd->nextSpeed);
      if (!atMax) upgradeCost_ = tbd->speedUpgradeCost;
      break;
    case UpgradeBtnType::RangeUp:
      atMax = isMaxRange_ = tbd->rangeLevel > UConst::Value_MaxRangeLevel - 1;
      attChange.text = atMax ? std::to_string(tbd->range) : Change(tbd->range, tbd->nextRange);
      if (!atMax) upgradeCost_ = tbd->rangeUpgradeCost;
      break;
    case UpgradeBtnType::ExtraBallUp:
      atMax = isMaxExtraBall_ = tbd->extraBallLevel > UConst::Value_MaxExtraBallLevel - 1;
      attChange.text =
          atMax ? std::to_string(tbd->extraBall) : Change(tbd->extraBall, tbd->nextExtraBall);
      if (!atMax) upgradeCost_ = tbd->extraBallUpgradeCost;
      break;
    case UpgradeBtnType::ClickX:
      attChange.text = Change(store.clickDamage, store.clickDamage + 1);
      upgradeCost_ = store.ClickDamageUpgradeCost();
      break;
    case UpgradeBtnType::LASERS:
      attChange.text =
          Change(store.laserDamage, store.laserDamage + UConst::Value_DefaultLaserDamage);
      upgradeCost_ = store.LaserDamageUpgradeCost();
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
  const BigNumber& money = DataManager::Instance().moneyCount;
  if (money >= upgradeCost_) {
    priceBar.fillAmount = 1;
    priceBar.color = ColorOf(ColorToken::Affordable);
  } else {
    priceBar.fillAmount = static_cast<float>((money / upgradeCost_).ToDouble());
    priceBar.color = ColorOf(ColorToken::NotYet);
  }
  if (IsMax()) priceBar.fillAmount = 0;
}

void UpgradePanelAttItem::Upgrade() {
  const ops::OpResult bought = ops::BuyUpgrade(DataManager::Instance(), tempBallData_, btnType);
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
