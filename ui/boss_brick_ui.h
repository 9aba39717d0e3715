#pragma once

#include <array>
#include <functional>

#include "game/field/boss_fight.h"
#include "ui/base_panel_ui.h"
#include "ui/boss_skill_disable_item.h"
#include "ui/boss_skill_item.h"
#include "ui/panel_controls.h"

namespace pellmire {

// The overlay over the boss brick during a fight: the boss's portrait and
// name, its hit points, the half- and double-damage badges, the timed skills
// drawn from the field's timers, the time limit's countdown, a tip, and the
// offers to disable skills. It holds no timer of its own: the field counts,
// and tells it through its hooks.
class BossBrickUI : public BasePanelUI {
 public:
  static constexpr int kSkillSlots = 3;
  static constexpr int kOfferSlots = 4;

  engine::Color goldColor = ColorOf(ColorToken::GoldCost);
  engine::Color bbColor = ColorOf(ColorToken::BlackBrickTop);
  engine::Color moneyColor = ColorOf(ColorToken::Affordable);

  BossBrickData bossBrickData;
  PanelBar bossIcon;
  PanelText bossName, hpText;
  PanelBar bar;
  std::array<BossSkillItem, kSkillSlots> skillItemList;
  BossDamageSkillItem doubleSkillItem, halfSkillItem;
  bool timeLimitRoot = false;
  PanelText timeLimitText;
  bool tipRoot = false;
  PanelText tipText;
  bool disableRoot = false;
  std::array<BossSkillDisableItem, kOfferSlots> disableItemList;

  // What the overlay asks of the main panel, filled by the scene assembly.
  struct Hooks {
    std::function<void(bool show)> showExitBossBtn;
  } hooks;

  void Show(const BossBrickData& data);
  void Hide() override;
  // The boss's name and the disable offers in the current language: a
  // language switch during a fight.
  void UpdateTexts();
  // Every hit and heal: the bar's fill at once, the figure when it is drawn
  // (SyncHpText), so a hit formats no text.
  void UpdateHpBar(const BigNumber& hp);
  void SyncHpText();
  void ShowTimeLimit(bool show);
  void UpdateTimeLimit(int seconds);
  void ShowTip(const std::string& text);
  void HideTip();
  void InitDisableSkillList();
  void HideAllSkillItems();
  void HideAllDisableSkillList();
  // The disabled skill's items show it (half damage: its badge).
  void DisableSkill(BossSkillType type);
  // A timer of the fight stepped, acted, stopped or was disabled.
  void SkillChanged(const BossSkillTimer& timer);

  // The minutes and seconds of a countdown ("05:59"), hours first from one
  // hour ("01:00:00"), each number of two digits at least.
  static std::string TimeText(int seconds);

 private:
  using BasePanelUI::Show;

  BigNumber shownHp_;
  bool hpTextStale_ = false;
};

}  // namespace pellmire
