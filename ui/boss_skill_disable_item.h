#pragma once

#include "game/state/big_number.h"
#include "game/state/boss_data.h"
#include "ui/panel_controls.h"

namespace pellmire {

class BossBrickUI;

// One offer to disable a boss's skill for the rest of the fight: what it
// does and its price, on the colour of its currency (spendable gold or
// black bricks). Its press pays and disables through the field's rule, and
// the offer hides; a refusal says what was short.
class BossSkillDisableItem {
 public:
  bool shown = false;
  PanelButton btn;
  PanelText descText, costText;
  PanelBar costBg;
  int bbdLevel = 0;  // the fight's boss level
  BossSkillType bst = BossSkillType::RestoresHp;
  BossSkillDisableCostType costType = BossSkillDisableCostType::Gold;
  int cost1 = 0;    // a gold price
  BigNumber cost2;  // a black-brick or money price

  // The first call hooks the press to the overlay.
  void Init(const BossBrickData& data, BossSkillType type, BossBrickUI& overlay);
  void InitCost();
  void Hide() { shown = false; }

 private:
  void Press();

  BossBrickUI* overlay_ = nullptr;
};

}  // namespace pellmire
