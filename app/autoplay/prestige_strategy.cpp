#include "app/autoplay/prestige_strategy.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/autoplay/autoplay_panels.h"
#include "engine/core/log.h"
#include "game/state/data_manager.h"
#include "game/state/game_types.h"
#include "game/state/prestige_data.h"
#include "ui/main_panel.h"
#include "ui/prestige_panel.h"
#include "ui/prestige_panel_item.h"

namespace pellmire {

void PrestigeStrategy::Begin(double now) {
  runSince_ = now;
  nextGoldSample_ = now;
}

bool PrestigeStrategy::Think(double now) {
  if (claimVideoSince_) {
    FinishClaim(now);
    return claimVideoSince_.has_value();
  }
  if (!panels_.main->prestigeBtn.shown) return false;
  SampleRunGold(now);
  if (ClaimIsWorthIt(now)) {
    StartClaim(now);
    return claimVideoSince_.has_value();
  }
  BuyPrestigeUpgrades();
  return false;
}

void PrestigeStrategy::SampleRunGold(double now) {
  if (now < nextGoldSample_) return;
  nextGoldSample_ = now + kGoldSampleSeconds;
  // Oldest first: the window's first sample drops out as a new one comes.
  if (goldSampleCount_ >= kGoldSamples) {
    for (std::size_t i = 1; i < kGoldSamples; ++i)
      goldSamples_[i - 1] = goldSamples_[i];
  }
  goldSamples_[std::min(goldSampleCount_, kGoldSamples - 1)] = DataManager::Instance().RunGold();
  ++goldSampleCount_;
}

bool PrestigeStrategy::ClaimIsWorthIt(double now) const {
  const DataManager& store = DataManager::Instance();
  // The exit button shows a boss fight, where the panel refuses a claim.
  if (panels_.main->exitBossBtn.shown || store.RunGold() < kClaimGold ||
      store.RunGold() < store.SpendableGold() || store.Level() < claimAtLevel_) {
    return false;
  }
  // A claim whose gold buys no prestige level resets the run for nothing
  // (a row's price is known once the panel has been seen).
  if (cheapestPrestige_ && store.SpendableGold() + store.RunGold() < *cheapestPrestige_) {
    return false;
  }
  if (ClaimDoublesPrestigeGold()) return true;
  // The run's rate needs a whole window of samples to be measured.
  if (goldSampleCount_ < kGoldSamples) return false;
  const double runSeconds = now - runSince_;
  const int windowGold = goldSamples_[kGoldSamples - 1] - goldSamples_[0];
  const double recentRate = windowGold / kClaimWindowSeconds;
  const double runRate = store.RunGold() / runSeconds;
  if (recentRate >= runRate) return false;
  spdlog::debug(
      "autoplay: claiming at level {}: {} gold ({} spendable held), {} of it in the last {:.0f} s "
      "({:.3f}/s) against {:.3f}/s over the run's {:.0f} s: the run has slowed down",
      store.Level(), store.RunGold(), store.SpendableGold(), windowGold, kClaimWindowSeconds,
      recentRate, runRate, runSeconds);
  return true;
}

std::int64_t PrestigeStrategy::PrestigeGoldHeld() {
  const DataManager& store = DataManager::Instance();
  std::int64_t gold = store.SpendableGold();
  for (const PrestigeData& row : store.PrestigeRows())
    gold += row.GoldOfLevels();
  return gold;
}

bool PrestigeStrategy::ClaimDoublesPrestigeGold() const {
  const DataManager& store = DataManager::Instance();
  const std::int64_t held = PrestigeGoldHeld();
  if (store.RunGold() < held) return false;
  spdlog::debug(
      "autoplay: claiming at level {}: {} gold against {} held in prestige ({} spendable): the "
      "claim doubles it",
      store.Level(), store.RunGold(), held, store.SpendableGold());
  return true;
}

void PrestigeStrategy::StartClaim(double now) {
  panels_.main->prestigeBtn.Click();
  PrestigePanel& panel = *panels_.prestige;
  if (!panel.IsShow()) return;
  panel.claimBtn.Click();
  if (!panel.dialogShown || !panel.confirmBtn.shown) {
    panel.btnClose.Click();  // refused, or nothing to claim after all
    spdlog::debug("autoplay: the claim dialog did not open; no claim");
    return;
  }
  claimsBefore_ = panel.Claims();
  goldBefore_ = DataManager::Instance().SpendableGold();
  if (panel.adBtn.shown) {
    // The benefit comes with the video's reward; until then the dialog
    // stays open and nothing else is pressed.
    claimVideoSince_ = now;
    panel.adBtn.Click();
    FinishClaim(now);  // an ad service that rewards at once has claimed already
    return;
  }
  panel.confirmBtn.Click();
  FinishClaim(now);
}

void PrestigeStrategy::FinishClaim(double now) {
  PrestigePanel& panel = *panels_.prestige;
  const bool video = claimVideoSince_.has_value();
  if (panel.Claims() == claimsBefore_ && video && panel.IsShow() && panel.dialogShown) {
    if (now < *claimVideoSince_ + kClaimVideoWaitSeconds) return;
    // No reward came (no ad, skipped, failed, or hung): the plain claim.
    claimVideoSince_.reset();
    spdlog::debug("autoplay: no reward for the claim's video in {:.0f} s: the plain claim",
                  kClaimVideoWaitSeconds);
    panel.confirmBtn.Click();
    FinishClaim(now);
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
  prestigeGoldClaimed += store.SpendableGold() - goldBefore_;
  claimAtLevel_ = store.Level() + kClaimLevelsPast;
  cheapestPrestige_.reset();  // there is gold to spend now
  // A new run: its rate is measured from here.
  runSince_ = now;
  goldSampleCount_ = 0;
  nextGoldSample_ = runSince_;
  spdlog::debug(
      "autoplay: claimed{}: {} spendable gold now, level {}; the next claim from level {}",
      video ? " with the video" : "", store.SpendableGold(), store.Level(), claimAtLevel_);
}

void PrestigeStrategy::BuyPrestigeUpgrades() {
  const int gold = DataManager::Instance().SpendableGold();
  if (gold <= 0 || (cheapestPrestige_ && gold < *cheapestPrestige_)) return;
  panels_.main->prestigeBtn.Click();
  PrestigePanel& panel = *panels_.prestige;
  if (!panel.IsShow()) return;
  // The cheapest row it can pay for, again and again: each purchase shows
  // the rows' new prices.
  for (;;) {
    const int left = DataManager::Instance().SpendableGold();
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
    if (DataManager::Instance().SpendableGold() == left) break;  // refused after all
    ++prestigeUpgradesBought;
    spdlog::debug(
        "autoplay: bought a level of prestige upgrade {} for {} gold, the cheapest row "
        "({} gold left)",
        Name(best->Data()->pType), bestCost, left - bestCost);
  }
  panel.btnClose.Click();
}

void PrestigeStrategy::AddReport(nlohmann::json& report) const {
  report["prestigeClaims"] = prestigeClaims;
  report["prestigeClaimsWithVideo"] = prestigeClaimsWithVideo;
  report["prestigeGoldClaimed"] = prestigeGoldClaimed;
  report["prestigeUpgradesBought"] = prestigeUpgradesBought;
}

}  // namespace pellmire
