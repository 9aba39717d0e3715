#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/tween/tween_service.h"
#include "framework/act.h"

namespace engine {
class Node;
}

namespace pellmire {

// A leaf step that animates one interface object through a value animation
// of the tween service, with the step's easing curve and loop style. The
// target node owns the animation: when the node is destroyed the animation
// stops and the step forgets its target (a step without a target finishes as
// soon as it plays, having nothing to move).
class UIAct : public Act {
 public:
  ~UIAct() override;

  void SetEaseType(engine::Ease easeType) { m_easeType = easeType; }
  void SetLoopStyle(engine::LoopStyle loopStyle) { m_loopStyle = loopStyle; }
  engine::Ease EaseType() const { return m_easeType; }
  engine::LoopStyle LoopStyle() const { return m_loopStyle; }

  engine::Node* Target() const { return m_target; }

 protected:
  explicit UIAct(engine::Node& target);

  engine::TweenService& Tweens() const { return engine::TweenService::Of(Ctx()); }

  // Plays a fresh animation forward (replacing `handle`'s old one); its end
  // reports Finish(). Without a target the step finishes at once.
  template <class T>
  void PlayTween(engine::TweenHandle& handle, T from, T to, float duration,
                 std::function<void(const T&)> setter);
  // Disables the animation: it holds its value and reports nothing.
  void StopTween(engine::TweenHandle handle);
  void DestroyTween(engine::TweenHandle& handle);
  void ForgetTarget();

 private:
  engine::Node* m_target;
  engine::Ease m_easeType = engine::Ease::Linear;
  engine::LoopStyle m_loopStyle = engine::LoopStyle::Once;
};

// Animates the target's colour from a start to an end colour. The node has no
// colour of its own: setColor writes it to the widget that shows it.
class UIActColor : public UIAct {
 public:
  using ColorSetter = std::function<void(const engine::Color&)>;

  UIActColor(engine::Node& target, engine::Color startColor, engine::Color endColor, float duration,
             ColorSetter setColor);
  ~UIActColor() override;

  void Play() override;
  void Stop() override;
  void Release() override;

 private:
  engine::Color m_startColor;
  engine::Color m_endColor;
  float m_duration;
  ColorSetter m_setColor;
  engine::TweenHandle m_tweenColor = engine::kNoTween;
};

// Animates the target's local position.
class UIActPosition : public UIAct {
 public:
  UIActPosition(engine::Node& target, engine::Vec3 startPos, engine::Vec3 endPos, float duration);
  ~UIActPosition() override;

  void Play() override;
  void Stop() override;
  void Release() override;

 private:
  engine::Vec3 m_startPos;
  engine::Vec3 m_endPos;
  float m_duration;
  engine::TweenHandle m_tweenPosition = engine::kNoTween;
};

// Animates the target's scale; each value is applied to all three axes.
class UIActScale : public UIAct {
 public:
  UIActScale(engine::Node& target, float startScale, float endScale, float duration);
  ~UIActScale() override;

  void Play() override;
  void Stop() override;
  void Release() override;

 private:
  float m_startScale;
  float m_endScale;
  float m_duration;
  engine::TweenHandle m_tweenScale = engine::kNoTween;
};

template <class T>
void UIAct::PlayTween(engine::TweenHandle& handle, T from, T to, float duration,
                      std::function<void(const T&)> setter) {
  // Only the newest animation of a step lives: an older one would keep
  // writing and reporting into the same step.
  DestroyTween(handle);
  if (m_target == nullptr) {
    Finish();
    return;
  }
  engine::TweenOptions options;
  options.ease = m_easeType;
  options.loop = m_loopStyle;
  options.onComplete = [this] { Finish(); };
  handle = Tweens().To<T>(m_target, from, to, duration, std::move(setter), std::move(options));
}

}  // namespace pellmire
