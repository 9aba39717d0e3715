#pragma once

#include "game/field/game_manager.h"

namespace pellmire {

// What counts as being away in this build. A phone app loses focus when it
// leaves the screen; a desktop window that loses focus is still seen and
// keeps playing, so there only a minimised or hidden window is away (and
// its return, not a focus change, pays the time).
#if defined(__ANDROID__)
inline constexpr GameManager::AwayRule kThisBuildAwayRule = GameManager::AwayRule::FocusOrPause;
#else
inline constexpr GameManager::AwayRule kThisBuildAwayRule = GameManager::AwayRule::PauseOnly;
#endif

}  // namespace pellmire
