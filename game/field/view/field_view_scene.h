#pragma once

#include "engine/core/scene.h"

namespace pellmire {

class GameCamera;

// The reference screen: 1080 x 1920 pixels seen at 100 pixels a world unit.
inline constexpr float kReferenceHalfHeight = 9.6f;
inline constexpr float kReferenceRate = 1920.0f / 1080.0f;
// The field's margin inside the screen when the height is what binds, in
// cell heights.
inline constexpr float kFieldMarginCells = 1.0f;

// The game camera's scene values, so that the default field fits any screen
// with a margin: portrait screens show the reference height, or on taller
// screens the reference width; landscape screens show the field's height
// with its margin on the wide ones, up to the reference height on the
// narrow ones. The orientation follows the screen's shape.
void ConfigureGameCamera(GameCamera& camera);

// The view side of the field in the scene: the game camera, fitted to the
// screen, and the pointer that brings presses to the bricks.
void BuildFieldView(engine::Scene& scene);

}  // namespace pellmire
