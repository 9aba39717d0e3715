/*
 * Moves a tip along its path while it is on screen and hides it with a delayed call. ShowTip notes
 * the start time and the length; Reroute works from these two, restarts the movement partway along
 * a new path and leaves the pending hide alone.
 */
#include "ui/message_tip_ui.h"

#include <algorithm>
#include <string>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/widgets/text.h"

namespace pellmire {

void TweenPosition::ResetToBeginning(engine::Context& ctx) {
  engine::TweenService::Of(ctx).Kill(handle_);
  handle_ = engine::kNoTween;
  if (target != nullptr) target->localPosition = from;
}

void TweenPosition::PlayForward(engine::Context& ctx) {
  if (target == nullptr) return;
  engine::TweenService& tweens = engine::TweenService::Of(ctx);
  tweens.Kill(handle_);
  engine::TweenOptions options;
  options.ease = ease;
  handle_ = tweens.MoveLocal(*target, from, to, duration, options);
}

bool TweenPosition::IsPlaying(engine::Context& ctx) const {
  return engine::TweenService::Of(ctx).IsActive(handle_);
}

void MessageTipUI::ShowTip(std::string_view tip, BtnEventCallBack onHideCallBack, float hideTime) {
  shownAt_ = Ctx().Time().Now();
  hideTime_ = hideTime;
  tweenPos.ResetToBeginning(Ctx());
  tweenPos.duration = hideTime;
  tweenPos.PlayForward(Ctx());
  Show(std::move(onHideCallBack));
  if (content != nullptr) content->text = std::string(tip);
  // Without this, the timer of an earlier show would hide the new tip too soon.
  Ctx().Calls().CancelAll(this);
  Ctx().Invoke(this, hideTime, [this] { Hide(); });
}

void MessageTipUI::Reroute(engine::Vec3 from, engine::Vec3 to) {
  if (!IsShow() || hideTime_ <= 0) return;
  const double elapsed = Ctx().Time().Now() - shownAt_;
  // Progress is the share of the time used: 0.5 s into a 2 s tip gives done = 0.25 and left = 1.5,
  // so the new path starts a quarter of the way along.
  const float done = std::clamp(static_cast<float>(elapsed / hideTime_), 0.0f, 1.0f);
  const float left = hideTime_ * (1 - done);
  tweenPos.from = from + (to - from) * done;
  tweenPos.to = to;
  tweenPos.ResetToBeginning(Ctx());
  if (left <= 0) return;
  tweenPos.duration = left;
  tweenPos.PlayForward(Ctx());
}

}  // namespace pellmire
