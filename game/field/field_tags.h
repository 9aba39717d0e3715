#pragma once

#include <string_view>

#include "game/state/game_types.h"

namespace pellmire {

// Tags tell the field's objects apart in contacts.
inline constexpr std::string_view kTagWall = "Wall";
inline constexpr std::string_view kTagScatterExtra = "SCATTEREXTRA";
inline constexpr std::string_view kTagSnow = "SNOW";
inline constexpr std::string_view kTagPlasmaRange = "PLASMARANGE";
inline constexpr std::string_view kTagCannon = "CANNON";
inline constexpr std::string_view kTagBrick = "Brick";

// Physics layers.
inline constexpr std::string_view kLayerBall = "Ball";
inline constexpr std::string_view kLayerCannon = "CANNON";
inline constexpr std::string_view kLayerBrick = "Brick";
inline constexpr std::string_view kLayerWall = "Wall";
inline constexpr std::string_view kLayerSplash = "Splash";
inline constexpr std::string_view kLayerFreezesTarget = "FreezesTarget";

// A main ball's tag is its kind's name: "BASIC" ... "POISON"; other kinds have none.
std::string_view GetBallTagText(BallType kind);
// The kind whose main balls carry this tag; None for any other tag.
BallType BallTypeOfTag(std::string_view tag);

}  // namespace pellmire
