/*
 * Checks the contrast ratio of two colours against known values, and the blending of a translucent
 * colour over an opaque one.
 */
#include "engine/graphics/color_contrast.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ColorContrast, RatiosRunFromOneForTheSameColourToTwentyOneForBlackOnWhite) {
  struct Case {
    Color a;
    Color b;
    float ratio;
  };
  // The ratios follow from (lighter + 0.05) / (darker + 0.05) on relative luminance: white on
  // black is 1.05 / 0.05 = 21, and green, with luminance 0.7152, gives 0.7652 / 0.05 = 15.3. The
  // first two cases swap the colours to show that the order does not matter.
  const Case cases[] = {
      {{0, 0, 0, 1}, {1, 1, 1, 1}, 21.0f},
      {{1, 1, 1, 1}, {0, 0, 0, 1}, 21.0f},
      {{0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}, 1.0f},
      // #777777 on white, the classic grey just short of 4.5.
      {{0x77 / 255.0f, 0x77 / 255.0f, 0x77 / 255.0f, 1}, {1, 1, 1, 1}, 4.48f},
      // Pure green is far lighter than pure blue.
      {{0, 1, 0, 1}, {0, 0, 0, 1}, 15.3f},
      {{0, 0, 1, 1}, {0, 0, 0, 1}, 2.44f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01f)
        << c.a.r << "," << c.a.g << "," << c.a.b << " on " << c.b.r << "," << c.b.g << "," << c.b.b;
  }
}

TEST(ColorContrast, ATranslucentColourIsBlendedIntoWhatIsBelowIt) {
  // Half of black plus half of white is 0.5 in each channel, and the result is opaque because the
  // colour below is.
  const Color half = BlendOver({0, 0, 0, 0.5f}, {1, 1, 1, 1});
  EXPECT_FLOAT_EQ(half.r, 0.5f);
  EXPECT_FLOAT_EQ(half.g, 0.5f);
  EXPECT_FLOAT_EQ(half.b, 0.5f);
  EXPECT_FLOAT_EQ(half.a, 1);
  const Color opaque = BlendOver({0.2f, 0.4f, 0.6f, 1}, {1, 0, 0, 1});
  EXPECT_FLOAT_EQ(opaque.r, 0.2f);
  EXPECT_FLOAT_EQ(opaque.b, 0.6f);
  // At alpha 0 the colour on top adds nothing and the one below comes through unchanged.
  const Color none = BlendOver({0.2f, 0.4f, 0.6f, 0}, {1, 0, 0, 1});
  EXPECT_FLOAT_EQ(none.r, 1);
  EXPECT_FLOAT_EQ(none.g, 0);
}

}  // namespace
}  // namespace engine
