// The field follows the play area when the window changes size: the same
// level and the same balls in the new rectangle.
#include <vector>

#include "engine/core/node.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "framework/call_hook.h"
#include "game/field/base_ball.h"
#include "game/field/brick.h"
#include "game/field/field_pool.h"
#include "game/field/field_scene.h"
#include "game/field/game_play_manager.h"

namespace pellmire {

namespace {

// Balls of the field and of the pool take the radius of the new cells, so a
// ball reused after the resize is as large as the ones already flying.
void ResizeBalls(engine::Node* root, float radius) {
  if (root == nullptr) return;
  std::vector<BaseBall*> balls;
  root->GetComponentsInChildren<BaseBall>(balls, true);
  for (BaseBall* ball : balls) {
    if (auto* circle = ball->GetNode().GetComponent<engine::CircleCollider2D>()) {
      circle->SetRadius(radius);
    }
    if (ball->cannonTrigger != nullptr) {
      if (auto* trigger = ball->cannonTrigger->GetComponent<engine::CircleCollider2D>()) {
        trigger->SetRadius(radius * kCannonTriggerScale);
      }
    }
  }
}

// The wall bumps hang under the corner markers; they are made again for the
// new edges.
void RemoveBumps(engine::Node* marker) {
  if (marker == nullptr) return;
  for (const auto& child : marker->Children()) {
    if (child->Name() != "Bump" || child->IsDestroyed()) continue;
    child->SetActive(false);  // out of the physics at once, gone at the frame's end
    child->Destroy();
  }
}

}  // namespace

void GamePlayManager::RefitCorners(engine::Vec3 topLeftPoint, engine::Vec3 topRightPoint,
                                   engine::Vec3 bottomLeftPoint, engine::Vec3 bottomRightPoint) {
  if (!fieldReady) {
    SetCornerPoint(topLeftPoint, topRightPoint, bottomLeftPoint, bottomRightPoint);
    return;
  }
  ApplyGeometry(topLeftPoint, topRightPoint, bottomLeftPoint, bottomRightPoint);

  // Every brick stays on its cell with the hit points it has.
  for (Brick* brick : bricksList)
    brick->SetSize({cellWidth, cellHeight});
  for (const auto& [cell, brick] : cellIndexBrickDic) {
    brick->GetNode().SetPosition(cellPosList[static_cast<std::size_t>(cell)]);
  }

  for (engine::Node* marker : {topLeft, bottomLeft, bottomRight})
    RemoveBumps(marker);
  CreateOffsetCollider(geometry.width, geometry.height);

  const float radius = kBallRadiusCells * cellHeight;
  ResizeBalls(ballRoot, radius);
  if (snowBall != nullptr) ResizeBalls(&snowBall->GetNode(), radius);
  if (FieldPool::HasInstance()) ResizeBalls(FieldPool::Instance().baseBallRoot, radius);
  // The balls were inside the old rectangle, not necessarily inside the new
  // one: each goes to a free cell and flies on with its velocity.
  ResetBallPosition();
  if (snowBall != nullptr && snowBall->GetNode().ActiveInHierarchy()) {
    MoveBallTo(*snowBall, {geometry.center.x, geometry.center.y, 0});
  }
  CallHook(hooks.laserInitLaser, cellWidth, cellHeight, topLeftPoint, topRightPoint,
           bottomLeftPoint, bottomRightPoint);
}

}  // namespace pellmire
