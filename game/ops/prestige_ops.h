#pragma once

#include "game/ops/op_result.h"
#include "game/state/game_types.h"

namespace pellmire {
class GameManager;
}  // namespace pellmire

namespace pellmire::ops {

// A claim: the gold of the run becomes spendable and the run starts over,
// with the benefit the player chose (a plain claim is PrestigeAdType::None).
// Refused during a boss level (the new level would lay out beside the fight)
// and without gold to claim. The store's reset, the field's new level and the
// balls a claim keeps (one of the random kind with KeepABall, two of each
// kind whose skill keeps them) are saved as one whole.
OpResult ClaimPrestige(GameManager& game, PrestigeAdType benefit);

// One level of that prestige upgrade for its price in spendable gold:
// refused, without a tip, at the top, and when the gold is short.
OpResult BuyPrestige(PrestigeType row);

}  // namespace pellmire::ops
