#pragma once

#include "engine/core/component.h"
#include "framework/event_manager.h"
#include "game/state/big_number.h"
#include "game/state/game_types.h"
#include "ui/panel_controls.h"

namespace pellmire {

class TempBallData;

// One upgrade button with its texts: the stat's name, its value now and
// after the next level, the price, and a bar of how much of the price the
// player has. The bar follows the money while the item is enabled.
class UpgradePanelAttItem : public engine::Component {
 public:
  PanelText attName;
  PanelText attChange;
  PanelButton upgradeBtn;
  PanelText priceText;
  PanelBar priceBar;
  UpgradeBtnType btnType = UpgradeBtnType::None;

  // tbd is null for ClickX and LASERS.
  void Init(const TempBallData* tbd, UpgradeBtnType bt);
  void UpdateAtt();
  void UpdateBtnBg();
  // The upgrade button's click: the next level, or a refusal.
  void Upgrade();

  const BigNumber& UpgradeCost() const { return upgradeCost_; }
  bool IsMax() const;
  const TempBallData* Record() const { return tempBallData_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnMoneyChange(const void* sender, const Event& e);

  const TempBallData* tempBallData_ = nullptr;
  BigNumber upgradeCost_;
  bool isMaxSpeed_ = false;
  bool isMaxRange_ = false;
  bool isMaxExtraBall_ = false;
  bool isMaxPower_ = false;
  bool hooked_ = false;
};

}  // namespace pellmire
