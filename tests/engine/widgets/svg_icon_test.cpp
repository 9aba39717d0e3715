/*
 * Draws one small SVG disc at two levels: first through RasteriseSvg alone, which gives an image
 * or an empty image with an error text, then as a SvgIcon shown by a UIImage on the fixture's
 * canvas. The canvas tests share one path: DrawFrames runs the widgets through a renderer, and the
 * renderer's counters or pixels tell what came of it. The counters show when a texture is made and
 * when an earlier one serves again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/graphics/null_renderer.h"
#include "engine/graphics/sdl/sdl_renderer.h"
#include "engine/graphics/sdl/svg_file.h"
#include "engine/widgets/svg_icon.h"
#include "engine/widgets/ui_image.h"
#include "tests/engine/widgets/widget_fixture.h"

namespace widgets_test {
namespace {

// A red disc on a transparent square, outlined the way the game's pictures are.
constexpr const char* kRedDisc =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64" width="64" height="64">)"
    R"(<circle cx="32" cy="32" r="26" fill="#FF0000" stroke="#000000" stroke-width="4"/></svg>)";

TEST(SvgRaster, APictureIsDrawnAtTheSizeAskedWhateverItsRootSays) {
  for (const int size : {16, 32, 64, 128, 200}) {
    std::string error;
    const engine::Image image = engine::RasteriseSvg(kRedDisc, size, &error);
    ASSERT_EQ(image.width, size) << error;
    ASSERT_EQ(image.height, size);
    // In the 64-unit picture the outlined disc reaches 26 + 2 = 28 units from the centre, while a
    // corner lies about 45 away, so the centre is solid red and the corner untouched at each size.
    const engine::Rgba8 centre = image.Pixel(size / 2, size / 2);
    EXPECT_GT(centre.r, 200) << size;
    EXPECT_LT(centre.g, 40) << size;
    EXPECT_EQ(centre.a, 255) << size;
    EXPECT_EQ(image.Pixel(0, 0).a, 0) << "the corners stay transparent at " << size;
  }
}

TEST(SvgRaster, TextThatIsNoPictureGivesNoImageAndSaysWhy) {
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"no svg element", "<html><body>hello</body></html>"},
      {"an unclosed root", "<svg viewBox=\"0 0 64 64\""},
      {"nothing drawn", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64"></svg>)"},
      {"empty text", ""},
  };
  for (const Case& c : cases) {
    // A fresh string for each case, so a message left by the case before cannot pass for this
    // one's.
    std::string error;
    EXPECT_TRUE(engine::RasteriseSvg(c.text, 32, &error).Empty()) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

class SvgIconOnCanvas : public WidgetTest {
 protected:
  SvgIconOnCanvas() {
    // The fixture keeps its own share of the icon that the sprite draws, so TexturesMade is asked
    // of the same object.
    icon = std::make_shared<engine::SvgIcon>(kRedDisc);
    image = &engine::MakeImage(root(), "icon", {1, 1, 1, 1}, {60, 60});
    image->sprite = std::make_shared<const engine::Sprite>(engine::MakeSvgSprite("disc", icon));
  }
  void DrawFrames(engine::Renderer& renderer, int frames) {
    for (int i = 0; i < frames; ++i) {
      renderer.BeginFrame({0, 0, 0, 1});
      widgets().DrawTo(renderer);
      renderer.EndFrame();
    }
  }

  std::shared_ptr<engine::SvgIcon> icon;
  engine::UIImage* image = nullptr;
};

TEST_F(SvgIconOnCanvas, ThePictureIsRasterisedOnceAndThenOnlyDrawn) {
  engine::NullRenderer renderer({1080, 1920});
  DrawFrames(renderer, 20);
  EXPECT_EQ(renderer.Counts().textureUploads, 1U);
  EXPECT_EQ(renderer.Counts().textures, 20U) << "every frame draws the picture";
  EXPECT_EQ(icon->TexturesMade(), 1U);
  // Shown at another size step, it gets a texture of that size, once.
  image->GetNode().GetComponent<engine::RectTransform>()->sizeDelta = {120, 120};
  // 120 units fall in another size step than 60, hence one upload in five frames: the total goes
  // from 1 to 2.
  DrawFrames(renderer, 5);
  EXPECT_EQ(renderer.Counts().textureUploads, 2U);
  // A size within the same step shares the texture.
  image->GetNode().GetComponent<engine::RectTransform>()->sizeDelta = {110, 110};
  DrawFrames(renderer, 5);
  EXPECT_EQ(renderer.Counts().textureUploads, 2U);
}

TEST_F(SvgIconOnCanvas, EachRendererGetsItsOwnTexture) {
  engine::NullRenderer first({1080, 1920});
  DrawFrames(first, 2);
  engine::NullRenderer second({1080, 1920});
  DrawFrames(second, 2);
  EXPECT_EQ(first.Counts().textureUploads, 1U);
  EXPECT_EQ(second.Counts().textureUploads, 1U) << "a texture of another renderer is not drawn";
}

TEST_F(SvgIconOnCanvas, TheOffscreenRendererShowsThePicturesPixels) {
  std::string error;
  auto renderer = engine::SdlRenderer::CreateOffscreen({1080, 1920}, &error);
  ASSERT_NE(renderer, nullptr) << error;
  DrawFrames(*renderer, 1);
  const engine::Image frame = renderer->ReadPixels();
  // The icon's 60 x 60 box is centred on the screen; its disc fills the middle.
  const engine::Rgba8 centre = frame.Pixel(540, 960);
  EXPECT_GT(centre.r, 200);
  EXPECT_LT(centre.g, 40);
  // The box spans 510 to 570 across and 930 to 990 down, so (511, 931) is just inside its corner.
  // The outlined disc has a radius of 28 * 60 / 64 = 26.25 pixels here, well short of the corner,
  // so the black clear colour shows.
  EXPECT_LT(frame.Pixel(540 - 29, 960 - 29).r, 60) << "the square's corner shows the background";
}

}  // namespace
}  // namespace widgets_test
