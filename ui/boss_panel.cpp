/*
 * Runs the boss dialog, where skill points buy skills and black bricks buy a fight. Show reads
 * everything afresh from DataManager. The selected skill, curSelectData, is the shared state that
 * the trees, the description, the cost and the buy button all follow, so changes to it go through
 * SelectSkill. Purchases are decided by the ops functions, and the panel updates itself only once
 * they report success.
 */
#include "ui/boss_panel.h"

#include <algorithm>
#include <string>

#include "framework/call_hook.h"
#include "framework/sound_manager.h"
#include "game/field/game_play_manager.h"
#include "game/ops/boss_ops.h"
#include "game/ops/skill_ops.h"
#include "game/state/data_manager.h"
#include "ui/boss_result_panel.h"
#include "ui/localization.h"
#include "ui/panel_notice.h"

namespace pellmire {

namespace {

void Click() {
  SoundManager::Instance().PlayAudio(SoundType::Click);
}

}  // namespace

void BossPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  for (PanelButton* button : {&btnClose, &bgClose}) {
    button->onClick.AddListener([this] {
      Hide();
      Click();
    });
  }
  fightBossBtn.onClick.AddListener([this] { FightBtnEvent(); });
  buyBtn.onClick.AddListener([this] { BuyBtnPress(); });
}

void BossPanel::Show() {
  BasePanelUI::Show();
  UpdatrSkillPoint();
  UpdateBossLevel();
  UpdateCostText();
  UpdateSkillTree();
  // Texts are looked up on every show, so a language changed while the panel was closed is picked
  // up.
  buyBtn.label = UiString("buyBtn");
  fightBossTipText.text = UiString("FIGHTBossTip");
  fightBossBtn.label = UiString("fightBossBrick");
  titleText.text = UiString("title_boss");
  // Tree t belongs to ball type t of kShopBallTypes, so that list must be at least as long as
  // treeList. The heading's key is the type's name followed by "_n".
  for (std::size_t t = 0; t < treeList.size(); ++t) {
    treeList[t].headText.text = UiString(std::string(Name(kShopBallTypes[t])) + "_n");
  }
}

void BossPanel::UpdatrSkillPoint() {
  skillPointText.text = Localization::Instance().GetFormatString(
      "skillPoint", std::to_string(DataManager::Instance().SkillPoints()));
}

void BossPanel::UpdateBossLevel() {
  bossLevelText.text = "Level:" + std::to_string(DataManager::Instance().Bosses().Level());
}

void BossPanel::UpdateCostText() {
  const DataManager& store = DataManager::Instance();
  // Kept in a member because UpdateCostBar compares against it; the price has to be fresh before
  // the bar is drawn.
  fightBossUse = store.FightBossUseBB(store.Bosses().Level());
  fightCostText.text = "BB:" + fightBossUse.ToString();
  UpdateCostBar();
}

void BossPanel::UpdateCostBar() {
  const BigNumber& owned = DataManager::Instance().BlackBricks();
  // The division happens only when the price exceeds what is owned, which also rules out a price
  // of zero. Owning 30 of 120 fills a quarter in the NotYet colour; owning exactly 120 fills the
  // bar in the Affordable one.
  if (fightBossUse > owned) {
    fightBossBar.color = ColorOf(ColorToken::NotYet);
    const double share = (owned / fightBossUse).ToDouble();
    fightBossBar.fillAmount = static_cast<float>(std::clamp(share, 0.0, 1.0));
  } else {
    fightBossBar.fillAmount = 1;
    fightBossBar.color = ColorOf(ColorToken::Affordable);
  }
}

void BossPanel::UpdateSkillTree() {
  const DataManager& store = DataManager::Instance();
  for (const SkillData& skill : store.skillDataList) {
    // The first skill is chosen only when nothing is selected, so a later refresh keeps the
    // player's choice. The pointer leads into the store's list, whose elements must therefore stay
    // in place while the panel holds it.
    if (curSelectData == nullptr) curSelectData = &skill;
    if (skill.treeId < 1 || skill.treeId > static_cast<int>(treeList.size())) continue;
    SkillTree& tree = treeList[static_cast<std::size_t>(skill.treeId - 1)];
    tree.treeId = skill.treeId;
    if (skill.id < 1 || skill.id > static_cast<int>(tree.treeItemList.size())) continue;
    // Tree and skill ids count from 1: skill 3 of tree 2 goes to treeList[1].treeItemList[2]. Ids
    // outside the arrays are skipped above.
    tree.treeItemList[static_cast<std::size_t>(skill.id - 1)].Init(skill, *this);
  }
  if (curSelectData != nullptr) SelectSkill(*curSelectData);
}

void BossPanel::SelectSkill(const SkillData& skill) {
  curSelectData = &skill;
  // The skill before this one in the same tree has the id one lower.
  frontSkillData = DataManager::Instance().GetSkillData(skill.treeId, skill.id - 1);
  skillDesc.text = UiString(skill.descKey);
  costText.text =
      Localization::Instance().GetFormatString("skillPointCost", std::to_string(skill.cost));
  // All the trees are updated, since the skill selected before may lie in another one and has to
  // lose its mark.
  for (SkillTree& tree : treeList)
    tree.UpdateShow(curSelectData, *this);
  UpdateBuyBtn();
}

void BossPanel::UpdateBuyBtn() {
  if (curSelectData == nullptr || curSelectData->isGet) {
    buyBtn.shown = false;
    return;
  }
  buyBtn.shown = true;
  // Too few points only change the colour. The button still takes presses, and LearnSkill then
  // decides and gives the reason for a refusal.
  const bool affordable = DataManager::Instance().SkillPoints() >= curSelectData->cost;
  buyBtn.color = ColorOf(affordable ? ColorToken::Affordable : ColorToken::NotYet);
}

void BossPanel::BuyBtnPress() {
  if (curSelectData == nullptr) return;
  const ops::OpResult learnt = ops::LearnSkill(curSelectData->treeId, curSelectData->id);
  if (!learnt.done) {
    if (!learnt.reason.empty()) PanelNotice::Instance().Refuse(learnt.reason);
    return;
  }
  Click();
  // This also selects the current skill again, which runs UpdateBuyBtn and hides the button once
  // the skill is marked as learnt.
  UpdateSkillTree();
  UpdatrSkillPoint();
}

void BossPanel::FightBtnEvent() {
  // A second fight over a running one would restart it, and one bought while
  // the last fight's result is open would be covered by the level's bricks
  // when that closes.
  UpdateCostText();
  // Without a result panel, no result counts as open.
  const bool resultShown = resultPanel != nullptr && resultPanel->IsShow();
  const ops::OpResult bought = ops::BuyFight(resultShown);
  if (!bought.done) {
    PanelNotice::Instance().Refuse(bought.reason);
    return;
  }
  // Counted only after the purchase went through; a refused press leaves the panel open and the
  // count unchanged.
  ++fightsBought_;
  Click();
  CallHook(hooks.loadInterAd);
  Hide();
}

void BossPanel::UpdateAfterFight() {
  // A closed panel needs no update, as Show reads all of this again.
  if (!IsShow()) return;
  UpdatrSkillPoint();
  UpdateBossLevel();
  UpdateCostText();
  // A change in skill points can alter whether the selected skill is affordable, so the button's
  // colour is worked out again.
  UpdateBuyBtn();
}

}  // namespace pellmire
