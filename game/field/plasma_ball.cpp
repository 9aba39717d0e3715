/*
 * Init restarts the splash at scale zero, and Update then scales the node linearly with elapsed
 * time until the splash hands itself to FieldPool.
 */
#include "game/field/plasma_ball.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/physics/circle_collider_2d.h"
#include "game/field/field_pool.h"

namespace pellmire {

void PlasmaBall::Init(float fullRadius, engine::Vec2 size) {
  radius = fullRadius;
  pictureSize = size;
  elapsed = 0;
  growing_ = true;
  if (auto* circle = GetNode().GetComponent<engine::CircleCollider2D>()) circle->SetRadius(radius);
  ApplyScale(0);
}

// The trigger circle follows the node's scale, so it grows with the picture.
void PlasmaBall::ApplyScale(float scale) {
  GetNode().localScale = {scale, scale, 1};
}

void PlasmaBall::Update(float dt) {
  if (!growing_) return;
  elapsed += dt;
  // Capped at 1, so a long frame that brings elapsed to 0.6 cannot give 1.2.
  ApplyScale(std::min(elapsed / kGrowSeconds, 1.0f));
  if (elapsed >= kGrowSeconds) {
    growing_ = false;
    FieldPool::Instance().RecyclePlasmaBall(this);
  }
}

}  // namespace pellmire
