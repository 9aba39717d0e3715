#pragma once

#include <array>
#include <functional>

#include "game/state/big_number.h"
#include "game/state/skill_data.h"
#include "ui/base_panel_ui.h"
#include "ui/panel_controls.h"
#include "ui/skill_tree.h"

namespace pellmire {

class BossResultPanel;

// The boss screen: the skill trees, where skill points are spent, over the
// fight's row, where black bricks buy a fight against the next boss.
class BossPanel : public BasePanelUI {
 public:
  PanelButton btnClose, bgClose;
  // Skill trees.
  PanelText titleText, skillPointText, skillDesc, costText;
  PanelButton buyBtn;
  std::array<SkillTree, 6> treeList;
  engine::Color skillNormal = ColorOf(ColorToken::ButtonNavy);
  engine::Color skillSelect = ColorOf(ColorToken::ButtonBlue);
  engine::Color skillGet = ColorOf(ColorToken::ButtonGreen);
  // The selection (the store's record; null until the panel first shows)
  // and the skill before it in its tree (the empty record for a first one).
  const SkillData* curSelectData = nullptr;
  SkillData frontSkillData;
  // The fight.
  PanelText bossLevelText, fightCostText, fightBossTipText;
  PanelBar fightBossBar;
  PanelButton fightBossBtn;
  BigNumber fightBossUse;
  // Its result screen: no fight is bought while it is open, since closing it
  // shows the level's bricks again.
  const BossResultPanel* resultPanel = nullptr;

  // What the panel asks of the ad service, filled by the scene assembly.
  // Empty: nothing is preloaded.
  struct Hooks {
    std::function<void()> loadInterAd;  // a preload, never waited on
  } hooks;

  void BtnEvent() override;
  void Show() override;
  void UpdatrSkillPoint();
  void UpdateBossLevel();
  void UpdateCostText();
  void UpdateCostBar();
  void UpdateSkillTree();
  void SelectSkill(const SkillData& skill);
  void UpdateBuyBtn();
  // Prices the fight of the boss level as it is at the press: a win while
  // the panel stood open has moved it on since the panel priced it.
  void FightBtnEvent();
  // An open panel after a fight ends: a win moves the boss level (and with it
  // the price) on and adds a skill point, which the panel shows at once.
  void UpdateAfterFight();
  void BuyBtnPress();

  // Fights bought through this panel.
  int FightsBought() const { return fightsBought_; }

 private:
  int fightsBought_ = 0;
};

}  // namespace pellmire
