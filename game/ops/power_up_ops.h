#pragma once

#include "game/ops/op_result.h"
#include "game/state/game_types.h"

namespace pellmire::ops {

// Starts that power-up for one of the charges: refused without a tip when no
// charge is left or it already ran this run. The demon core strikes with
// `demonCoreDamage`, the damage its row told the player (doubled by the
// bought bonus); other kinds ignore it.
OpResult UsePowerUp(PowerUpType type, int demonCoreDamage);

// The two bonuses a watched video buys for the run.
enum class PowerUpBonus { AddedDuration, DemonCoreX2 };

// Turns that bonus on, saved at once; refused without a tip when it is on
// already.
OpResult TakePowerUpBonus(PowerUpBonus bonus);

}  // namespace pellmire::ops
