/*
 * Turns a fresh pointer press inside the field into an extra scatter ball. Update filters the
 * presses, then OnTap fetches the scatter record if it is still null, has CreateExtraBall build
 * the ball and plays the sound. The pointer is converted to world space twice per tap, once for
 * the bounds test and once to place the ball.
 */
#include "game/field/click_frenzy_collider.h"

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/graphics/camera_2d.h"
#include "engine/graphics/pointer_input.h"
#include "engine/physics/rigidbody_2d.h"
#include "framework/sound_manager.h"
#include "game/field/base_ball.h"
#include "game/field/field_scene.h"
#include "game/field/field_tags.h"
#include "game/field/field_write_access.h"
#include "game/field/game_play_manager.h"
#include "game/state/data_manager.h"
#include "game/state/store_write_access.h"

namespace pellmire {

void ClickFrenzyCollider::Awake() {
  WantUpdates();
}

void ClickFrenzyCollider::Init() {
  tempBallData = MutableStore().GetTempBallData(BallType::SCATTER);
}

void ClickFrenzyCollider::SetAreaActive(bool active) {
  GetNode().SetActive(active);
}

bool ClickFrenzyCollider::IsAreaActive() const {
  return GetNode().ActiveInHierarchy();
}

// False for every point until the field is ready; after that points on the edges count as inside,
// as the margin stays 0.
bool ClickFrenzyCollider::Contains(engine::Vec2 world) const {
  const GamePlayManager& field = MutableField();
  return field.fieldReady && field.geometry.Contains(world);
}

engine::Vec3 ClickFrenzyCollider::PointerWorldPosition() const {
  const auto* pointer = Ctx().FindService<engine::PointerInput>();
  const engine::Vec2 screen = pointer != nullptr ? pointer->Position() : engine::Vec2{};
  const engine::Camera2D camera = mainCamera != nullptr ? *mainCamera : ReferenceCamera();
  const engine::Vec2 world = camera.ScreenToWorld(screen);
  return {world.x, world.y, 0};
}

void ClickFrenzyCollider::Update(float /*dt*/) {
  const auto* pointer = Ctx().FindService<engine::PointerInput>();
  // Only the press itself counts, so holding the pointer down adds no further balls.
  if (pointer == nullptr || !pointer->WentDown()) return;
  if (Contains(PointerWorldPosition().XY())) OnTap();
}

void ClickFrenzyCollider::OnTap() {
  if (tempBallData == nullptr) Init();
  CreateExtraBall();
  SoundManager::Instance().PlayAudio(SoundType::TapNewBall);
}

BaseBall* ClickFrenzyCollider::CreateExtraBall() {
  GamePlayManager& field = MutableField();
  // Checked before the template runs, so a null return leaves no half-made ball under the root.
  if (tempBallData == nullptr || !field.ballTemplate || field.ballRoot == nullptr) return nullptr;
  // A fresh ball, not one from the pool; it goes to the pool at its first brick.
  engine::Node& node = field.ballTemplate(*field.ballRoot);
  BaseBall* ball = node.GetComponent<BaseBall>();
  ball->isClickFrenzyBall = true;
  // Brick::OnCollisionEnter2D goes by this tag, not the flag above, to apply extra-ball damage and
  // call EndAtBrick.
  node.SetTag(std::string(kTagScatterExtra));
  const engine::Vec3 at = PointerWorldPosition();
  node.SetPosition(at);
  if (auto* body = node.GetComponent<engine::Rigidbody2D>()) body->SetPosition(at.XY());
  ball->Init(tempBallData);
  return ball;
}

}  // namespace pellmire
