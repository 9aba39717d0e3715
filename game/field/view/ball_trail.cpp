#include "game/field/view/ball_trail.h"

#include "engine/core/node.h"
#include "engine/graphics/draw_schedule.h"
#include "game/field/base_ball.h"

namespace pellmire {

namespace {
// A ball moves at most its speed times the frame; anything well beyond that
// (plus a little for a bounce) was a move by code.
constexpr float kJumpFactor = 2.0f;
constexpr float kJumpSlack = 0.3f;
}  // namespace

void BallTrail::Awake() {
  ball_ = GetNode().GetComponent<BaseBall>();
  // A run that will never draw keeps no trail: nothing would ever show it.
  if (engine::DrawSchedule::Of(Ctx()).drawsAhead) WantUpdates();
}

void BallTrail::LateUpdate(float dt) {
  if (ball_ == nullptr || !ball_->trailVisible) {
    ring_.Clear();
    return;
  }
  const engine::Vec2 here = GetNode().Position().XY();
  if (!ring_.Empty()) {
    const engine::Vec2 last = ring_.Newest();
    if (here == last) return;  // no physics step in this frame
    const float reach = ball_->Velocity().Length() * dt * kJumpFactor + kJumpSlack;
    if ((here - last).SqrLength() > reach * reach) ring_.Clear();
  }
  ring_.Push(here);
}

}  // namespace pellmire
