#pragma once

#include "engine/core/scene.h"

namespace pellmire {

inline constexpr const char* kGameSceneName = "Game";

// Builds the game scene: the services and panels, and the hooks between them.
void AssembleGameScene(engine::Scene& scene);

}  // namespace pellmire
