// The autoplayer's skill points, through the boss panel's buttons as a
// player presses them.
#include "app/auto_player.h"
#include "game/state/data_manager.h"
#include "game/state/skill_data.h"
#include "ui/boss_panel.h"
#include "ui/main_panel.h"

namespace pellmire {

namespace {

// The first skill not owned yet, trees in order and each tree from the top,
// when the points cover it: the chains are walked down one after the other,
// so the basic tree's second skill (black bricks kept through a claim, which
// pays for the fights) comes second. Points that do not cover it wait.
const SkillData* NextSkill(DataManager& store) {
  for (SkillData& skill : store.skillDataList) {
    if (skill.isGet) continue;
    return skill.cost <= store.skillPointsCount ? &skill : nullptr;
  }
  return nullptr;
}

}  // namespace

void AutoPlayer::SpendSkillPoints() {
  if (!mainPanel_->bossBtn.shown || bossPanel_ == nullptr) return;
  DataManager& store = DataManager::Instance();
  const SkillData* next = NextSkill(store);
  if (next == nullptr) return;
  mainPanel_->bossBtn.Click();
  BossPanel& panel = *bossPanel_;
  if (!panel.IsShow()) return;
  while (next != nullptr) {
    const int points = store.skillPointsCount;
    panel.treeList[static_cast<std::size_t>(next->treeId - 1)]
        .treeItemList[static_cast<std::size_t>(next->id - 1)]
        .btn.Click();
    panel.buyBtn.Click();
    if (store.skillPointsCount == points) break;  // refused after all
    ++skillsLearned;
    next = NextSkill(store);
  }
  panel.btnClose.Click();
}

void AutoPlayer::AddBossReport(nlohmann::json& report) const {
  report["skillsLearned"] = skillsLearned;
}

}  // namespace pellmire
