#pragma once

#include "game/field/brick.h"
#include "game/field/game_play_manager.h"

namespace testing_support {

// Breaks every standing brick of the level with taps' worth of damage, as
// balls would: the field lays out the next level.
inline void ClearLevel(pellmire::GamePlayManager& field) {
  using pellmire::Brick;
  if (field.IsGoldLevel()) {
    field.goldBrick->ReceiveDamage(field.goldBrick->hp, Brick::DamagePayment::BrickPays, nullptr);
    return;
  }
  for (Brick* brick : field.bricksList) {
    if (!brick->IsHide()) brick->ReceiveDamage(brick->hp, Brick::DamagePayment::BrickPays, nullptr);
  }
}

}  // namespace testing_support
