#pragma once

// Where a body stands and how it moves, read inline in the world's per-ball
// loops: from the sweeps' own record while Box2D's body is behind, from Box2D
// otherwise.
#include <box2d/box2d.h>

#include "engine/physics/rigidbody_2d.h"

namespace engine {

inline Vec2 Rigidbody2D::BodyPosition() const {
  if (box2dBehind_) return sweptTo_;
  const b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}

inline Vec2 Rigidbody2D::BodyVelocity() const {
  if (box2dBehind_) return sweptVelocity_;
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

}  // namespace engine
