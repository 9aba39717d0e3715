#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "game/state/big_number.h"

namespace pellmire {

class AdRewardPanel;
class BossBrickUI;
class BossPanel;
class BossResultPanel;
class MainPanel;
struct PanelButton;
class PowerUpPanel;
class PrestigePanel;
class UpgradesPanel;

// A simple player for long unattended runs (--autoplay). Five times a second
// it does what a person would: early on it taps a brick for the first money;
// then it buys the cheapest thing it can afford, a ball from the main panel's
// shop or an upgrade from the upgrades panel (opened and closed through the
// main panel's buttons). With the field full it removes a ball of its most
// common kind to buy a kind it has none of yet. It claims when the run's gold
// is worth it and spends the gold on prestige levels. It presses the same
// buttons a finger would, through their click path, and reads only what the
// panels show; the store's rules decide what a press does.
class AutoPlayer : public engine::Component {
 public:
  static constexpr double kThinkSeconds = 0.2;
  // Taps stop once the balls earn the money: past this level with this many balls.
  static constexpr int kTapUntilLevel = 10;
  static constexpr int kTapUntilBalls = 6;
  // A reward dialog still open this long after its video was asked for got
  // no reward (skipped, failed, no ad ready yet): the player asks again, and
  // after the second try cancels it.
  static constexpr double kOfferPatienceSeconds = 3;
  static constexpr int kOfferTries = 2;

  int taps = 0;
  int ballsBought = 0;
  int ballsRemoved = 0;  // to make room for a kind not yet on the field
  int boxesAnswered = 0;
  int upgradesBought = 0;
  int panelOpens = 0;
  // How often it looks at the power-up panel while its button shows.
  static constexpr double kPowerUpLookSeconds = 10;
  int powerUpsUsed = 0;
  int powerUpOffersTaken = 0;
  int offersOpened = 0;    // offer buttons pressed
  int offersAccepted = 0;  // reward dialogs whose OK was pressed
  int offersGivenUp = 0;   // dialogs cancelled when no reward came
  int lettersClosed = 0;   // thank-you letters closed by their button
  // A claim pays the run's gold and takes the levels, balls and black bricks
  // back. It may be worth it once the run's gold is at least kClaimGold and
  // at least the spendable gold already owned, that gold would buy a prestige
  // level, and the level is kFirstClaimLevel (or kClaimLevelsPast above where
  // the last claim started); not during a boss fight. Then it is worth it for
  // either of two reasons: the claim at least doubles the gold held in
  // prestige (ClaimDoublesPrestigeGold), or the run has slowed down: its gold
  // of the last kClaimWindowSeconds came slower than its gold per second
  // since it began, so that going on earns gold slower than starting again
  // would.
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
  // Skill points go down the chains, one tree after the other.
  int skillsLearned = 0;
  // A fight is bought when the black bricks pay for it and the field is
  // strong enough: the balls' total final power, at one hit a second each,
  // would take the boss's full hit points in kFightWinSeconds (shields,
  // half damage and heals aside, which the time limits of 300 s and more
  // leave room for). A fight still on after kFightGiveUpSeconds is left
  // (a boss without a time limit that heals faster than it is hurt would
  // never end).
  static constexpr double kFightWinSeconds = 120;
  static constexpr double kFightGiveUpSeconds = 600;
  int bossFightsBought = 0;
  int bossFightsWon = 0;
  int bossFightsLost = 0;
  int bossFightsLeft = 0;
  int bossSkillsDisabled = 0;  // offers bought during fights

  nlohmann::json Report() const;

 protected:
  void Start() override;

 private:
  void Think();
  bool Buy();
  // With the field full, a ball of the most common kind makes way for a kind
  // the field has none of.
  bool MakeRoomForANewKind();
  void Tap();
  bool FindPanels();
  // Opens the power-up panel now and then: takes a video offer, or starts
  // the first power-up it can use; closes the panel when it did neither.
  void UsePowerUps();
  // Takes a reward offer: presses a shown offer button, then the dialog's
  // OK, and waits for the video. True while an offer has the player's hands.
  bool TakeOffer();
  // The prestige panel: claims when it is worth it and buys the cheapest
  // prestige upgrade it can pay for. True while a claim waits for its video,
  // when nothing else may be pressed.
  bool Prestige();
  bool ClaimIsWorthIt() const;
  // The gold the player has in prestige: what its prestige levels cost, at
  // the rows' prices, and the spendable gold.
  static std::int64_t PrestigeGoldHeld();
  // A run whose gold grows steadily never slows down, yet its gold comes to
  // outweigh what the player has in prestige: a claim that pays at least
  // that much doubles it, and a fresh run climbs faster with it spent.
  bool ClaimDoublesPrestigeGold() const;
  // The run's gold every kGoldSampleSeconds, for its rate over the window.
  void SampleRunGold();
  void StartClaim();
  void FinishClaim();
  void BuyPrestigeUpgrades();
  void AddPrestigeReport(nlohmann::json& report) const;
  // The boss panel: learns the next skill down the chains while the points
  // cover it.
  void SpendSkillPoints();
  // The boss fights: closes a fight's result, buys the disable offers it can
  // pay for during a fight and leaves one that lasts too long, and buys a
  // fight when it is worth it. True while a fight or its result is on.
  bool BossFight();
  bool FightIsWorthIt() const;
  void AddBossReport(nlohmann::json& report) const;

  // The cheapest upgrade price seen when the upgrades panel was last open.
  std::optional<BigNumber> cheapestUpgrade_;
  MainPanel* mainPanel_ = nullptr;
  UpgradesPanel* upgradesPanel_ = nullptr;
  PowerUpPanel* powerUpPanel_ = nullptr;
  double nextPowerUpLook_ = 0;
  bool offeredLastLook_ = false;
  AdRewardPanel* offers_ = nullptr;
  // When the open reward dialog's OK was pressed.
  std::optional<double> offerAskedAt_;
  int offerTries_ = 0;
  PrestigePanel* prestigePanel_ = nullptr;
  BossPanel* bossPanel_ = nullptr;
  BossBrickUI* bossOverlay_ = nullptr;
  BossResultPanel* bossResult_ = nullptr;
  double fightSince_ = 0;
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
