#pragma once

#include <nlohmann/json.hpp>

#include <optional>

#include "game/state/big_number.h"

namespace pellmire {

struct AutoplayPanels;

// The autoplayer's boss fights and skill points, through the boss panel's
// and the fight overlay's buttons. Skill points go down the chains, one tree
// after the other. A fight is bought when the black bricks pay for it and
// the field is strong enough: the balls' total final power, at one hit a
// second each, would take the boss's full hit points in kFightWinSeconds
// (shields, half damage and heals aside, which the time limits of 300 s and
// more leave room for). A fight still on after kFightGiveUpSeconds is left
// (a boss without a time limit that heals faster than it is hurt would
// never end). During a fight it buys the overlay's disable offers it can pay
// for.
//
// A fight lost (or left) teaches it that the estimate was too kind: the
// same boss is not fought again until the balls' power is the power the lost
// fight was bought with, times kPowerGrowthAfterLoss over the share of the
// boss's hit points the fight took (the overlay's bar at its end), at most
// kMaxPowerGrowthAfterLoss times. The damage a fight deals grows with the
// power, so power / share is what would just have won it; the quarter on
// top is for the shields and heals, whose timing varies from fight to fight,
// and a fight lost by a hair still waits for a quarter more. The cap keeps a
// fight that barely moved the bar (a heal outpacing the balls) from waiting
// for ever.
//
// It reads the boss panel (its skill rows, the fights bought), the overlay's
// disable offers, their prices and its hit-point bar, the result panel, and
// whether the main panel shows the boss and fight-exit buttons; through the
// store's named reads (cmake/CheckAutoplayReads.cmake holds it), what the
// panels show only as text: the skills owned and their prices, the skill
// points, the black bricks, the spendable gold, the money, the boss level
// and a fight's price; from the field, whether a fight may start, the
// balls' total power and the next fight's hit points.
class BossStrategy {
 public:
  static constexpr double kFightWinSeconds = 120;
  static constexpr double kFightGiveUpSeconds = 600;
  static constexpr double kPowerGrowthAfterLoss = 1.25;
  static constexpr double kMaxPowerGrowthAfterLoss = 4;

  int skillsLearned = 0;
  int bossFightsBought = 0;
  int bossFightsWon = 0;
  int bossFightsLost = 0;
  int bossFightsLeft = 0;
  int bossSkillsDisabled = 0;  // offers bought during fights

  explicit BossStrategy(AutoplayPanels& panels) : panels_(panels) {}

  // A fight's result covers the screen and is closed before anything else.
  bool ResultShown() const;
  // Closes a fight's result, buys the disable offers it can pay for during a
  // fight and leaves one that lasts too long, and buys a fight when it is
  // worth it. True while a fight or its result is on.
  bool Fight(double now);
  // Learns the next skill down the chains while the points cover it.
  void SpendSkillPoints();
  void AddReport(nlohmann::json& report) const;

 private:
  bool FightIsWorthIt() const;
  // The fight on was lost or left: the same boss waits for more power.
  void LearnFromLoss();

  // A boss that beat the balls, and the power that may fight it again.
  struct LostFight {
    int bossLevel = 0;
    BigNumber powerNeeded;
  };

  AutoplayPanels& panels_;
  double fightSince_ = 0;
  int fightLevel_ = 0;     // the boss level of the fight last bought
  BigNumber fightPower_;   // the balls' power when it was bought
  float hpLeftShare_ = 1;  // the overlay's bar when last seen during the fight
  std::optional<LostFight> lost_;
};

}  // namespace pellmire
