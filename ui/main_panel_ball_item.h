#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "framework/event_manager.h"
#include "framework/scene_events.h"
#include "game/state/game_types.h"
#include "ui/panel_controls.h"

namespace pellmire {

class MainPanel;
class MainPanelBallInfo;
class TempBallData;

// One row of the ball shop on the main panel: the kind's icon, name, price
// and count, and the button that buys one ball. While enabled it follows the
// money and recolours its price.
class MainPanelBallItem : public engine::Component {
 public:
  BallType icon = BallType::None;  // the picture drawn is the kind's ball
  const TempBallData* tbd = nullptr;
  PanelText priceText;
  PanelButton buyBtn;
  PanelBar priceBg;
  PanelText countText;
  PanelText nameText;
  bool ballCount10 = false;  // more than 9 balls of the kind
  // The press-down and exit of the buy button (the information popup).
  VoidEvent onPressDown;
  VoidEvent onPressExit;
  engine::Vec2 ballInfoPos{};  // where the popup stands for this row (screen pixels)
  MainPanelBallInfo* ballInfo = nullptr;
  MainPanel* mainPanel = nullptr;  // the each-ball achievement goes through it

  void Init(const TempBallData* tempBallData);
  void UpdateName();
  void UpdateItem();
  void UpdateBuyBtn();
  void UPdateBallShow();
  // The buy button's click: one ball of the kind, or a refusal.
  void BuyBall();

  int BallCount() const { return ballCount_; }
  bool Shown() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnMoneyChange(const void* sender, const Event& e);

  int ballCount_ = 0;
  bool hooked_ = false;
};

}  // namespace pellmire
