#pragma once

#include "engine/core/scene.h"
#include "game/field/reference_screen.h"

namespace pellmire {

class GameCamera;

// The reference screen's half height in world units, and its aspect ratio.
inline constexpr float kReferenceHalfHeight = kReferenceLongSide / 2 / kReferencePixelsPerUnit;
inline constexpr float kReferenceRate = kReferenceLongSide / kReferenceShortSide;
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
