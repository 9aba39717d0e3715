#pragma once

namespace engine {

// Easing curves of the value animations. Each maps the share of a tween's
// time gone (0..1) to the share of the way from start to end; back and
// elastic curves overshoot on the way but every curve starts at exactly 0 and
// ends at exactly 1.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// t is clamped to 0..1.
float Evaluate(Ease ease, float t);

}  // namespace engine
