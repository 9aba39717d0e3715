#pragma once

#include "engine/core/math.h"

namespace pellmire::ops {

// The play area placed in the rectangle the main panel lays out (its four
// corners in world space): the first call sets the field up, a later one (a
// resize) keeps the level and the balls and fits them to the new rectangle.
void FitField(engine::Vec3 topLeft, engine::Vec3 topRight, engine::Vec3 bottomLeft,
              engine::Vec3 bottomRight);

}  // namespace pellmire::ops
