/*
 * Translates the engine's body type for Box2D; a value outside the named ones comes out as
 * dynamic.
 */
#pragma once

#include <box2d/box2d.h>

#include "engine/physics/rigidbody_2d.h"

namespace engine {

// Our body types as Box2D's.
inline b2BodyType ToBox2D(BodyType type) {
  switch (type) {
    case BodyType::Static:
      return b2_staticBody;
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

}  // namespace engine
