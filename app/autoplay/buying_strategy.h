#pragma once

#include <nlohmann/json.hpp>

#include <optional>

#include "game/state/big_number.h"

namespace pellmire {

struct AutoplayPanels;

// The autoplayer's money: early on it taps a brick for the first money; then
// it buys the cheapest thing it can afford, a ball from the main panel's shop
// or an upgrade from the upgrades panel (opened and closed through the main
// panel's buttons). With the field full it removes a ball of its most common
// kind to buy a kind it has none of yet.
//
// It reads the rows the panels show (a shop row's kind, price and balls, an
// upgrade row's kind, price and whether it is at its top) and, through the
// store's named reads, what the main panel shows only as text: the money,
// the level, the balls on the field against the field's room, and the
// balls of an upgrade row's kind. Taps go to the brick the field finds nearest its centre,
// through the brick's tap, once the field is laid out.
class BuyingStrategy {
 public:
  // Taps stop once the balls earn the money: past this level with this many balls.
  static constexpr int kTapUntilLevel = 10;
  static constexpr int kTapUntilBalls = 6;

  int taps = 0;
  int ballsBought = 0;
  int ballsRemoved = 0;  // to make room for a kind not yet on the field
  int upgradesBought = 0;
  int panelOpens = 0;

  explicit BuyingStrategy(AutoplayPanels& panels) : panels_(panels) {}

  // Taps a brick while the balls are few.
  void TapWhileEarly();
  // Buys the cheapest ball or upgrade in reach; true when it bought one.
  bool Buy();
  void AddReport(nlohmann::json& report) const;

 private:
  void Tap();
  // With the field full, a ball of the most common kind makes way for a kind
  // the field has none of.
  bool MakeRoomForANewKind();

  AutoplayPanels& panels_;
  // The cheapest upgrade price seen when the upgrades panel was last open.
  std::optional<BigNumber> cheapestUpgrade_;
};

}  // namespace pellmire
