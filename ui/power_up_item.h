#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/state/game_types.h"
#include "game/state/power_up_data.h"
#include "ui/panel_controls.h"

namespace pellmire {

class PowerUpPanel;

// One power-up on the power-up panel: its picture tinted by kind, its name,
// what it does and how long it lasts, and the button that starts it. While
// it cannot be started (no charge, or used already this run) a mask covers
// the row and a press does nothing.
class PowerUpItem : public engine::Component {
 public:
  PanelText nameText;
  PanelText desText;
  PanelText durText;
  PowerUpType icon = PowerUpType::CashedUp;  // the picture, from the panel's list
  engine::Color iconColor{};
  PanelButton btn;
  bool canUseMask = true;  // shown exactly while the row cannot be used
  PowerUpPanel* panel = nullptr;

  void Init(const PowerUpData& pud);
  // The use button's click.
  void OnUse();

  bool CanUse() const { return canUse_; }
  int DemonCoreDamage() const { return demonCoreDamage_; }
  const PowerUpData& Data() const { return powerUpData_; }

  // The picture's tint of a power-up.
  static engine::Color IconTint(PowerUpType put);

 protected:
  void Awake() override;

 private:
  PowerUpData powerUpData_;
  bool canUse_ = false;
  int demonCoreDamage_ = 0;
  bool hooked_ = false;
};

}  // namespace pellmire
