#pragma once

#include "engine/core/scene.h"

namespace pellmire {

class DataManager;
class GamePlayManager;
class SDKManagerV2;
struct GamePanels;

// Makes the first run's guide with its pointer and fills the hooks that show
// and hide its steps (the store's level changes, the main panel's start and
// buttons, a tapped brick); gives the settings panel its support video; and
// binds the refreshes of a language switch.
void AssembleSettingsAndGuide(engine::Scene& scene, const GamePanels& panels, DataManager& store,
                              GamePlayManager& field, SDKManagerV2& ads);

}  // namespace pellmire
