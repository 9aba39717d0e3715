#pragma once

#include "game/field/game_manager.h"

namespace pellmire {

// What counts as being away in this build. A phone app loses focus when it
// leaves the screen. A desktop window plays on whether it has focus or not,
// and minimised or hidden it still runs its clock and rules (it only stops
// drawing), so there only the time between a quit and the next start is
// away.
#if defined(__ANDROID__)
inline constexpr GameManager::AwayRule kThisBuildAwayRule = GameManager::AwayRule::FocusOrPause;
#else
inline constexpr GameManager::AwayRule kThisBuildAwayRule = GameManager::AwayRule::QuitOnly;
#endif

}  // namespace pellmire
