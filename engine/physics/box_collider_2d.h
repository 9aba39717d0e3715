#pragma once

#include "engine/physics/collider_2d.h"

class b2PolygonShape;

namespace engine {

// An axis-aligned box; its world size is the size times the node's world scale.
class BoxCollider2D : public Collider2D {
 public:
  explicit BoxCollider2D(Vec2 size = {1, 1}, Vec2 offset = {}) : Collider2D(offset), size_(size) {}

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);

 private:
  b2Fixture* BuildFixture(b2Body& body, const b2FixtureDef& def, Vec2 center,
                          Vec3 scale) const override;
  void ReshapeFixture(b2Fixture& fixture, Vec2 center, Vec3 scale) const override;
  void FillShape(b2PolygonShape& shape, Vec2 center, Vec3 scale) const;

  Vec2 size_;
};

}  // namespace engine
