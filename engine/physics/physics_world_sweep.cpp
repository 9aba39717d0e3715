// Swept bodies: the world moves their circles by an exact sweep against the
// grid of static shapes, and tests their trigger circles there.
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <optional>

#include <box2d/box2d.h>

#include "engine/physics/circle_sweep.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_buffer.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/rigidbody_2d_place.h"

namespace engine {

namespace {

// Boxes are never turned (nodes carry no rotation), so a polygon is its
// bounds, rounded by its skin.
bool ObstacleOf(const b2Fixture& fixture, SweepObstacle& obstacle) {
  const b2Transform& xf = fixture.GetBody()->GetTransform();
  const b2Shape& shape = *fixture.GetShape();
  if (shape.GetType() == b2Shape::e_circle) {
    const auto& circle = static_cast<const b2CircleShape&>(shape);
    const b2Vec2 c = b2Mul(xf, circle.m_p);
    obstacle = {SweepObstacle::Kind::Circle, {c.x, c.y}, {}, circle.m_radius};
    return true;
  }
  if (shape.GetType() != b2Shape::e_polygon) return false;
  const auto& polygon = static_cast<const b2PolygonShape&>(shape);
  b2Vec2 lower = b2Mul(xf, polygon.m_vertices[0]);
  b2Vec2 upper = lower;
  for (int i = 1; i < polygon.m_count; ++i) {
    const b2Vec2 v = b2Mul(xf, polygon.m_vertices[i]);
    lower = b2Min(lower, v);
    upper = b2Max(upper, v);
  }
  obstacle = {SweepObstacle::Kind::Box,
              {(lower.x + upper.x) * 0.5f, (lower.y + upper.y) * 0.5f},
              {(upper.x - lower.x) * 0.5f, (upper.y - lower.y) * 0.5f},
              polygon.m_radius};
  return true;
}

}  // namespace

void PhysicsWorld::RefileStaticShapes() {
  staticShapes_.Clear();
  for (Collider2D* collider : colliderSlots_) {
    if (collider == nullptr || collider->fixture_ == nullptr || collider->isTrigger_) continue;
    b2Fixture* fixture = collider->fixture_;
    if (fixture->GetBody()->GetType() != b2_staticBody) continue;
    StaticShapeGrid::Entry entry;
    if (!ObstacleOf(*fixture, entry.obstacle)) continue;
    entry.fixture = fixture;
    entry.colliderId = collider->id_;
    staticShapes_.Add(entry);
  }
  staticShapes_.Build();
  staticShapesDirty_ = false;
}

void PhysicsWorld::SweepBodies(float seconds) {
  for (Rigidbody2D* body : rigidbodies_) {
    if (body->body_ == nullptr) continue;
    // One behind in Box2D is dynamic (see Rigidbody2D::box2dBehind_).
    if (!body->box2dBehind_ && body->body_->GetType() != b2_dynamicBody) continue;
    if (body->sweptCircle_ == nullptr && body->sweptTriggers_.empty()) continue;
    if (staticShapesDirty_) RefileStaticShapes();
    const Vec2 at = body->BodyPosition();
    for (Collider2D* trigger : body->sweptTriggers_)
      TestSweptTrigger(*trigger, at);
    if (body->sweptCircle_ == nullptr) {
      // A still trigger-only body (a splash) has nothing for Box2D to do.
      if (body->body_->GetFixtureList() == nullptr &&
          body->body_->GetLinearVelocity().LengthSquared() == 0.0f) {
        body->body_->SetAwake(false);
      }
      continue;
    }
    if (SweepBody(*body, seconds)) sweptNow_.push_back(body);
  }
}

const Collider2D* PhysicsWorld::MetShape(const StaticShapeGrid::Entry& entry,
                                         std::uint16_t category, std::uint16_t mask) const {
  // Gone since the grid was filed, or filtered out by the layers now. A
  // shape moved onto a moving body may get its new fixture where Box2D freed
  // the old one: its body tells it apart.
  const Collider2D* owner = ColliderOf(entry.colliderId);
  if (owner == nullptr || owner->fixture_ != entry.fixture) return nullptr;
  if (entry.fixture->GetBody()->GetType() != b2_staticBody) return nullptr;
  const b2Filter& filter = entry.fixture->GetFilterData();
  if ((filter.maskBits & category) == 0 || (filter.categoryBits & mask) == 0) return nullptr;
  return owner;
}

void PhysicsWorld::TestSweptTrigger(Collider2D& trigger, Vec2 bodyAt) {
  const Vec2 center = bodyAt + trigger.sweptCenter_;
  const float r = trigger.sweptRadius_;
  const int layer = PhysicsLayers::Clamp(trigger.builtLayer_);
  const std::uint16_t category = layers_.CategoryBits(layer);
  const std::uint16_t mask = layers_.MaskBits(layer);
  touchScratch_.clear();
  staticShapes_.Query(center - Vec2{r, r}, center + Vec2{r, r},
                      [&](const StaticShapeGrid::Entry& entry) {
                        const Collider2D* owner = MetShape(entry, category, mask);
                        if (owner == nullptr || !Overlaps(entry.obstacle, center, r)) return;
                        touchScratch_.push_back({entry.colliderId, owner->builds_});
                      });
  // A touch begins where the trigger did not overlap that build of the shape
  // at the last test; the shape first, as a sensor's contact with it would be.
  for (const Collider2D::Touch& touch : touchScratch_) {
    if (std::find(trigger.sweptTouching_.begin(), trigger.sweptTouching_.end(), touch) ==
        trigger.sweptTouching_.end()) {
      contacts_->Add({touch.collider, trigger.id_, true});
    }
  }
  trigger.sweptTouching_.swap(touchScratch_);
}

bool PhysicsWorld::SweepBody(Rigidbody2D& body, float seconds) {
  b2Body& b2 = *body.body_;
  const Collider2D& circle = *body.sweptCircle_;
  const float r = circle.sweptRadius_;
  const int layer = PhysicsLayers::Clamp(circle.builtLayer_);
  const std::uint16_t category = layers_.CategoryBits(layer);
  const std::uint16_t mask = layers_.MaskBits(layer);
  Vec2 center = body.BodyPosition() + circle.sweptCenter_;
  Vec2 v = body.BodyVelocity();
  float left = seconds;
  for (int bounce = 0; bounce <= kMaxSweepBounces && left > 0.0f; ++bounce) {
    const Vec2 d = v * left;
    // Every shape the circle could reach on this leg, skins included.
    const Vec2 reach{r, r};
    const Vec2 lower{std::min(center.x, center.x + d.x), std::min(center.y, center.y + d.y)};
    const Vec2 upper{std::max(center.x, center.x + d.x), std::max(center.y, center.y + d.y)};
    std::optional<SweepTouch> first;
    const StaticShapeGrid::Entry* touched = nullptr;
    sweepCandidates_.clear();
    staticShapes_.Query(lower - reach, upper + reach, [&](const StaticShapeGrid::Entry& entry) {
      if (MetShape(entry, category, mask) == nullptr) return;
      sweepCandidates_.push_back(&entry);
      const std::optional<SweepTouch> touch = FirstTouch(entry.obstacle, center, d, r);
      if (touch && (!first || touch->fraction < first->fraction)) {
        first = touch;
        touched = &entry;
      }
    });
    if (!first) {
      center += d;
      break;
    }
    center += d * first->fraction;
    left -= left * first->fraction;
    if (bounce == kMaxSweepBounces) break;  // squeezed: the rest of the sub-step is spent
    v = Bounce(v, first->normal, std::max(circle.restitution_, touched->fixture->GetRestitution()));
    // The shape first, as Box2D orders a box or an older circle against a
    // ball: its side hears of the touch before the ball's.
    contacts_->Add({touched->colliderId, circle.id_, false});
    const Vec2 deepest = center - first->normal * kSweepContactDepth;
    for (const StaticShapeGrid::Entry* other : sweepCandidates_) {
      if (other != touched && Overlaps(other->obstacle, deepest, r)) {
        contacts_->Add({other->colliderId, circle.id_, false});
      }
    }
  }
  body.sweptTo_ = center - circle.sweptCenter_;
  body.sweptVelocity_ = v;
  if (body.box2dBehind_ || b2.GetFixtureList() == nullptr) {
    // With no fixture of its own it meets nothing in Box2D: its Box2D body
    // sleeps through the steps (an island of one body less for every ball)
    // and is told its place only when something asks Box2D for more than a
    // read (CatchUpBox2D).
    if (!body.box2dBehind_) b2.SetAwake(false);
    body.box2dBehind_ = true;
    return false;
  }
  // Box2D keeps it where it is for its step; PlaceSweptBodies puts it where
  // the sweep left it, with its velocity.
  body.box2dBehind_ = false;
  b2.SetLinearVelocity(b2Vec2_zero);
  return true;
}

void PhysicsWorld::PlaceSweptBodies() {
  for (Rigidbody2D* body : sweptNow_) {
    b2Body& b2 = *body->body_;
    b2.SetTransform(b2Vec2(body->sweptTo_.x, body->sweptTo_.y), b2.GetAngle());
    b2.SetLinearVelocity(b2Vec2(body->sweptVelocity_.x, body->sweptVelocity_.y));
  }
  sweptNow_.clear();
}

}  // namespace engine
