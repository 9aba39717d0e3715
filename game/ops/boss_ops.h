#pragma once

#include "game/ops/op_result.h"
#include "game/state/boss_data.h"

namespace pellmire::ops {

// The fight of the current boss level for its price in black bricks.
// Refused while a fight runs or its result is still open (`resultShown`: a
// fight bought then would be covered by the level's bricks when the result
// closes), and when the black bricks are short.
OpResult BuyFight(bool resultShown);

// One skill of the boss being fought turned off for its price (gold, black
// bricks or money, by the skill). Refused without a tip when there is no
// fight, the boss has no such skill still on, or the skill cannot be turned
// off; with the currency's tip when it is short.
OpResult DisableBossSkill(BossSkillType type);

// Gives up the running fight: no result screen, the price is not refunded
// and the boss level stays. Refused without a tip when no fight runs.
OpResult LeaveFight();

// The fight's result screen was closed: the level's bricks come back.
void CloseFightResult();

}  // namespace pellmire::ops
