#pragma once

#include <vector>

#include <cstddef>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;

enum class BodyType { Dynamic, Static, Kinematic };

// A physics body for its node. The body exists while the component is enabled
// and its node active: it is made at the node's position on enable and removed
// on disable, keeping its velocity for the next enable. After each physics
// step the node follows a moving body; a node whose own position is changed by
// code is picked up before the next step (or at once by SetPosition).
//
// Colliders on this node and on child nodes without a rigidbody of their own
// become fixtures of this body. One rigidbody per node; a moving rigidbody is
// not meant to sit below another moving one (the nodes follow their bodies one
// by one, not parents first).
class Rigidbody2D : public Component {
 public:
  explicit Rigidbody2D(BodyType type = BodyType::Dynamic) : type_(type) {}
  ~Rigidbody2D() override;

  BodyType Type() const { return type_; }
  void SetType(BodyType type);

  // While frozen the body is static and reads a zero velocity; a velocity set
  // then is dropped, since the body resumes with the one it had at Freeze.
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);

  // The body's position (the node's while there is no body).
  Vec2 Position() const;
  // Moves node and body at once, keeping the velocity.
  void SetPosition(Vec2 position);

  // Nodes carry no rotation, so bodies start with fixed rotation.
  bool FixedRotation() const { return fixedRotation_; }
  void SetFixedRotation(bool fixed);

  // Continuous collision against other moving bodies too (against static
  // ones every dynamic body already has it).
  bool IsBullet() const { return bullet_; }
  void SetBullet(bool bullet);

  // A swept-bounce body is a dynamic body whose one solid circle bounces off
  // static shapes only (it passes through moving bodies): the world moves it
  // by an exact sweep of its own, not by Box2D's solver, which for a fast
  // circle pays a broad-phase update and a time-of-impact search for every
  // shape near its path on every step. The circle's restitution mixes with the
  // shape's by the larger, as Box2D's does; friction plays no part. Its
  // trigger circles (on its node or children) meet static solid shapes only
  // too, tested by the world where the body stands at the start of each
  // sub-step, as Box2D tests a sensor; other shapes stay Box2D fixtures.
  bool IsSweptBounce() const { return sweptBounce_; }
  void SetSweptBounce(bool swept);

  // Freeze makes the body static where it stands; Thaw makes it what it was
  // and gives back the velocity it had. Freezing twice keeps the first velocity.
  void Freeze();
  void Thaw();
  bool IsFrozen() const { return frozen_; }

  bool HasBody() const { return body_ != nullptr; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  PhysicsWorld& World();
  // The body's place and velocity, wherever they are kept (see box2dBehind_);
  // defined in engine/physics/rigidbody_2d_place.h, for the world's loops.
  inline Vec2 BodyPosition() const;
  inline Vec2 BodyVelocity() const;
  // Gives Box2D's body the place and velocity the sweeps left it, before
  // anything but a read goes to Box2D.
  void CatchUpBox2D();

  BodyType type_;
  bool fixedRotation_ = true;
  bool bullet_ = false;
  bool sweptBounce_ = false;
  bool frozen_ = false;
  // The velocity to give the body when it is made or thawed.
  Vec2 velocity_{};

  // World bookkeeping.
  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  std::size_t bodyIndex_ = 0;
  // The node's local position as the world last wrote or read it.
  Vec3 syncedLocal_{};
  bool refreshQueued_ = false;
  bool teleportQueued_ = false;
  bool rebuildQueued_ = false;
  // The circle the world sweeps, its centre in body coordinates and its
  // radius, and where the sweep of the current step leaves the body.
  Collider2D* sweptCircle_ = nullptr;
  std::vector<Collider2D*> sweptTriggers_;
  Vec2 sweptTo_{};
  Vec2 sweptVelocity_{};
  // A swept body with no fixture meets nothing in Box2D, so nothing there
  // needs its place each step: its Box2D body sleeps where it was last put,
  // and sweptTo_ and sweptVelocity_ are the body's own until CatchUpBox2D.
  // While it is set the body is dynamic and carries no fixture: everything
  // that changes either catches up first, so the world's loops need not
  // read Box2D's body to know.
  bool box2dBehind_ = false;
};

}  // namespace engine
