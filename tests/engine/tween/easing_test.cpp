/*
 * Checks the easing curves as pure functions from a time t to a progress value, with no clock or
 * tween involved. The first test fixes the ends and the clamping for the whole enumeration, the
 * second pins known points in between, and the last two check overshoot and the symmetry of in and
 * out curves.
 */
#include "engine/tween/easing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOneAndClampsItsInput) {
  for (int i = 0; i < kEaseCount; ++i) {
    // The cast relies on the enumerators running from 0 to kEaseCount - 1 without gaps.
    const auto ease = static_cast<Ease>(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(Evaluate(ease, 0), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1), 1.0f);
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    // NaN fails every ordered comparison, so a plain range check lets it through; it has to come
    // out as the start value.
    EXPECT_EQ(Evaluate(ease, std::nanf("")), 0.0f);
  }
}

struct EaseCase {
  Ease ease;
  float t;
  float want;
};

TEST(Easing, CurvesHaveTheirShapeBetweenTheEnds) {
  // The in-out curves get a point on each side of the middle where the halves differ: InOutQuad
  // gives 2 * 0.25 * 0.25 = 0.125 at 0.25 and 1 - 0.125 = 0.875 at 0.75.
  const EaseCase cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.5f, 0.5f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
      {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InExpo, 0.5f, 1.0f / 32},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.5f, 0.5f},
      {Ease::InOutBack, 0.5f, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.want, 1e-5f);
  }
}

TEST(Easing, BackAndElasticCurvesOvershootTheirEnds) {
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);
  float highest = 0;
  float lowest = 0;
  for (int i = 1; i < 100; ++i) {
    highest = std::max(highest, Evaluate(Ease::OutElastic, i / 100.0f));
    lowest = std::min(lowest, Evaluate(Ease::InElastic, i / 100.0f));
  }
  EXPECT_GT(highest, 1.0f);
  EXPECT_LT(lowest, 0.0f);
}

TEST(Easing, InAndOutCurvesMirrorEachOther) {
  const Ease pairs[][2] = {{Ease::InQuad, Ease::OutQuad},       {Ease::InCubic, Ease::OutCubic},
                           {Ease::InSine, Ease::OutSine},       {Ease::InBack, Ease::OutBack},
                           {Ease::InElastic, Ease::OutElastic}, {Ease::InBounce, Ease::OutBounce}};
  for (const auto& pair : pairs) {
    for (const float t : {0.1f, 0.35f, 0.6f, 0.9f}) {
      // For InQuad at 0.1 this compares 0.01 with 1 - 0.99, the out curve being read at 0.9.
      EXPECT_NEAR(Evaluate(pair[0], t), 1 - Evaluate(pair[1], 1 - t), 1e-5f);
    }
  }
}

}  // namespace
}  // namespace engine
