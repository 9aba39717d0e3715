#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace pellmire {

struct AutoplayPanels;

// The autoplayer's claims and prestige levels, through the prestige panel's
// buttons. A claim pays the run's gold and takes the levels, balls and black
// bricks back. It may be worth it once the run's gold is at least kClaimGold
// and at least the spendable gold already owned, that gold would buy a
// prestige level, and the level is kFirstClaimLevel (or kClaimLevelsPast
// above where the last claim started); not during a boss fight. Then it is
// worth it for either of two reasons: the claim at least doubles the gold
// held in prestige (ClaimDoublesPrestigeGold), or the run has slowed down:
// its gold of the last kClaimWindowSeconds came slower than its gold per
// second since it began, so that going on earns gold slower than starting
// again would. Between claims it buys the cheapest prestige row it can pay
// for.
//
// It reads the prestige panel (its rows' prices and top levels, the claim
// dialog and its video button, the claims made), whether the main panel
// shows the prestige and fight-exit buttons, and through the store's named
// reads the run's gold, the spendable gold, the level and the gold the
// prestige levels cost, which the prestige panel shows as text.
class PrestigeStrategy {
 public:
  static constexpr int kClaimGold = 5;
  static constexpr int kFirstClaimLevel = 100;
  static constexpr int kClaimLevelsPast = 90;
  static constexpr double kClaimWindowSeconds = 120;
  static constexpr double kGoldSampleSeconds = 10;
  // How long the claim dialog waits for its video before the plain claim.
  static constexpr double kClaimVideoWaitSeconds = 3;

  int prestigeClaims = 0;
  int prestigeClaimsWithVideo = 0;
  int prestigeGoldClaimed = 0;  // the spendable gold the claims paid
  int prestigeUpgradesBought = 0;

  explicit PrestigeStrategy(AutoplayPanels& panels) : panels_(panels) {}

  // The run begins: its gold rate is measured from `now`.
  void Begin(double now);
  // Claims when it is worth it, else buys prestige levels. True while a
  // claim waits for its video, when nothing else may be pressed.
  bool Think(double now);
  void AddReport(nlohmann::json& report) const;

 private:
  bool ClaimIsWorthIt(double now) const;
  // The gold the player has in prestige: what its prestige levels cost, at
  // the rows' prices, and the spendable gold.
  static std::int64_t PrestigeGoldHeld();
  // A run whose gold grows steadily never slows down, yet its gold comes to
  // outweigh what the player has in prestige: a claim that pays at least
  // that much doubles it, and a fresh run climbs faster with it spent.
  bool ClaimDoublesPrestigeGold() const;
  // The run's gold every kGoldSampleSeconds, for its rate over the window.
  void SampleRunGold(double now);
  void StartClaim(double now);
  void FinishClaim(double now);
  void BuyPrestigeUpgrades();

  AutoplayPanels& panels_;
  int claimAtLevel_ = kFirstClaimLevel;
  double runSince_ = 0;  // the run began then (the player's start, or its last claim)
  // The run's gold at the last samples, newest last; enough for the window.
  static constexpr std::size_t kGoldSamples =
      static_cast<std::size_t>(kClaimWindowSeconds / kGoldSampleSeconds) + 1;
  std::array<int, kGoldSamples> goldSamples_{};
  std::size_t goldSampleCount_ = 0;  // samples taken this run
  double nextGoldSample_ = 0;
  std::optional<int> cheapestPrestige_;    // the cheapest row seen when the panel was last open
  std::optional<double> claimVideoSince_;  // the video of a claim in progress was asked for then
  int claimsBefore_ = 0;                   // the panel's claims when this one began
  int goldBefore_ = 0;                     // the spendable gold when it began
};

}  // namespace pellmire
