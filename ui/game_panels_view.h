#pragma once

#include "engine/core/scene.h"
#include "ui/game_panels.h"

namespace pellmire {

// The widgets that draw the game's panels and take the finger's presses:
// one canvas for the main panel over the field and one above it for each
// panel it opens. Every press goes to the panel's own click path; every
// shown value is carried from the panel each frame (PanelViewSync). The
// canvases are one unit a pixel: the panels' layouts are in screen pixels.
void BuildGamePanelsView(engine::Scene& scene, const GamePanels& panels);

}  // namespace pellmire
