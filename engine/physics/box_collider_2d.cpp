#include "engine/physics/box_collider_2d.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/physics/physics_world.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
  if (size == size_) return;
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::FillShape(b2PolygonShape& shape, Vec2 center, Vec3 scale) const {
  // A box of no area has no centroid: Box2D would divide by zero computing its
  // mass, so a collapsed box keeps the smallest extent instead.
  const float halfWidth =
      std::max(std::abs(size_.x * scale.x) * 0.5f, PhysicsWorld::kMinShapeExtent);
  const float halfHeight =
      std::max(std::abs(size_.y * scale.y) * 0.5f, PhysicsWorld::kMinShapeExtent);
  // Always four vertices, so the same shape can be set again in place.
  shape.SetAsBox(halfWidth, halfHeight, b2Vec2(center.x, center.y), 0.0f);
}

b2Fixture* BoxCollider2D::BuildFixture(b2Body& body, const b2FixtureDef& def, Vec2 center,
                                       Vec3 scale) const {
  b2PolygonShape shape;
  FillShape(shape, center, scale);
  b2FixtureDef withShape = def;
  withShape.shape = &shape;
  return body.CreateFixture(&withShape);
}

void BoxCollider2D::ReshapeFixture(b2Fixture& fixture, Vec2 center, Vec3 scale) const {
  FillShape(*static_cast<b2PolygonShape*>(fixture.GetShape()), center, scale);
}

}  // namespace engine
