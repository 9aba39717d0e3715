#pragma once

#include "engine/core/component.h"
#include "game/state/game_types.h"
#include "ui/panel_controls.h"

namespace pellmire {

class PrestigeData;
class PrestigePanel;

// One prestige upgrade's row: what it gives now and next, and its price in
// spendable gold on a bar of how much of it the player has ("SOLD OUT" at
// the top).
class PrestigePanelItem : public engine::Component {
 public:
  static constexpr const char* kSoldOutText = "SOLD OUT";

  PanelText descText;
  PanelText priceText;
  PanelBar priceBar;
  PanelButton buyBtn;
  PrestigePanel* panel = nullptr;

  void Init(const PrestigeData* pd);
  // The buy button's click: a level for its gold, or a refusal.
  void BuyPrestige();
  const PrestigeData* Data() const { return pd_; }

 protected:
  void Awake() override;

 private:
  const PrestigeData* pd_ = nullptr;
  bool hooked_ = false;
};

}  // namespace pellmire
