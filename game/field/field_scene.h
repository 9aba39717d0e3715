#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera_2d.h"

namespace pellmire {

class GamePlayManager;

// Ball radius as a share of a cell's height.
inline constexpr float kBallRadiusCells = 0.22f;
// The cannon ball's trigger reaches a little past its body.
inline constexpr float kCannonTriggerScale = 1.3f;

// Builds the play field's objects in the scene: the field controller with its
// roots, corner markers, walls, gold and boss bricks, the pool, the templates
// of bricks, balls, splashes and bumps, the physics layers with the pairs that
// touch, the four edge lasers with their manager and the click-frenzy area.
GamePlayManager& BuildPlayField(engine::Scene& scene);

// The four corners of the play area before the main panel lays one out: a
// portrait field of 15 x 20 square cells, 10 units wide, centred a little
// below the middle of a 1080 x 1920 reference screen seen at 100 px a unit.
struct FieldCorners {
  engine::Vec3 topLeft;
  engine::Vec3 topRight;
  engine::Vec3 bottomLeft;
  engine::Vec3 bottomRight;
};
FieldCorners DefaultPortraitCorners();

// The reference screen those corners are laid out on: 1080 x 1920 pixels at
// 100 px a unit, centred on the world's origin.
engine::Camera2D ReferenceCamera();

// The brick tints by the last digit of the hit points (`brickColorList`).
const std::array<engine::Color, 10>& DefaultBrickColors();

}  // namespace pellmire
