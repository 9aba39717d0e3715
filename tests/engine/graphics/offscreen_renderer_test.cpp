/*
 * Draws with the software renderer into memory and checks single pixels of the result, so shapes,
 * blending, clipping, textures and PNG saving are tested without a window. The fixture gives each
 * of its tests a fresh 400 x 300 renderer, and Draw wraps a lambda in BeginFrame and EndFrame and
 * returns the pixels read afterwards. Solid fills are compared exactly, while blends and gradients
 * get a tolerance.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/image.h"
#include "engine/graphics/sdl/png_file.h"
#include "engine/graphics/sdl/sdl_renderer.h"

namespace {

using engine::Color;
using engine::Image;
using engine::PixelSize;
using engine::Rect;
using engine::Rgba8;
using engine::SdlRenderer;
using engine::Vec2;

constexpr Color kBackground{0.1f, 0.1f, 0.2f, 1};
// The same colour in bytes: 0.1 * 255 = 25.5 rounds up to 26, and 0.2 * 255 = 51. Change both
// constants together, as the tests compare pixels with this one for equality.
constexpr Rgba8 kBackgroundPixel{26, 26, 51, 255};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// An offscreen software renderer: no display, no window, no video driver.
class OffscreenRenderer : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    renderer = SdlRenderer::CreateOffscreen({400, 300}, &error);
    // A fatal failure in SetUp keeps the test body from running, so the bodies use the renderer
    // without a null check.
    ASSERT_NE(renderer, nullptr) << error;
  }

  Image Draw(const std::function<void(SdlRenderer&)>& draw) {
    // The clear in BeginFrame gives every frame a known ground, so a pixel no shape touched must
    // equal kBackgroundPixel.
    renderer->BeginFrame(kBackground);
    draw(*renderer);
    renderer->EndFrame();
    return renderer->ReadPixels();
  }

  std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(OffscreenRenderer, WorksWithoutAnyDisplay) {
  EXPECT_TRUE(renderer->IsOffscreen());
  EXPECT_EQ(renderer->OutputSize(), (PixelSize{400, 300}));
  EXPECT_TRUE(renderer->ReadPixels().Empty()) << "nothing drawn yet";
  const Image frame = Draw([](SdlRenderer&) {});
  ASSERT_EQ(frame.width, 400);
  ASSERT_EQ(frame.height, 300);
  EXPECT_EQ(frame.Pixel(0, 0), kBackgroundPixel);
  EXPECT_EQ(frame.Pixel(399, 299), kBackgroundPixel);
}

TEST_F(OffscreenRenderer, RedRectangleAndBlueCircleLandWhereDrawn) {
  const Image frame = Draw([](SdlRenderer& r) {
    r.FillRect({20, 30, 100, 60}, kRed);
    r.FillCircle({260, 150}, 50, kBlue);
  });
  EXPECT_EQ(frame.Pixel(70, 60), (Rgba8{255, 0, 0, 255})) << "rectangle centre";
  EXPECT_EQ(frame.Pixel(21, 31), (Rgba8{255, 0, 0, 255})) << "just inside a corner";
  // The rectangle spans x 20..120 and y 30..90, so x 18 and y 92 lie about two pixels out, past
  // the soft edge.
  EXPECT_EQ(frame.Pixel(18, 60), kBackgroundPixel) << "left of the rectangle";
  EXPECT_EQ(frame.Pixel(70, 92), kBackgroundPixel) << "below the rectangle";

  EXPECT_EQ(frame.Pixel(260, 150), (Rgba8{0, 0, 255, 255})) << "circle centre";
  EXPECT_EQ(frame.Pixel(260 + 46, 150), (Rgba8{0, 0, 255, 255})) << "inside the rim";
  EXPECT_EQ(frame.Pixel(260 + 53, 150), kBackgroundPixel) << "outside the rim";
  // The bounding box corner is outside a circle.
  EXPECT_EQ(frame.Pixel(260 + 45, 150 + 45), kBackgroundPixel);
}

TEST_F(OffscreenRenderer, RoundedCornersLeaveTheCornerPixelEmpty) {
  const Image frame = Draw([](SdlRenderer& r) { r.FillRect({50, 50, 100, 80}, kRed, 20); });
  // The pixel's centre (51.5, 51.5) is inside both sides, but about 26 pixels from the corner
  // arc's centre at (70, 70), which is more than the radius of 20.
  EXPECT_EQ(frame.Pixel(51, 51), kBackgroundPixel) << "cut-off corner";
  EXPECT_EQ(frame.Pixel(100, 51), (Rgba8{255, 0, 0, 255})) << "top edge middle";
  EXPECT_EQ(frame.Pixel(100, 90), (Rgba8{255, 0, 0, 255}));
}

// Distance from a point inside a rounded rectangle to its edge (negative outside).
float InsideDepth(const Rect& r, float radius, Vec2 p) {
  // Clamping finds the nearest point of the rectangle shrunk by the radius; near a corner that is
  // the arc's centre. For the box {10, 10, 80, 60} with radius 12, the point (10.5, 10.5) is
  // clamped to (22, 22), 16.3 away, which gives 12 - 16.3 = -4.3, so outside. Points over the
  // shrunk rectangle get the radius itself, not their full depth. The radius must not exceed half
  // the shorter side, or the clamp limits cross, which is undefined.
  const float cx = std::clamp(p.x, r.Left() + radius, r.Right() - radius);
  const float cy = std::clamp(p.y, r.Top() + radius, r.Bottom() - radius);
  const float inCorner = radius - (p - Vec2{cx, cy}).Length();
  const float inBox = std::min({p.x - r.Left(), r.Right() - p.x, p.y - r.Top(), r.Bottom() - p.y});
  return std::min(inCorner, inBox);
}

TEST_F(OffscreenRenderer, SeeThroughRoundedShapesHaveNoCracksOrDoubledSeams) {
  // Each pixel inside is covered exactly once: one even grey throughout. A
  // crack would show white (255), a doubled seam dark grey (64); the edge's
  // soft fringe may reach a shade into the body.
  const Rect box{10, 10, 80, 60};
  const Image frame = Draw([&](SdlRenderer& r) {
    r.FillRect({0, 0, 400, 300}, {1, 1, 1, 1});
    r.FillRect(box, {0, 0, 0, 0.5f}, 12);
    r.FillCircle({250, 150}, 40, {0, 0, 0, 0.5f});
  });
  // Half-transparent black over white gives 255 * 0.5 = 127.5. This one sample from the middle of
  // the box is the reference for both shapes, so the scan does not depend on how the blend rounds.
  const Rgba8 grey = frame.Pixel(50, 40);
  EXPECT_NEAR(grey.r, 128, 3);
  int checked = 0;
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 400; ++x) {
      const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      // Pixels are judged at their centres and only when more than 1.5 pixels inside the edge,
      // which keeps the soft fringe out. For the circle that limit is 40 - 1.5 = 38.5.
      const bool deepInBox = InsideDepth(box, 12, p) > 1.5f;
      const bool deepInCircle = (p - Vec2{250, 150}).Length() < 38.5f;
      if (!deepInBox && !deepInCircle) continue;
      ASSERT_NEAR(frame.Pixel(x, y).r, grey.r, 4) << "at " << x << "," << y;
      ++checked;
    }
  }
  // Keeps the scan from passing because it skipped nearly everything. The box offers about 4300
  // such pixels and the circle about 4650, so the floor is well below the real count.
  EXPECT_GT(checked, 4000);
}

TEST_F(OffscreenRenderer, GradientRunsFromTopColourToBottomColour) {
  const Image frame = Draw([](SdlRenderer& r) {
    r.FillRectGradient({0, 0, 400, 300}, {1, 0, 0, 1}, {0, 0, 1, 1});
  });
  const Rgba8 top = frame.Pixel(200, 1);
  const Rgba8 middle = frame.Pixel(200, 150);
  const Rgba8 bottom = frame.Pixel(200, 298);
  EXPECT_GT(top.r, 240);
  EXPECT_LT(top.b, 15);
  EXPECT_GT(bottom.b, 240);
  EXPECT_LT(bottom.r, 15);
  // Halfway down, both colours weigh one half: 255 * 0.5 = 127.5 for red and for blue.
  EXPECT_NEAR(middle.r, 128, 12);
  EXPECT_NEAR(middle.b, 128, 12);
}

TEST_F(OffscreenRenderer, OutlinesLinesAndTrianglesDrawOnlyTheirPixels) {
  const Image frame = Draw([](SdlRenderer& r) {
    r.StrokeRect({20, 20, 100, 100}, kRed, 4);
    r.DrawLine({200, 20}, {200, 120}, kBlue, 6);
    r.FillTriangle({250, 200}, {350, 200}, {300, 280}, {0, 1, 0, 1});
    r.StrokeCircle({80, 220}, 40, kBlue, 4);
  });
  EXPECT_EQ(frame.Pixel(20, 70), (Rgba8{255, 0, 0, 255})) << "outline's left side";
  EXPECT_EQ(frame.Pixel(70, 70), kBackgroundPixel) << "outline is hollow";
  EXPECT_EQ(frame.Pixel(200, 70), (Rgba8{0, 0, 255, 255})) << "line";
  EXPECT_EQ(frame.Pixel(210, 70), kBackgroundPixel) << "beside the line";
  EXPECT_EQ(frame.Pixel(300, 220), (Rgba8{0, 255, 0, 255})) << "triangle";
  // At y 270 the triangle has narrowed to about x 294..306, so this pixel is in its bounding box
  // but not in the shape.
  EXPECT_EQ(frame.Pixel(260, 270), kBackgroundPixel) << "outside the triangle";
  // The pixel's centre is about 40.5 from the ring's centre, so the stroke has to reach beyond the
  // radius of 40 and cannot lie wholly inside it.
  EXPECT_EQ(frame.Pixel(80 + 40, 220), (Rgba8{0, 0, 255, 255})) << "ring";
  EXPECT_EQ(frame.Pixel(80, 220), kBackgroundPixel) << "ring is hollow";
}

TEST_F(OffscreenRenderer, HalfTransparentColourBlendsWithWhatIsBelow) {
  const Image frame = Draw([](SdlRenderer& r) {
    r.FillRect({0, 0, 400, 300}, {1, 1, 1, 1});
    r.FillRect({100, 100, 50, 50}, {0, 0, 0, 0.5f});
  });
  const Rgba8 p = frame.Pixel(125, 125);
  EXPECT_NEAR(p.r, 128, 3);
  EXPECT_NEAR(p.g, 128, 3);
}

TEST_F(OffscreenRenderer, ClipLimitsDrawingAndNestedClipsIntersect) {
  const Image frame = Draw([](SdlRenderer& r) {
    r.PushClip({0, 0, 200, 300});
    r.PushClip({100, 0, 300, 100});  // leaves x 100..200, y 0..100
    r.FillRect({0, 0, 400, 300}, kRed);
    r.PopClip();
    r.FillRect({0, 200, 400, 100}, kBlue);  // only the left half shows
    r.PopClip();
    r.PushClip({300, 0, 0, 0});  // empty: nothing at all
    r.FillRect({0, 0, 400, 300}, {0, 1, 0, 1});
    r.PopClip();
  });
  EXPECT_EQ(frame.Pixel(150, 50), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(frame.Pixel(50, 50), kBackgroundPixel);
  EXPECT_EQ(frame.Pixel(250, 50), kBackgroundPixel);
  EXPECT_EQ(frame.Pixel(150, 150), kBackgroundPixel);
  EXPECT_EQ(frame.Pixel(100, 250), (Rgba8{0, 0, 255, 255}));
  // If the empty clip were taken as no clip, the last fill would turn this pixel green.
  EXPECT_EQ(frame.Pixel(300, 250), kBackgroundPixel);
  EXPECT_FALSE(renderer->CurrentClip());
}

TEST_F(OffscreenRenderer, TexturedQuadIsTintedAndStretched) {
  const engine::TextureId texture = renderer->CreateTexture(2, 1);
  ASSERT_TRUE(texture);
  EXPECT_EQ(renderer->TextureSize(texture), (PixelSize{2, 1}));
  // Left texel white, right texel transparent.
  const std::uint8_t pixels[] = {255, 255, 255, 255, 255, 255, 255, 0};
  // The last argument is the length of a row in bytes: 2 texels * 4 bytes = 8.
  renderer->UpdateTexture(texture, {0, 0, 2, 1}, pixels, 8);
  const Image frame = Draw([&](SdlRenderer& r) {
    r.DrawTexture(texture, {100, 100, 200, 100}, {1, 1, 0, 1});  // yellow tint
  });
  // Stretched to 200 pixels, each texel covers 100, with the seam at x 200. The samples at x 120
  // and x 290 stay far from it, where filtering could mix the two.
  const Rgba8 left = frame.Pixel(120, 150);
  EXPECT_GT(left.r, 240);
  EXPECT_GT(left.g, 240);
  EXPECT_LT(left.b, 15) << "tint took the blue out of white";
  EXPECT_EQ(frame.Pixel(290, 150), kBackgroundPixel) << "transparent texel";
  renderer->DestroyTexture(texture);
  EXPECT_EQ(renderer->TextureSize(texture), (PixelSize{}));
}

TEST_F(OffscreenRenderer, SavedPngLoadsBackWithTheSameSizeAndPixels) {
  Draw([](SdlRenderer& r) { r.FillRect({10, 10, 50, 50}, kRed); });
  // The process id in the name keeps test runs going on at the same time from overwriting each
  // other's file.
  const auto path = std::filesystem::temp_directory_path() /
                    ("pellmire_frame_" + std::to_string(::getpid()) + ".png");
  std::string error;
  ASSERT_TRUE(renderer->SavePng(path.string(), &error)) << error;
  const Image loaded = engine::LoadImagePng(path.string(), &error);
  // Removed before the checks below, since a failed ASSERT leaves the test at once and would leave
  // the file behind.
  std::filesystem::remove(path);
  ASSERT_FALSE(loaded.Empty()) << error;
  EXPECT_EQ(loaded.width, 400);
  EXPECT_EQ(loaded.height, 300);
  EXPECT_EQ(loaded.Pixel(30, 30), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(loaded.Pixel(100, 100), kBackgroundPixel);
}

TEST_F(OffscreenRenderer, SavingIntoAMissingFolderFailsWithAReason) {
  // A frame has to exist first, otherwise saving would fail for want of pixels and not because of
  // the folder.
  Draw([](SdlRenderer&) {});
  std::string error;
  EXPECT_FALSE(renderer->SavePng("/nonexistent-folder/frame.png", &error));
  // The reason alone: the caller names the file, once.
  EXPECT_EQ(error, std::strerror(ENOENT));
}

TEST_F(OffscreenRenderer, SavingBeforeAnyFrameFailsInsteadOfWritingGarbage) {
  std::string error;
  EXPECT_FALSE(renderer->SavePng("unused.png", &error));
  EXPECT_FALSE(error.empty());
  // The path is relative, so a file of this name already in the working directory would fail the
  // test too.
  EXPECT_FALSE(std::filesystem::exists("unused.png"));
}

TEST_F(OffscreenRenderer, ShapesOfOneKindAreBatchedIntoOneDrawCall) {
  Draw([](SdlRenderer& r) {
    for (int i = 0; i < 50; ++i) {
      r.FillRect({static_cast<float>(i * 8), 10, 6, 6}, kRed);
      r.FillCircle({static_cast<float>(i * 8), 50}, 3, kBlue);
    }
  });
  // Rectangles and circles alternate, 100 shapes in two colours, so neither a change of shape nor
  // of colour may end the batch.
  EXPECT_EQ(renderer->DrawCallCount(), 1u);
}

// A plain TEST, as it needs no renderer from the fixture. One zero side is enough for the refusal,
// although the height is valid.
TEST(OffscreenRendererCreation, RefusesAnEmptySize) {
  std::string error;
  EXPECT_EQ(SdlRenderer::CreateOffscreen({0, 100}, &error), nullptr);
  EXPECT_FALSE(error.empty());
}

}  // namespace
