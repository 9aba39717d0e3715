#include "game/field/base_ball.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody_2d.h"
#include "framework/uconst.h"
#include "game/field/brick.h"
#include "game/field/field_pool.h"
#include "game/field/field_tags.h"
#include "game/field/field_write_access.h"
#include "game/field/game_play_manager.h"
#include "game/state/data_manager.h"
#include "game/state/store_write_access.h"

namespace pellmire {

namespace {
// Below this squared speed a ball counts as stopped and restarts in its first direction.
constexpr float kStoppedSpeedSqr = 0.02f;
// The 2-second check corrects a ball whose squared speed drifted further than this.
constexpr float kSpeedTolerance = 0.05f;
}  // namespace

void BaseBall::Awake() {
  rb = GetNode().GetComponent<engine::Rigidbody2D>();
}

engine::Vec2 BaseBall::Velocity() const {
  return rb != nullptr ? rb->Velocity() : engine::Vec2{};
}

void BaseBall::SetVelocity(engine::Vec2 velocity) {
  if (rb != nullptr) rb->SetVelocity(velocity);
}

void BaseBall::Init(TempBallData* data) {
  rb = GetNode().GetComponent<engine::Rigidbody2D>();
  // A ball frozen by a boss and reused must fly: a frozen body drops the
  // launch velocity.
  if (rb != nullptr) rb->Thaw();
  tempBallData = data;
  if (cannonTrigger != nullptr) cannonTrigger->SetActive(data->ballType == BallType::CANNON);
  // A whole number of radians, 1 to 360, as the launch angle.
  const int angle = Ctx().Rand().Range(1, 361);
  const auto radians = static_cast<float>(angle);
  startSpeed =
      engine::Vec2{std::cos(radians), std::sin(radians)} * static_cast<float>(data->finalSpeed);
  SetVelocity(startSpeed);
  lastBrickHitTime = Ctx().Time().Now();
  usesExtraBallPicture = isExtraBall || isClickFrenzyBall;
  UpdateTrail();
}

void BaseBall::CheckSpeed() {
  if (tempBallData == nullptr) return;
  const float speedSqr = Velocity().SqrLength();
  if (std::fabs(speedSqr - static_cast<float>(tempBallData->finalSpeedSqr)) > kSpeedTolerance) {
    CorrectSpeed();
  }
}

void BaseBall::CorrectSpeed() {
  if (tempBallData == nullptr) return;
  const engine::Vec2 velocity = Velocity();
  const engine::Vec2 direction =
      velocity.SqrLength() <= kStoppedSpeedSqr ? startSpeed.Normalized() : velocity.Normalized();
  SetVelocity(direction * static_cast<float>(tempBallData->finalSpeed));
}

void BaseBall::NoteBrickHit() {
  lastBrickHitTime = Ctx().Time().Now();
}

bool BaseBall::TurnIfTrapped(double now) {
  if (now - lastBrickHitTime < kTrappedBallSeconds) return false;
  // Drawn only for a trapped ball, so a ball that meets bricks leaves the
  // seeded draws of the run as they were.
  engine::Random& rand = Ctx().Rand();
  const float degrees = rand.Range(kTrappedTurnMinDegrees, kTrappedTurnMaxDegrees);
  const float radians =
      (rand.Range(0, 2) == 0 ? -degrees : degrees) * (std::numbers::pi_v<float> / 180.0f);
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  const engine::Vec2 v = Velocity();
  // A rotation keeps the speed.
  SetVelocity({v.x * c - v.y * s, v.x * s + v.y * c});
  lastBrickHitTime = now;
  return true;
}

void BaseBall::FreezesBall(bool freeze) {
  if (rb == nullptr) return;
  if (freeze) {
    rb->Freeze();
  } else {
    rb->Thaw();
  }
}

void BaseBall::DeleteExtraBall(BaseBall* ball) {
  const auto found = std::find(extraBallList.begin(), extraBallList.end(), ball);
  if (found != extraBallList.end()) extraBallList.erase(found);
  FieldPool::Instance().RecycleBaseBall(ball);
}

void BaseBall::UpdateTrail() {
  trailVisible = trail && MutableStore().showTrail;
}

void BaseBall::EndAtBrick() {
  if (isExtraBall && parentBall != nullptr) {
    parentBall->DeleteExtraBall(this);
  } else if (isClickFrenzyBall) {
    FieldPool::Instance().RecycleBaseBall(this);
  }
}

void BaseBall::OnCollisionEnter2D(engine::Node& other) {
  if (other.CompareTag(kTagWall)) OnWall();
}

void BaseBall::OnWall() {
  if (tempBallData == nullptr) return;
  switch (tempBallData->ballType) {
    case BallType::SNIPER: {
      const Brick* target = MutableField().GetNearestBrick(GetNode().Position().XY());
      if (target != nullptr) {
        const engine::Vec2 toTarget = target->GetNode().Position().XY() - GetNode().Position().XY();
        SetVelocity(toTarget.Normalized() * static_cast<float>(tempBallData->finalSpeed));
      }
      break;
    }
    case BallType::SnowBall:
      if (tempBallData->finalSpeed < UConst::Value_SnowBallMaxSpeed) {
        tempBallData->finalSpeed += 2;
        tempBallData->finalSpeedSqr = tempBallData->finalSpeed * tempBallData->finalSpeed;
        CorrectSpeed();
      }
      break;
    case BallType::SCATTER:
      if (!isExtraBall && !isClickFrenzyBall &&
          static_cast<int>(extraBallList.size()) < tempBallData->extraBall) {
        SpawnExtraBall();
      }
      break;
    default:
      break;
  }
}

void BaseBall::SpawnExtraBall() {
  GamePlayManager& field = MutableField();
  BaseBall& extra = FieldPool::Instance().GetBaseBall(field.ballRoot);
  extra.isExtraBall = true;
  extra.GetNode().SetTag(std::string(kTagScatterExtra));
  // A pooled ball may have been a cannon ball; an extra ball must meet bricks.
  extra.GetNode().SetLayer(field.ballLayer);
  extra.GetNode().SetPosition(GetNode().Position());
  extra.parentBall = this;
  extraBallList.push_back(&extra);
  extra.Init(tempBallData);
}

}  // namespace pellmire
