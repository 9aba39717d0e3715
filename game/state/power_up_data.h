#pragma once

#include <string>

#include "game/state/game_types.h"

namespace pellmire {

// One row of the power-up catalogue. Every power-up lasts 30 s before the
// skill and the bought bonus lengthen it.
struct PowerUpData {
  static constexpr int kBaseDuration = 30;

  PowerUpType puType = PowerUpType::CashedUp;
  std::string name;  // text of "puN_<name>"
  std::string des;   // text of "puD_<name>"; for DemonCore a format taking its damage
  int duration = kBaseDuration;
};

}  // namespace pellmire
