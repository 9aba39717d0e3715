#pragma once

#include "game/state/big_number.h"

namespace pellmire::ops {

// The bonus of a cleared level: `bonusPerLevel` (from the prestige upgrade)
// times the level, paid as earned money. Nothing below a bonus of 1. Returns
// the money paid.
BigNumber PayLevelReward(int bonusPerLevel);

}  // namespace pellmire::ops
