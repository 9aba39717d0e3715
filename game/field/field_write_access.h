#pragma once

#include "game/field/game_play_manager.h"

namespace pellmire {

// The play field, writable. Only game/ includes this header (the layer check
// refuses it elsewhere): panels, the shell and the app read through
// GamePlayManager::Instance() and change the field through the operations.
inline GamePlayManager& MutableField() {
  return Singleton<GamePlayManager>::Instance();
}

}  // namespace pellmire
