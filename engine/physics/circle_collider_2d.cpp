/*
 * Supplies the circle for the collider base class. Building and reshaping both go through
 * FillShape, so a fixture changed in place matches a newly built one.
 */
#include "engine/physics/circle_collider_2d.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/physics/physics_world.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  ShapeChanged();
}

float CircleCollider2D::WorldRadius(Vec3 scale) const {
  // Signs are dropped, so mirrored nodes work: radius 0.5 at scale (2, -3) gives 1.5.
  const float worldRadius = std::abs(radius_) * std::max(std::abs(scale.x), std::abs(scale.y));
  // A splash grows from scale 0: keep the shape valid until it has a size.
  return std::max(worldRadius, PhysicsWorld::kMinShapeExtent);
}

void CircleCollider2D::FillShape(b2CircleShape& shape, Vec2 center, Vec3 scale) const {
  shape.m_p.Set(center.x, center.y);
  shape.m_radius = WorldRadius(scale);
}

b2Fixture* CircleCollider2D::BuildFixture(b2Body& body, const b2FixtureDef& def, Vec2 center,
                                          Vec3 scale) const {
  b2CircleShape shape;
  FillShape(shape, center, scale);
  b2FixtureDef withShape = def;
  // Box2D clones the shape in CreateFixture, so a local one is enough.
  withShape.shape = &shape;
  return body.CreateFixture(&withShape);
}

void CircleCollider2D::ReshapeFixture(b2Fixture& fixture, Vec2 center, Vec3 scale) const {
  // The cast relies on the fixture having come from BuildFixture above.
  FillShape(*static_cast<b2CircleShape*>(fixture.GetShape()), center, scale);
}

}  // namespace engine
