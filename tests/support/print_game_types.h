#pragma once

#include <ostream>

#include "game/state/game_types.h"

namespace pellmire {

// Parameterised tests over the game's enumerations print the value's name
// ("BASIC"), not its bytes.
inline void PrintTo(BallType kind, std::ostream* os) {
  *os << Name(kind);
}

}  // namespace pellmire
