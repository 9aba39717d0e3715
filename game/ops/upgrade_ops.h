#pragma once

#include "game/ops/op_result.h"
#include "game/state/big_number.h"
#include "game/state/game_types.h"

namespace pellmire {
class DataManager;
class TempBallData;
}  // namespace pellmire

namespace pellmire::ops {

// Where one upgrade row stands: at its top, or the price of its next level.
// The tap damage and the lasers have no top.
struct UpgradeQuote {
  bool atMax = false;
  BigNumber cost;
};

// `kind` is the ball the row upgrades; the tap and laser rows need none.
// A row of a ball kind without its record quotes the top (nothing to buy).
UpgradeQuote QuoteUpgrade(const DataManager& store, const TempBallData* kind, UpgradeBtnType row);

// One level of that row for its price in money: refused at the top or when
// the money is short.
OpResult BuyUpgrade(const TempBallData* kind, UpgradeBtnType row);

}  // namespace pellmire::ops
