/*
 * Works the fight and skill buttons and judges from the state afterwards whether a press was
 * accepted. Fight deals with one stage per call, in order: a result on screen, a fight still
 * running, then the purchase of a new one. Buying records the boss level, the balls' power and the
 * time, and later calls during the fight record the hit-point bar. A loss or a fight left turns
 * these into the power that FightIsWorthIt demands before the same level is fought again.
 */
#include "app/autoplay/boss_strategy.h"

#include <cstddef>

#include "app/autoplay/autoplay_panels.h"
#include "app/big_number_format.h"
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
const SkillData* NextSkill(const DataManager& store) {
  for (const SkillData& skill : store.Skills()) {
    if (skill.isGet) continue;
    // Only the first unowned skill is considered: with 4 points and a first one costing 5, a later
    // one costing 3 is not taken.
    return skill.cost <= store.SkillPoints() ? &skill : nullptr;
  }
  return nullptr;
}

}  // namespace

bool BossStrategy::ResultShown() const {
  return panels_.bossResult != nullptr && panels_.bossResult->IsShow();
}

void BossStrategy::SpendSkillPoints() {
  if (!panels_.main->bossBtn.shown || panels_.boss == nullptr) return;
  const DataManager& store = DataManager::Instance();
  const SkillData* next = NextSkill(store);
  if (next == nullptr) return;
  panels_.main->bossBtn.Click();
  BossPanel& panel = *panels_.boss;
  if (!panel.IsShow()) return;
  while (next != nullptr) {
    // Unchanged points after the press mean a refusal; without the break NextSkill would return
    // the same skill and the loop would not end.
    const int points = store.SkillPoints();
    // The ids count from 1 and the lists from 0: skill 3 of tree 2 is treeList[1].treeItemList[2].
    panel.treeList[static_cast<std::size_t>(next->treeId - 1)]
        .treeItemList[static_cast<std::size_t>(next->id - 1)]
        .btn.Click();
    panel.buyBtn.Click();
    if (store.SkillPoints() == points) break;  // refused after all
    ++skillsLearned;
    spdlog::debug("autoplay: learned skill {} of tree {} for {} points, the next down the chains",
                  next->id, next->treeId, points - store.SkillPoints());
    next = NextSkill(store);
  }
  panel.btnClose.Click();
}

bool BossStrategy::Fight(double now) {
  if (ResultShown()) {
    ++(panels_.bossResult->lastResult ? bossFightsWon : bossFightsLost);
    if (panels_.bossResult->lastResult) {
      // A win drops the raised power demand, leaving only the usual estimate for the next fight.
      lost_.reset();
    } else {
      LearnFromLoss();
    }
    spdlog::debug("autoplay: the fight was {} after {:.0f} s; closing its result",
                  panels_.bossResult->lastResult ? "won" : "lost", now - fightSince_);
    panels_.bossResult->okBtn.Click();
    return true;
  }
  if (panels_.main->exitBossBtn.shown) {
    if (now >= fightSince_ + kFightGiveUpSeconds) {
      ++bossFightsLeft;
      spdlog::debug("autoplay: left a fight still on after {:.0f} s", kFightGiveUpSeconds);
      LearnFromLoss();
      panels_.main->exitBossBtn.Click();
      return true;
    }
    if (panels_.bossOverlay == nullptr) return true;
    // Kept on each call because a loss is only noticed once the result shows, and that branch does
    // not read the bar.
    hpLeftShare_ = panels_.bossOverlay->bar.fillAmount;
    const DataManager& store = DataManager::Instance();
    for (BossSkillDisableItem& offer : panels_.bossOverlay->disableItemList) {
      if (!offer.shown) continue;
      // Gold offers are priced in cost1, black-brick and money offers in cost2.
      const bool affordable =
          offer.costType == BossSkillDisableCostType::Gold ? store.SpendableGold() >= offer.cost1
          : offer.costType == BossSkillDisableCostType::BB ? store.BlackBricks() >= offer.cost2
                                                           : store.Money() >= offer.cost2;
      if (!affordable) continue;
      offer.btn.Click();
      // An offer still shown after the press was not bought and is not counted.
      if (offer.shown) continue;
      ++bossSkillsDisabled;
      spdlog::debug(
          "autoplay: bought the disabling of a boss skill during the fight (it could "
          "pay for it)");
    }
    return true;
  }
  if (!panels_.main->bossBtn.shown || panels_.boss == nullptr || !FightIsWorthIt()) return false;
  const DataManager& store = DataManager::Instance();
  panels_.main->bossBtn.Click();
  BossPanel& panel = *panels_.boss;
  if (!panel.IsShow()) return false;
  const int fights = panel.FightsBought();
  panel.fightBossBtn.Click();
  if (panel.FightsBought() == fights) {
    panel.btnClose.Click();  // refused after all
    return false;
  }
  ++bossFightsBought;
  fightSince_ = now;
  fightLevel_ = store.Bosses().Level();
  fightPower_ = GamePlayManager::Instance().AllBallTotalPower();
  // Starts full, so a fight that ends before the bar is read counts as having taken nothing, which
  // gives the largest power demand.
  hpLeftShare_ = 1;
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

bool BossStrategy::FightIsWorthIt() const {
  const DataManager& store = DataManager::Instance();
  if (!(store.BlackBricks() >= store.FightBossUseBB(store.Bosses().Level()))) return false;
  const GamePlayManager& field = GamePlayManager::Instance();
  if (!field.CanStartBossFight()) return false;
  const BigNumber power = field.AllBallTotalPower();
  // The demand binds only at the level that was lost; at another boss level the estimate below
  // decides alone.
  if (lost_ && lost_->bossLevel == store.Bosses().Level() && !(power >= lost_->powerNeeded)) {
    return false;
  }
  // A power of 50 a second reaches 50 * 120 = 6000, enough for a boss of up to 6000 hit points.
  return power * kFightWinSeconds >= field.NextFightHp();
}

void BossStrategy::LearnFromLoss() {
  const double taken = 1.0 - static_cast<double>(hpLeftShare_);
  // Comparing by multiplication keeps a share of 0 out of the division. The cap applies up to a
  // share of 1.25 / 4 = 0.3125; a fight that took half the hit points gives 1.25 / 0.5 = 2.5 times
  // the power, and one that took nearly all about 1.25 times.
  const double growth = taken * kMaxPowerGrowthAfterLoss <= kPowerGrowthAfterLoss
                            ? kMaxPowerGrowthAfterLoss
                            : kPowerGrowthAfterLoss / taken;
  lost_ = LostFight{fightLevel_, fightPower_ * growth};
  spdlog::debug(
      "autoplay: the fight against boss level {} took {:.0f}% of its hit points with power {}: "
      "the next one waits for power {}",
      fightLevel_, taken * 100, fightPower_, lost_->powerNeeded);
}

void BossStrategy::AddReport(nlohmann::json& report) const {
  report["skillsLearned"] = skillsLearned;
  report["bossFightsBought"] = bossFightsBought;
  report["bossFightsWon"] = bossFightsWon;
  report["bossFightsLost"] = bossFightsLost;
  report["bossFightsLeft"] = bossFightsLeft;
  report["bossSkillsDisabled"] = bossSkillsDisabled;
}

}  // namespace pellmire
