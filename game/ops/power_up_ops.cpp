/*
 * Starts power-ups and turns on their bonuses for the run. The store says whether a power-up may
 * start and keeps the bonuses, while the field runs the effect.
 */
#include "game/ops/power_up_ops.h"

#include "framework/save_batch.h"
#include "game/field/field_write_access.h"
#include "game/field/game_play_manager.h"
#include "game/state/data_manager.h"
#include "game/state/store_write_access.h"

namespace pellmire::ops {

OpResult UsePowerUp(PowerUpType type, int demonCoreDamage) {
  DataManager& store = MutableStore();
  GamePlayManager& field = MutableField();
  if (!store.CanOfferPowerUp(type)) return OpResult::Refused();
  const SaveBatch batch(store.Prefs());
  field.UsePowerUps(type);
  if (type == PowerUpType::DemonCore) {
    // The bonus is applied here, so the caller passes the plain damage: 40 becomes 80 with the
    // bonus on.
    field.SetDemonCoreDamage(store.PowerUps().DemonCoreX2() ? demonCoreDamage * 2
                                                            : demonCoreDamage);
  }
  return OpResult::Done();
}

OpResult TakePowerUpBonus(PowerUpBonus bonus) {
  DataManager& store = MutableStore();
  switch (bonus) {
    case PowerUpBonus::AddedDuration:
      // Checked before the setter, so a bonus that is already on is not set and saved again.
      if (store.PowerUps().AddedDuration()) return OpResult::Refused();
      store.PowerUpAddDur(true);
      return OpResult::Done();
    case PowerUpBonus::DemonCoreX2:
      if (store.PowerUps().DemonCoreX2()) return OpResult::Refused();
      store.DemonCoreDamagex2(true);
      return OpResult::Done();
  }
  // Reached only by a value outside the two enumerators, as both cases return.
  return OpResult::Refused();
}

}  // namespace pellmire::ops
