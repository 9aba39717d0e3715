#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

// A fixed shape as a moving circle meets it: an axis-aligned box whose edges
// are rounded by `radius` (Box2D's polygon skin), or a circle of `radius`.
struct SweepObstacle {
  enum class Kind { Box, Circle };
  Kind kind = Kind::Box;
  Vec2 center{};
  Vec2 halfExtents{};  // the box's, without its rounding
  float radius = 0.0f;
};

struct SweepTouch {
  float fraction = 0.0f;  // of the move, 0 .. 1
  Vec2 normal{};          // unit, out of the obstacle
};

// The first touch of a circle of radius r whose centre moves from p by d.
// A circle that already overlaps the obstacle touches at once when it moves
// further in (the normal then points the shortest way out) and not at all when
// it moves out: a bounce leaves the circle on the surface, moving away.
std::optional<SweepTouch> FirstTouch(const SweepObstacle& obstacle, Vec2 p, Vec2 d, float r);

// Whether a circle of radius r at p overlaps the obstacle.
bool Overlaps(const SweepObstacle& obstacle, Vec2 p, float r);

// The velocity after a bounce off a surface with the given unit normal:
// the part along the normal is reversed and scaled by the restitution, the
// part along the surface kept (no friction).
inline Vec2 Bounce(Vec2 velocity, Vec2 normal, float restitution) {
  const float along = velocity.x * normal.x + velocity.y * normal.y;
  if (along >= 0.0f) return velocity;
  return velocity - normal * ((1.0f + restitution) * along);
}

}  // namespace engine
