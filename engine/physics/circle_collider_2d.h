#pragma once

#include "engine/physics/collider_2d.h"

class b2CircleShape;

namespace engine {

// A circle; its world radius is the radius times the larger of the node's
// world x and y scale.
class CircleCollider2D : public Collider2D {
 public:
  explicit CircleCollider2D(float radius = 0.5f, Vec2 offset = {})
      : Collider2D(offset), radius_(radius) {}

  float Radius() const { return radius_; }
  void SetRadius(float radius);
  // The radius in the world for a node of the given world scale.
  float WorldRadius(Vec3 scale) const;

 private:
  b2Fixture* BuildFixture(b2Body& body, const b2FixtureDef& def, Vec2 center,
                          Vec3 scale) const override;
  void ReshapeFixture(b2Fixture& fixture, Vec2 center, Vec3 scale) const override;
  void FillShape(b2CircleShape& shape, Vec2 center, Vec3 scale) const;

  float radius_;
};

}  // namespace engine
