/*
 * Runs colour, position and scale animations on a node through the tween service. Play starts a
 * new tween from the start value, Stop pauses it but keeps the handle, and Release kills it and
 * drops the target, after which Play finishes at once. The base class watches the target and nulls
 * its pointer when the node is destroyed.
 */
#include "framework/ui_act.h"

#include "engine/core/node.h"

namespace pellmire {

UIAct::UIAct(engine::Node& target) : m_target(&target) {
  Tweens().WatchOwner(m_target, this, [this] { m_target = nullptr; });
}

UIAct::~UIAct() {
  ForgetTarget();
}

void UIAct::StopTween(engine::TweenHandle handle) {
  if (handle != engine::kNoTween) Tweens().Pause(handle);
}

void UIAct::DestroyTween(engine::TweenHandle& handle) {
  if (handle != engine::kNoTween) Tweens().Kill(handle);
  // Cleared through the reference, so a second call, such as the destructor's after Release, does
  // nothing.
  handle = engine::kNoTween;
}

void UIAct::ForgetTarget() {
  // Without this the service would keep a callback that captures a step about to go away.
  Tweens().UnwatchOwner(this);
  m_target = nullptr;
}

UIActColor::UIActColor(engine::Node& target, engine::Color startColor, engine::Color endColor,
                       float duration, ColorSetter setColor)
    : UIAct(target),
      m_startColor(startColor),
      m_endColor(endColor),
      m_duration(duration),
      m_setColor(std::move(setColor)) {}

UIActColor::~UIActColor() {
  // The tween's completion callback captures this step, so it must not outlive it; the base
  // destructor cannot reach this handle.
  DestroyTween(m_tweenColor);
}

void UIActColor::Play() {
  UIAct::Play();
  PlayTween<engine::Color>(m_tweenColor, m_startColor, m_endColor, m_duration,
                           [set = m_setColor](const engine::Color& c) {
                             // Calling an empty std::function throws, so a missing setter is
                             // skipped.
                             if (set) set(c);
                           });
}

void UIActColor::Stop() {
  StopTween(m_tweenColor);
  UIAct::Stop();
}

void UIActColor::Release() {
  UIAct::Release();
  DestroyTween(m_tweenColor);
  ForgetTarget();
}

UIActPosition::UIActPosition(engine::Node& target, engine::Vec3 startPos, engine::Vec3 endPos,
                             float duration)
    : UIAct(target), m_startPos(startPos), m_endPos(endPos), m_duration(duration) {}

UIActPosition::~UIActPosition() {
  DestroyTween(m_tweenPosition);
}

void UIActPosition::Play() {
  UIAct::Play();
  // May be null; PlayTween then finishes without using the setter, so the pointer is not
  // dereferenced.
  engine::Node* node = Target();
  PlayTween<engine::Vec3>(m_tweenPosition, m_startPos, m_endPos, m_duration,
                          [node](const engine::Vec3& p) { node->localPosition = p; });
}

void UIActPosition::Stop() {
  StopTween(m_tweenPosition);
  UIAct::Stop();
}

void UIActPosition::Release() {
  UIAct::Release();
  DestroyTween(m_tweenPosition);
  ForgetTarget();
}

UIActScale::UIActScale(engine::Node& target, float startScale, float endScale, float duration)
    : UIAct(target), m_startScale(startScale), m_endScale(endScale), m_duration(duration) {}

UIActScale::~UIActScale() {
  DestroyTween(m_tweenScale);
}

void UIActScale::Play() {
  UIAct::Play();
  engine::Node* node = Target();
  PlayTween<float>(m_tweenScale, m_startScale, m_endScale, m_duration, [node](const float& s) {
    node->localScale = {s, s, s};
  });
}

void UIActScale::Stop() {
  StopTween(m_tweenScale);
  UIAct::Stop();
}

void UIActScale::Release() {
  UIAct::Release();
  DestroyTween(m_tweenScale);
  ForgetTarget();
}

}  // namespace pellmire
