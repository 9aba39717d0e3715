/*
 * Records what changed on a collider and leaves the fixture work to PhysicsWorld::Refresh. Setters
 * ignore equal values, then mark the shape, the material or the whole fixture as dirty before
 * asking for a refresh. Until the collider is first enabled it has no world, so changes only wait
 * in the flags.
 */
#include "engine/physics/collider_2d.h"

#include "engine/core/context.h"
#include "engine/physics/physics_world.h"

namespace engine {

Collider2D::~Collider2D() {
  if (world_ != nullptr) world_->Forget(*this);
}

PhysicsWorld& Collider2D::World() {
  // Registering must set world_, since it is dereferenced next.
  if (world_ == nullptr) Ctx().GetService<PhysicsWorld>().Register(*this);
  return *world_;
}

void Collider2D::OnEnable() {
  World().Refresh(*this);
}

void Collider2D::OnDisable() {
  // Uses the pointer, not World(), so disabling does not register a collider the world never knew.
  if (world_ != nullptr) world_->Refresh(*this);
}

void Collider2D::ShapeChanged() {
  shapeDirty_ = true;
  if (world_ != nullptr) world_->Refresh(*this);
}

void Collider2D::MaterialChanged() {
  materialDirty_ = true;
  if (world_ != nullptr) world_->Refresh(*this);
}

void Collider2D::SetOffset(Vec2 offset) {
  if (offset == offset_) return;
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::SetTrigger(bool isTrigger) {
  if (isTrigger == isTrigger_) return;
  isTrigger_ = isTrigger;
  // A solid touch and a trigger touch are different touches: a new fixture.
  rebuildDirty_ = true;
  if (world_ != nullptr) world_->Refresh(*this);
}

void Collider2D::SetRestitution(float restitution) {
  if (restitution == restitution_) return;
  restitution_ = restitution;
  MaterialChanged();
}

void Collider2D::SetFriction(float friction) {
  if (friction == friction_) return;
  friction_ = friction;
  MaterialChanged();
}

void Collider2D::SetDensity(float density) {
  if (density == density_) return;
  density_ = density;
  MaterialChanged();
}

}  // namespace engine
