#include "game/field/view/field_pointer.h"

#include <cmath>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/graphics/pointer_input.h"
#include "framework/button_press.h"
#include "game/field/brick.h"
#include "game/field/game_play_manager.h"
#include "game/field/view/game_camera.h"

namespace pellmire {

namespace {

bool BoxHolds(const Brick& brick, engine::Vec2 world) {
  const engine::Vec2 centre = brick.GetNode().Position().XY();
  return std::fabs(world.x - centre.x) <= brick.size.x * 0.5f &&
         std::fabs(world.y - centre.y) <= brick.size.y * 0.5f;
}

bool Standing(const Brick* brick) {
  return brick != nullptr && !brick->IsHide() && brick->GetNode().ActiveInHierarchy();
}

}  // namespace

Brick* FieldPointer::BrickAt(engine::Vec2 world) {
  if (!GamePlayManager::HasInstance()) return nullptr;
  const GamePlayManager& field = GamePlayManager::Instance();
  // The boss brick stands over the field during a fight, the gold brick alone.
  for (Brick* big : {field.bossBrick, field.goldBrick}) {
    if (Standing(big) && BoxHolds(*big, world)) return big;
  }
  for (Brick* brick : field.bricksList) {
    if (Standing(brick) && BoxHolds(*brick, world)) return brick;
  }
  return nullptr;
}

void FieldPointer::Forget() {
  pressed_ = nullptr;
  control_ = nullptr;
  inside_ = false;
}

void FieldPointer::OnDisable() {
  if (control_ != nullptr && control_->IsPress()) control_->OnPointerUp();
  Forget();
}

void FieldPointer::Update(float /*dt*/) {
  // A brick that broke (or hid) under the finger has let go of its press. One
  // the pointer slid off keeps it until the release, which it hears too.
  if (control_ != nullptr && (!Standing(pressed_) || (inside_ && !control_->IsPress()))) Forget();
  auto* pointer = Ctx().FindService<engine::PointerInput>();
  if (pointer == nullptr || pointer->FrameEvents().empty() || !GameCamera::HasInstance()) return;
  const engine::Camera2D& camera = GameCamera::Instance().WorldCamera();
  for (const engine::PointerEvent& event : pointer->FrameEvents()) {
    const engine::Vec2 world = camera.ScreenToWorld(event.position);
    switch (event.phase) {
      case engine::PointerEvent::Phase::Down: {
        Brick* brick = BrickAt(world);
        ButtonPress* control =
            brick != nullptr ? brick->GetNode().GetComponent<ButtonPress>() : nullptr;
        if (control == nullptr) break;
        pressed_ = brick;
        control_ = control;
        inside_ = true;
        control->OnPointerDown();
        // The tap may have broken the brick, which lets go at once.
        if (!control->IsPress()) Forget();
        break;
      }
      case engine::PointerEvent::Phase::Move:
        if (control_ != nullptr && inside_ && !BoxHolds(*pressed_, world)) {
          inside_ = false;
          control_->OnPointerExit();
        }
        break;
      case engine::PointerEvent::Phase::Up:
        if (control_ != nullptr) control_->OnPointerUp();
        Forget();
        break;
    }
  }
}

}  // namespace pellmire
