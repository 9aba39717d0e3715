// The autoplayer's claims and prestige purchases, through the prestige
// panel's buttons as a player presses them.
#include <limits>

#include "app/auto_player.h"
#include "engine/core/context.h"
#include "game/state/data_manager.h"
#include "game/state/prestige_data.h"
#include "ui/main_panel.h"
#include "ui/prestige_panel.h"
#include "ui/prestige_panel_item.h"

namespace pellmire {

bool AutoPlayer::Prestige() {
  if (claimVideoSince_) {
    FinishClaim();
    return claimVideoSince_.has_value();
  }
  if (!mainPanel_->prestigeBtn.shown) return false;
  if (ClaimIsWorthIt()) {
    StartClaim();
    return claimVideoSince_.has_value();
  }
  BuyPrestigeUpgrades();
  return false;
}

bool AutoPlayer::ClaimIsWorthIt() const {
  const DataManager& store = DataManager::Instance();
  // The exit button shows a boss fight, where the panel refuses a claim.
  return !mainPanel_->exitBossBtn.shown && store.goldCount >= kClaimGold &&
         store.goldCount >= store.canUseGoldCount && store.curLevel >= claimAtLevel_;
}

void AutoPlayer::StartClaim() {
  mainPanel_->prestigeBtn.Click();
  PrestigePanel& panel = *prestigePanel_;
  if (!panel.IsShow()) return;
  panel.claimBtn.Click();
  if (!panel.dialogShown || !panel.confirmBtn.shown) {
    panel.btnClose.Click();  // refused, or nothing to claim after all
    return;
  }
  claimsBefore_ = panel.Claims();
  goldBefore_ = DataManager::Instance().canUseGoldCount;
  if (panel.adBtn.shown) {
    // The benefit comes with the video's reward; until then the dialog
    // stays open and nothing else is pressed.
    claimVideoSince_ = Ctx().Time().Now();
    panel.adBtn.Click();
    FinishClaim();  // an ad service that rewards at once has claimed already
    return;
  }
  panel.confirmBtn.Click();
  FinishClaim();
}

void AutoPlayer::FinishClaim() {
  PrestigePanel& panel = *prestigePanel_;
  const bool video = claimVideoSince_.has_value();
  if (panel.Claims() == claimsBefore_ && video && panel.IsShow() && panel.dialogShown) {
    if (Ctx().Time().Now() < *claimVideoSince_ + kClaimVideoWaitSeconds) return;
    // No reward came (no ad, skipped, failed, or hung): the plain claim.
    claimVideoSince_.reset();
    panel.confirmBtn.Click();
    FinishClaim();
    return;
  }
  claimVideoSince_.reset();
  if (panel.Claims() == claimsBefore_) {
    if (panel.IsShow()) panel.btnClose.Click();
    return;
  }
  const DataManager& store = DataManager::Instance();
  ++prestigeClaims;
  if (video) ++prestigeClaimsWithVideo;
  prestigeGoldClaimed += store.canUseGoldCount - goldBefore_;
  claimAtLevel_ = store.curLevel + kClaimLevelsPast;
  cheapestPrestige_.reset();  // there is gold to spend now
}

void AutoPlayer::BuyPrestigeUpgrades() {
  const int gold = DataManager::Instance().canUseGoldCount;
  if (gold <= 0 || (cheapestPrestige_ && gold < *cheapestPrestige_)) return;
  mainPanel_->prestigeBtn.Click();
  PrestigePanel& panel = *prestigePanel_;
  if (!panel.IsShow()) return;
  // The cheapest row it can pay for, again and again: each purchase shows
  // the rows' new prices.
  for (;;) {
    const int left = DataManager::Instance().canUseGoldCount;
    PrestigePanelItem* best = nullptr;
    int bestCost = std::numeric_limits<int>::max();  // also: every row sold out
    for (PrestigePanelItem* row : panel.itemList) {
      const PrestigeData* data = row->Data();
      if (data == nullptr || data->IsMaxLevel() || data->upgradeCost >= bestCost) continue;
      best = row;
      bestCost = data->upgradeCost;
    }
    cheapestPrestige_ = bestCost;
    if (best == nullptr || bestCost > left) break;
    best->buyBtn.Click();
    if (DataManager::Instance().canUseGoldCount == left) break;  // refused after all
    ++prestigeUpgradesBought;
  }
  panel.btnClose.Click();
}

void AutoPlayer::AddPrestigeReport(nlohmann::json& report) const {
  report["prestigeClaims"] = prestigeClaims;
  report["prestigeClaimsWithVideo"] = prestigeClaimsWithVideo;
  report["prestigeGoldClaimed"] = prestigeGoldClaimed;
  report["prestigeUpgradesBought"] = prestigeUpgradesBought;
}

}  // namespace pellmire
