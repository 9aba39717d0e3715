#pragma once

#include "game/ops/op_result.h"
#include "game/state/big_number.h"
#include "game/state/game_types.h"

namespace pellmire {
class DataManager;
}

namespace pellmire::ops {

// What a reward offer gives for a watched video: one skill point; spendable
// gold worth five levels' gold of the current level; or money, the balls'
// total power for a minute per level reached.
struct OfferQuote {
  AdRewardType type = AdRewardType::None;
  int count = 0;    // skill points or gold
  BigNumber money;  // the money offer
};

OfferQuote QuoteOffer(const DataManager& store, const BigNumber& totalPower, AdRewardType type);

// Grants the quoted reward (gold as spendable gold, not the gold of the run).
// Refused without a tip for an offer of nothing.
OpResult TakeOffer(const OfferQuote& quote);

}  // namespace pellmire::ops
