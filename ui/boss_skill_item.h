#pragma once

#include <string>

#include "game/field/boss_skill_timer.h"
#include "game/state/boss_data.h"
#include "ui/panel_controls.h"

namespace pellmire {

class BossBrickUI;

// The tip of a held badge or skill: its name in green over what it does.
std::string BossSkillTip(const BossSkillData& skill);

// A half- or double-damage badge: "1/2" or "x2" with the pictures of its
// two kinds; greyed once the half damage is bought off. Holding it shows
// the skill's tip.
class BossDamageSkillItem {
 public:
  bool shown = false;
  PanelText damageText;
  PanelBar icon1, icon2;  // the kinds' colours
  bool icon1Shown = false, icon2Shown = false;
  bool disableImage = false;
  BossSkillData bossSkillData;

  void Init(const BossSkillData& skill);
  void Hide();
  // Only the half damage can be disabled.
  void DisableSkill();
};

// One timed skill: its picture, the cooldown's fill, the seconds of a
// running action and the mask once disabled, all read from the field's
// timer of the skill, which it only draws.
class BossSkillItem {
 public:
  bool shown = false;
  PanelBar icon;  // the skill's colour
  PanelBar bar;   // the cooldown left
  PanelText durTime;
  bool disableMask = false;
  BossSkillData bossSkillData;

  // Shows the skill; its timer is bound at its first step.
  void Init(const BossSkillData& skill);
  // The timer of this item's skill stepped, acted, stopped or was disabled.
  void Bind(const BossSkillTimer& timer);
  void Refresh();
  void Hide();
  void DisableSkill();
  const BossSkillTimer* Timer() const { return timer_; }

 private:
  const BossSkillTimer* timer_ = nullptr;
};

}  // namespace pellmire
