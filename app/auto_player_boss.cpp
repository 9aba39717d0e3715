// The autoplayer's boss fights and skill points, through the boss panel's
// and the overlay's buttons as a player presses them.
#include "app/auto_player.h"
#include "app/big_number_format.h"
#include "engine/core/context.h"
#include "engine/core/log.h"
#include "game/field/game_play_manager.h"
#include "game/state/data_manager.h"
#include "game/state/skill_data.h"
#include "ui/boss_brick_ui.h"
#include "ui/boss_panel.h"
#include "ui/boss_result_panel.h"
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
    spdlog::debug("autoplay: learned skill {} of tree {} for {} points, the next down the chains",
                  next->id, next->treeId, points - store.skillPointsCount);
    next = NextSkill(store);
  }
  panel.btnClose.Click();
}

bool AutoPlayer::BossFight() {
  if (bossResult_ != nullptr && bossResult_->IsShow()) {
    ++(bossResult_->lastResult ? bossFightsWon : bossFightsLost);
    spdlog::debug("autoplay: the fight was {} after {:.0f} s; closing its result",
                  bossResult_->lastResult ? "won" : "lost", Ctx().Time().Now() - fightSince_);
    bossResult_->okBtn.Click();
    return true;
  }
  if (mainPanel_->exitBossBtn.shown) {
    if (Ctx().Time().Now() >= fightSince_ + kFightGiveUpSeconds) {
      ++bossFightsLeft;
      spdlog::debug("autoplay: left a fight still on after {:.0f} s", kFightGiveUpSeconds);
      mainPanel_->exitBossBtn.Click();
      return true;
    }
    if (bossOverlay_ == nullptr) return true;
    const DataManager& store = DataManager::Instance();
    for (BossSkillDisableItem& offer : bossOverlay_->disableItemList) {
      if (!offer.shown) continue;
      const bool affordable =
          offer.costType == BossSkillDisableCostType::Gold ? store.canUseGoldCount >= offer.cost1
          : offer.costType == BossSkillDisableCostType::BB ? store.blackBricksCount >= offer.cost2
                                                           : store.moneyCount >= offer.cost2;
      if (!affordable) continue;
      offer.btn.Click();
      if (offer.shown) continue;
      ++bossSkillsDisabled;
      spdlog::debug(
          "autoplay: bought the disabling of a boss skill during the fight (it could "
          "pay for it)");
    }
    return true;
  }
  if (!mainPanel_->bossBtn.shown || bossPanel_ == nullptr || !FightIsWorthIt()) return false;
  const DataManager& store = DataManager::Instance();
  mainPanel_->bossBtn.Click();
  BossPanel& panel = *bossPanel_;
  if (!panel.IsShow()) return false;
  const int fights = panel.FightsBought();
  panel.fightBossBtn.Click();
  if (panel.FightsBought() == fights) {
    panel.btnClose.Click();  // refused after all
    return false;
  }
  ++bossFightsBought;
  fightSince_ = Ctx().Time().Now();
  // The power is summed over the balls: only for a line that is shown.
  if (engine::DebugLoggingEnabled()) {
    spdlog::debug(
        "autoplay: bought a fight against boss level {}: the balls' power {} a second "
        "takes its {} hit points within {:.0f} s",
        store.Bosses().Level(), GamePlayManager::Instance().AllBallTotalPower(),
        GamePlayManager::Instance().NextFightHp(), kFightWinSeconds);
  }
  return true;
}

bool AutoPlayer::FightIsWorthIt() const {
  const DataManager& store = DataManager::Instance();
  if (!(store.blackBricksCount >= store.FightBossUseBB(store.Bosses().Level()))) return false;
  GamePlayManager& field = GamePlayManager::Instance();
  if (!field.CanStartBossFight()) return false;
  const BigNumber reach = field.AllBallTotalPower() * kFightWinSeconds;
  return reach >= field.NextFightHp();
}

void AutoPlayer::AddBossReport(nlohmann::json& report) const {
  report["skillsLearned"] = skillsLearned;
  report["bossFightsBought"] = bossFightsBought;
  report["bossFightsWon"] = bossFightsWon;
  report["bossFightsLost"] = bossFightsLost;
  report["bossFightsLeft"] = bossFightsLeft;
  report["bossSkillsDisabled"] = bossSkillsDisabled;
}

}  // namespace pellmire
