#pragma once

#include <vector>

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// The base of the shapes. A collider becomes a fixture of the nearest
// rigidbody on its node or above it; without one it gets a static body of its
// own at its node. Shapes follow the node's world scale. The ball material is
// restitution 1 and friction 0; Box2D mixes restitution by the larger and
// friction by the geometric mean, so a ball's material wins against anything.
//
// A collider keeps its fixture, and so its contacts, through every change of
// size, scale, offset, position and material: the shape is changed in place.
// Only a change of trigger flag or of the body it rides on makes a new fixture
// (a new touch of the new kind, or of the new body).
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);

  // A trigger reports OnTriggerEnter2D and is passed through.
  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool isTrigger);

  float Restitution() const { return restitution_; }
  void SetRestitution(float restitution);
  float Friction() const { return friction_; }
  void SetFriction(float friction);
  float Density() const { return density_; }
  void SetDensity(float density);

  // The rigidbody this collider is a fixture of, if any.
  Rigidbody2D* AttachedRigidbody() const { return attached_; }
  // In the world: a Box2D fixture, or the circle a swept-bounce body sweeps.
  bool HasFixture() const { return fixture_ != nullptr || swept_; }

 protected:
  Collider2D() = default;
  explicit Collider2D(Vec2 offset) : offset_(offset) {}

  void OnEnable() override;
  void OnDisable() override;

  // The size or offset changed: the shape is changed in place.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;

  // Adds this shape to body with the given material and filter; center is
  // the shape's centre in body coordinates, scale the node's world scale.
  virtual b2Fixture* BuildFixture(b2Body& body, const b2FixtureDef& def, Vec2 center,
                                  Vec3 scale) const = 0;
  // Gives the fixture BuildFixture made the shape it would make now; the
  // number of vertices stays, as Box2D requires of a shape changed in place.
  virtual void ReshapeFixture(b2Fixture& fixture, Vec2 center, Vec3 scale) const = 0;
  // Friction, restitution or density changed: set on the fixture in place.
  void MaterialChanged();

  PhysicsWorld& World();

  Vec2 offset_{};
  bool isTrigger_ = false;
  float restitution_ = 0.0f;
  float friction_ = 0.2f;
  float density_ = 1.0f;

  // World bookkeeping.
  PhysicsWorld* world_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  b2Body* ownBody_ = nullptr;  // the static body of a collider without rigidbody
  Rigidbody2D* attached_ = nullptr;
  std::uint32_t id_ = 0;  // slot and generation, 0 before the first build
  // What the fixture was built from, to notice changes.
  int builtLayer_ = 0;
  Vec3 builtLocal_{};
  Vec3 builtLocalScale_{};
  Vec3 builtScale_{};
  Vec2 builtCenter_{};
  bool shapeDirty_ = false;     // size or offset: reshape in place
  bool materialDirty_ = false;  // friction, restitution, density: set in place
  bool rebuildDirty_ = false;   // trigger flag: a new fixture
  bool refreshQueued_ = false;
  // A circle of a swept-bounce body: the world's, no fixture. Its centre in
  // body coordinates, its radius, and (a trigger) the static shapes it
  // overlapped at the last test, each with the build it met.
  bool swept_ = false;
  Vec2 sweptCenter_{};
  float sweptRadius_ = 0.0f;
  struct Touch {
    std::uint32_t collider;
    std::uint32_t build;
    bool operator==(const Touch&) const = default;
  };
  std::vector<Touch> sweptTouching_;
  // Fixtures built for it so far: a shape built again is a new touch.
  std::uint32_t builds_ = 0;
};

}  // namespace engine
