/*
 * Sends a physics body off at a set speed, and on demand stops it and freezes the balls near it.
 * FreezesBallInTarget fills freezesBallList through FreezesBall; UnFreezesBall thaws the balls on
 * that list and empties it. Hide runs the same release, and Show makes the target ready to fly
 * again.
 */
#include "game/field/freezes_target.h"

#include <algorithm>
#include <cmath>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/field/base_ball.h"
#include "game/field/field_scene.h"
#include "game/field/game_play_manager.h"

namespace pellmire {

void FreezesTarget::Awake() {
  rd2d = GetNode().GetComponent<engine::Rigidbody2D>();
}

void FreezesTarget::Show(engine::Vec3 position) {
  GetNode().SetActive(true);
  // Covers a Show that comes before Awake has run.
  if (rd2d == nullptr) rd2d = GetNode().GetComponent<engine::Rigidbody2D>();
  // As big as a ball, which the cells decide.
  if (auto* circle = GetNode().GetComponent<engine::CircleCollider2D>())
    circle->SetRadius(kBallRadiusCells * GamePlayManager::Instance().cellHeight);
  if (rd2d != nullptr) {
    // FreezesBallInTarget may have left the body static, and a static body would not fly.
    rd2d->SetType(engine::BodyType::Dynamic);
    rd2d->SetPosition(position.XY());
  } else {
    GetNode().SetPosition(position);
  }
  isRed = false;
  AddSpeed();
}

void FreezesTarget::Hide() {
  // Hidden first: a hidden target takes no new direction, so hiding draws nothing.
  GetNode().SetActive(false);
  UnFreezesBall();
}

void FreezesTarget::AddSpeed() {
  const int angle = Ctx().Rand().Range(1, 361);
  const auto radians = static_cast<float>(angle);
  if (rd2d != nullptr)
    rd2d->SetVelocity(engine::Vec2{std::cos(radians), std::sin(radians)} * speed);
}

bool FreezesTarget::Holds(const BaseBall& ball) const {
  return std::find(freezesBallList.begin(), freezesBallList.end(), &ball) != freezesBallList.end();
}

void FreezesTarget::FreezesBallInTarget() {
  isRed = true;
  if (rd2d != nullptr) {
    rd2d->SetVelocity({});
    rd2d->SetType(engine::BodyType::Static);
  }
  const engine::Vec2 centre = GetNode().Position().XY();
  // Squared lengths save the root: with radius 1.19 the limit is about 1.416, so a centre 1.1 away
  // (1.21) is caught and one 1.2 away (1.44) is not.
  const float reach = radius * radius;
  const auto within = [&](const BaseBall& ball) {
    return (ball.GetNode().Position().XY() - centre).SqrLength() <= reach;
  };
  for (BaseBall* ball : GamePlayManager::Instance().ballList) {
    if (within(*ball)) FreezesBall(*ball);
    for (BaseBall* extra : ball->extraBallList) {
      if (within(*extra)) FreezesBall(*extra);
    }
  }
}

void FreezesTarget::FreezesBall(BaseBall& ball) {
  ball.FreezesBall(true);
  // A ball caught twice keeps one entry, so it is thawed once.
  if (!Holds(ball)) freezesBallList.push_back(&ball);
}

void FreezesTarget::UnFreezesBall() {
  isRed = false;
  // A ball parked in the pool since was thawed when it was put away.
  for (BaseBall* ball : freezesBallList) {
    if (!ball->pooled) ball->FreezesBall(false);
  }
  freezesBallList.clear();
  // A target that Hide has just switched off keeps its body as it is until the next Show.
  if (rd2d != nullptr && GetNode().ActiveInHierarchy()) {
    rd2d->SetType(engine::BodyType::Dynamic);
    AddSpeed();
  }
}

}  // namespace pellmire
