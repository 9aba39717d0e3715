#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/core/math.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/static_shape_grid.h"

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

class Collider2D;
class Context;
class ContactBuffer;
class Node;
class Rigidbody2D;

// The Box2D world of a context, without gravity and without sleeping bodies.
// Each fixed step of 0.02 s:
//
//  1. picks up nodes changed by code (own position, scale, layer),
//  2. steps Box2D, split into equal sub-steps when a body is fast enough to
//     hit Box2D's cap of 2 units per step (so no speed is ever clipped); in
//     each, the swept-bounce bodies (see Rigidbody2D) move by their own sweep,
//     which has no such cap,
//  3. moves the nodes of moving bodies to their bodies,
//  4. dispatches the begin-touch contacts of the step: once per pair of nodes
//     and kind (solid or trigger), to every enabled component of both nodes,
//     as OnCollisionEnter2D(other) or OnTriggerEnter2D(other).
//
// A touch begins once: a collider resized or moved keeps its fixture and its
// contacts (the shape is changed in place), so only a pair that was apart, or
// whose collider was disabled or destroyed meanwhile, begins again.
//
// Bodies and fixtures are made and removed outside the Box2D step. Requests
// made while contacts are dispatched wait until the dispatch ends. A node that
// an earlier callback destroyed or deactivated gets no later callback, and a
// pair whose either side has gone is dropped.
class PhysicsWorld final : public Service {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;
  // Box2D 2.4 applies restitution only to approach speeds above each fixture's
  // threshold (1 unit/s by default), which would let a ball of speed 1, or a
  // faster one meeting a wall at a flat angle, slide along the wall. Every
  // fixture gets 0, so every approaching contact bounces.
  static constexpr float kRestitutionThreshold = 0.0f;
  // Box2D clamps a body's travel to b2_maxTranslation (2 units) per step by
  // cutting its velocity; sub-steps keep every body below this.
  static constexpr float kMaxTravelPerSubStep = 1.8f;
  static constexpr int kMaxSubSteps = 8;
  // Bounces a swept circle makes in one sub-step at most; squeezed between two
  // shapes it stops at the last one for the rest of the sub-step.
  static constexpr int kMaxSweepBounces = 8;
  // Box2D's time of impact leaves a circle this deep in a shape's skin (three
  // linear slops), and a neighbouring shape the circle reaches there is
  // touched too: a hit on the seam of two bricks hurts both. A swept circle
  // touches what it would reach at that depth, for the same game.
  static constexpr float kSweepContactDepth = 0.015f;
  // The smallest half-extent of a shape (Box2D's linear slop).
  static constexpr float kMinShapeExtent = 0.005f;

  // Made by the context on first use (ctx.GetService<PhysicsWorld>()).
  explicit PhysicsWorld(Context& ctx);
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld() override;

  void FixedStep(double dt) override;

  // Layers (see PhysicsLayers). Changing the matrix refilters every fixture.
  int LayerIndex(std::string_view name) { return layers_.LayerIndex(name); }
  int FindLayer(std::string_view name) const { return layers_.FindLayer(name); }
  const std::string& LayerName(int layer) const { return layers_.LayerName(layer); }
  void SetLayerCollision(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const { return layers_.Collide(a, b); }

  // Brings the bodies and shapes of node and everything below it to their
  // nodes' current world positions and scales. Needed after moving or scaling
  // a parent; a node's own position, scale and layer are picked up by the next
  // step without it.
  void SyncTransform(Node& node);

  // Contact pairs dispatched since the world was made.
  std::uint64_t ContactsDispatched() const { return contactsDispatched_; }
  int BodyCount() const;
  // Sub-steps the last fixed step used.
  int LastSubSteps() const { return lastSubSteps_; }
  bool IsDispatching() const { return dispatching_; }
  // Runs a change now, or, asked for by a contact callback, right after the
  // dispatch ends (in the same fixed step, after the queued body changes), in
  // the order asked. For game rules that change many bodies at once.
  void AfterDispatch(std::function<void()> change);

 private:
  friend class Rigidbody2D;
  friend class Collider2D;

  // Requests from the components; applied now, or after the dispatch.
  void Register(Rigidbody2D& body);
  void Register(Collider2D& collider);
  void Refresh(Rigidbody2D& body);
  void Refresh(Collider2D& collider);
  void Forget(Rigidbody2D& body);
  void Forget(Collider2D& collider);
  // A body whose swept-bounce mode changed is made anew.
  void Rebuild(Rigidbody2D& body);
  // A static shape appeared, moved or changed size: the sweeps' grid is filed
  // anew before the next sweep. (One that goes away needs nothing.)
  void StaticShapesChanged() { staticShapesDirty_ = true; }

  void ApplyRefresh(Rigidbody2D& body);
  void ApplyRefresh(Collider2D& collider);
  void CreateBody(Rigidbody2D& body);
  void DestroyBody(Rigidbody2D& body);
  void AttachColliders(Node& node, Rigidbody2D& body);
  void BuildCollider(Collider2D& collider, Rigidbody2D* target);
  // BuildCollider makes the shape one of these two ways, then notes what it
  // was built from.
  void BuildFixture(Collider2D& collider, b2Body& body, Rigidbody2D* target, Vec2 center,
                    Vec3 scale);
  void AttachSwept(Collider2D& collider, Rigidbody2D& target, Vec2 center, Vec3 scale);
  void ResizeSwept(Collider2D& collider, Vec2 center, Vec3 scale);
  void RemoveFixture(Collider2D& collider);
  void SyncCollider(Collider2D& collider);
  void Reshape(Collider2D& collider, Vec2 center, Vec3 scale);
  void SetMaterial(Collider2D& collider);
  void Refilter(Collider2D& collider);
  void Teleport(Rigidbody2D& body);
  void SyncSubtree(Node& node);
  Rigidbody2D* AttachTarget(const Node& node);

  // The parts of a fixed step.
  int PickUpChanges(double dt);
  void SweepBodies(float seconds);
  void RefileStaticShapes();
  // True when Box2D's body has to be placed where the sweep left it (it
  // carries fixtures); PlaceSweptBodies does that after Box2D's step.
  bool SweepBody(Rigidbody2D& body, float seconds);
  void TestSweptTrigger(Collider2D& trigger, Vec2 bodyAt);
  // The collider of a filed static shape if it is still that shape and the
  // given layer bits meet it; null otherwise.
  const Collider2D* MetShape(const StaticShapeGrid::Entry& entry, std::uint16_t category,
                             std::uint16_t mask) const;
  void PlaceSweptBodies();
  void FollowBodies();
  void Dispatch();
  bool Deliver(std::uint32_t selfId, std::uint32_t otherId, bool trigger);
  void FlushQueued();

  // Collider ids: slot + 1 in the low bits, generation above.
  Collider2D* ColliderOf(std::uint32_t id) const;
  bool IsLive(std::uint32_t id) const;
  std::uint32_t AllocateId(Collider2D& collider);
  void ReleaseId(std::uint32_t id);

  Context* ctx_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactBuffer> contacts_;
  PhysicsLayers layers_;

  std::vector<Collider2D*> colliderSlots_;
  std::vector<std::uint32_t> slotGenerations_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<Rigidbody2D*> rigidbodies_;  // every rigidbody enabled once and not yet gone

  std::vector<Rigidbody2D*> queuedBodies_;
  std::vector<Collider2D*> queuedColliders_;
  std::vector<std::function<void()>> afterDispatch_;

  // Reused every step.
  struct PairKey {
    const Node* low;
    const Node* high;
    bool trigger;
    std::uint32_t order;
  };
  std::vector<PairKey> pairKeys_;
  std::vector<std::uint8_t> duplicate_;
  std::vector<Collider2D*> rehome_;
  std::vector<Rigidbody2D*> sweptNow_;
  std::vector<Collider2D::Touch> touchScratch_;
  std::vector<const StaticShapeGrid::Entry*> sweepCandidates_;
  StaticShapeGrid staticShapes_;
  bool staticShapesDirty_ = true;

  bool dispatching_ = false;
  int lastSubSteps_ = 0;
  std::uint64_t contactsDispatched_ = 0;
};

}  // namespace engine
