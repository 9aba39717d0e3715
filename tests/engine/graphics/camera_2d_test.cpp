/*
 * Checks the conversions between world units, with y up, and screen pixels, with y down, for a
 * camera given by its centre, half its visible height and a viewport. One scale serves both axes,
 * viewport height / (2 * size), so the visible width follows from the aspect. Fixed cases pin each
 * direction to known numbers, a grid checks that the two undo each other, and the last test covers
 * a scale that cannot be divided by.
 */
#include "engine/graphics/camera_2d.h"

#include <gtest/gtest.h>

namespace {

using engine::Camera2D;
using engine::Rect;
using engine::Vec2;

struct ConversionCase {
  const char* name;
  Vec2 center;
  float size;
  Rect viewport;
  Vec2 world;
  Vec2 screen;  // worked out by hand
};

// Portrait 1080 x 1920 with size 5: 192 px per unit, 2.8125 units either side.
// Landscape 1920 x 1080 with size 5: 108 px per unit, 8.888 units either side.
const ConversionCase kCases[] = {
    {"portrait centre", {0, 0}, 5, {0, 0, 1080, 1920}, {0, 0}, {540, 960}},
    {"portrait top edge", {0, 0}, 5, {0, 0, 1080, 1920}, {0, 5}, {540, 0}},
    {"portrait bottom-left", {0, 0}, 5, {0, 0, 1080, 1920}, {-2.8125f, -5}, {0, 1920}},
    {"portrait off-centre", {1, 2}, 5, {0, 0, 1080, 1920}, {2, 1}, {732, 1152}},
    {"landscape centre", {0, 0}, 5, {0, 0, 1920, 1080}, {0, 0}, {960, 540}},
    {"landscape right edge", {0, 0}, 5, {0, 0, 1920, 1080}, {960.0f / 108.0f, 0}, {1920, 540}},
    {"landscape size 9", {0, 0}, 9, {0, 0, 1920, 1080}, {3, -3}, {1140, 720}},
    {"viewport offset", {0, 0}, 5, {100, 50, 540, 960}, {0, 5}, {370, 50}},
};

TEST(Camera2D, WorldToScreenMatchesHandWorkedValues) {
  // In the off-centre case the point lies one unit right of and one below the centre, so it lands
  // at 540 + 192 = 732 and 960 + 192 = 1152. With the offset viewport the scale is 960 / 10 = 96
  // and the middle is (370, 530), so five units up gives y = 530 - 480 = 50.
  for (const ConversionCase& c : kCases) {
    const Camera2D camera(c.center, c.size, c.viewport);
    const Vec2 screen = camera.WorldToScreen(c.world);
    EXPECT_NEAR(screen.x, c.screen.x, 1e-3) << c.name;
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3) << c.name;
    // Starts from the expected pixel and not from the computed one, so an error in one direction
    // cannot cancel the same error in the other.
    const Vec2 world = camera.ScreenToWorld(c.screen);
    EXPECT_NEAR(world.x, c.world.x, 1e-4) << c.name;
    EXPECT_NEAR(world.y, c.world.y, 1e-4) << c.name;
  }
}

TEST(Camera2D, ScreenToWorldUndoesWorldToScreenAcrossTheView) {
  const Camera2D cameras[] = {
      {{0.5f, -3}, 7, {0, 0, 1080, 2340}},
      {{-4, 10}, 5, {0, 0, 2048, 1536}},
  };
  for (const Camera2D& camera : cameras) {
    // The step of 1.5 is exact in binary, so the loop does reach 12. The grid also goes past the
    // edges of the view, where the conversion must hold as well.
    for (float x = -12; x <= 12; x += 1.5f) {
      for (float y = -12; y <= 12; y += 1.5f) {
        const Vec2 back = camera.ScreenToWorld(camera.WorldToScreen({x, y}));
        EXPECT_NEAR(back.x, x, 1e-4);
        EXPECT_NEAR(back.y, y, 1e-4);
      }
    }
  }
}

TEST(Camera2D, SizeIsHalfTheVisibleHeightAndWidthFollowsTheAspect) {
  const Camera2D portrait({0, 0}, 5, {0, 0, 1080, 1920});
  EXPECT_FLOAT_EQ(portrait.PixelsPerUnit(), 192);
  EXPECT_FLOAT_EQ(portrait.WorldTop(), 5);
  EXPECT_FLOAT_EQ(portrait.WorldBottom(), -5);
  EXPECT_FLOAT_EQ(portrait.WorldRight(), 2.8125f);
  EXPECT_FLOAT_EQ(portrait.WorldToPixels(0.5f), 96);
  EXPECT_FLOAT_EQ(portrait.PixelsToWorld(96), 0.5f);

  const Camera2D landscape({2, 0}, 5, {0, 0, 1920, 1080});
  EXPECT_FLOAT_EQ(landscape.HalfWidth(), 5 * 1920.0f / 1080.0f);
  // Moving the centre shifts the edges but leaves the half width alone: 2 - 8.889 is about -6.889.
  EXPECT_FLOAT_EQ(landscape.WorldLeft(), 2 - 5 * 1920.0f / 1080.0f);
}

TEST(Camera2D, WorldBoxBecomesScreenRectWithYFlipped) {
  const Camera2D camera({0, 0}, 5, {0, 0, 1080, 1920});
  // A 1 x 0.5 box centred one unit above the middle.
  const Rect r = camera.WorldRectToScreen({0, 1}, {1, 0.5f});
  EXPECT_FLOAT_EQ(r.x, 540 - 96);
  // The rectangle starts at its top left corner, which is the box's upper edge in the world: 1 +
  // 0.25 = 1.25 units, or 240 px above the middle, gives 720.
  EXPECT_FLOAT_EQ(r.y, 960 - 192 - 48);
  EXPECT_FLOAT_EQ(r.width, 192);
  EXPECT_FLOAT_EQ(r.height, 96);
}

TEST(Camera2D, EmptyViewportOrSizeMapsToTheCentreInsteadOfDividingByZero) {
  // No height makes the scale 0 / 10 = 0, and no size would divide by zero while working the scale
  // out. Both end up with a scale of 0, which the conversions back to world units must not divide
  // by.
  const Camera2D noHeight({3, 4}, 5, {0, 0, 1080, 0});
  const Camera2D noSize({3, 4}, 0, {0, 0, 1080, 1920});
  for (const Camera2D* camera : {&noHeight, &noSize}) {
    EXPECT_EQ(camera->PixelsPerUnit(), 0);
    EXPECT_EQ(camera->ScreenToWorld({100, 100}), (Vec2{3, 4}));
    EXPECT_EQ(camera->PixelsToWorld(50), 0);
  }
}

}  // namespace
