/*
 * Checks text from finding a font to the finished pixels: measuring, drawing, alignment and the
 * glyph atlas, which keeps rasterized glyphs for one size. The fixture needs the default font and
 * a 600 x 200 offscreen renderer; its Draw makes one frame on black, so whatever is not black is
 * ink. Counters on the atlas tell what work a draw caused, so they are saved first and compared
 * after further draws. The tests outside the fixture cover missing font files and the font lookup
 * itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/graphics/font_file.h"
#include "engine/graphics/glyph_atlas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/null_renderer.h"
#include "engine/graphics/sdl/sdl_renderer.h"

namespace {

using engine::Color;
using engine::GlyphAtlas;
using engine::HAlign;
using engine::Image;
using engine::Rgba8;
using engine::SdlRenderer;
using engine::TextSize;
using engine::TextStyle;
using engine::VAlign;

// Has to stay pure black: InkedPixels counts each pixel with a channel other than 0, so another
// colour would make the empty background count as ink.
constexpr Color kBackground{0, 0, 0, 1};
const std::string kChinese = "\xE7\xAC\xAC 12 \xE5\x85\xB3";  // "第 12 关"

// Counts the pixels inside a box that differ from the black background.
int InkedPixels(const Image& image, int x0, int y0, int x1, int y1) {
  int inked = 0;
  // x1 and y1 are exclusive, so neighbouring boxes can share a border without counting a pixel
  // twice.
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Rgba8 p = image.Pixel(x, y);
      if (p.r != 0 || p.g != 0 || p.b != 0) ++inked;
    }
  }
  return inked;
}

class Text : public ::testing::Test {
 protected:
  void SetUp() override {
    const engine::FontLookup font = engine::FindDefaultFont();
    // Without the default font, the tests of this fixture fail here with the reason from the
    // lookup, and not later with puzzling pixel counts.
    ASSERT_TRUE(font.Found()) << font.error;
    std::string error;
    renderer = SdlRenderer::CreateOffscreen({600, 200}, &error);
    ASSERT_NE(renderer, nullptr) << error;
  }

  Image Draw(const std::string& text, TextStyle style, engine::Vec2 at) {
    renderer->BeginFrame(kBackground);
    renderer->DrawText(text, at, style);
    renderer->EndFrame();
    return renderer->ReadPixels();
  }

  std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(Text, DrawnTextInksPixelsOnlyInsideItsBox) {
  const TextStyle style{40, {1, 1, 1, 1}, HAlign::Left, VAlign::Top};
  const TextSize size = renderer->MeasureText("Level 12", 40);
  const Image frame = Draw("Level 12", style, {20, 30});
  // The cast drops the fraction of the size, so 2 pixels are added to cover that and the soft edge
  // of the last glyph.
  const int x1 = 20 + static_cast<int>(size.width) + 2;
  const int y1 = 30 + static_cast<int>(size.height) + 2;
  EXPECT_GT(InkedPixels(frame, 20, 30, x1, y1), 200);
  EXPECT_EQ(InkedPixels(frame, 0, 0, 600, 28), 0) << "above the text";
  EXPECT_EQ(InkedPixels(frame, x1 + 2, 0, 600, 200), 0) << "right of the text";
}

TEST_F(Text, ChineseTextDrawsToo) {
  const Image frame = Draw(kChinese, {40, {1, 1, 1, 1}}, {20, 30});
  EXPECT_GT(InkedPixels(frame, 20, 30, 300, 90), 200);
}

TEST_F(Text, TextTakesItsColour) {
  const Image frame = Draw("HHHH", {60, {1, 0, 0, 1}}, {20, 20});
  int red = 0;
  for (int y = 20; y < 100; ++y) {
    for (int x = 20; x < 200; ++x) {
      const Rgba8 p = frame.Pixel(x, y);
      // Red text blended over black only gives darker reds at the glyph edges, so green and blue
      // must be 0 throughout. The count below takes only reds above 200, which leaves out faint
      // edge pixels.
      EXPECT_EQ(p.g, 0);
      EXPECT_EQ(p.b, 0);
      if (p.r > 200) ++red;
    }
  }
  EXPECT_GT(red, 100);
}

TEST_F(Text, MeasuresSensibleSizes) {
  const TextSize level = renderer->MeasureText("Level 12", 32);
  EXPECT_GT(level.width, 32 * 2);  // eight glyphs, none wider than the size
  EXPECT_LT(level.width, 32 * 8);
  EXPECT_GE(level.height, 32);
  EXPECT_LT(level.height, 32 * 2);

  const TextSize chinese = renderer->MeasureText(kChinese, 32);
  EXPECT_GT(chinese.width, 32 * 2) << "two full-width characters and three narrow ones";
  // The line height depends on font and size, not on the characters, so both texts are equally
  // tall.
  EXPECT_EQ(chinese.height, level.height);

  const TextSize twice = renderer->MeasureText("Level 12Level 12", 32);
  EXPECT_NEAR(twice.width, 2 * level.width, 2);
  // Double the size gives about double the width; 1.8 leaves room for glyph widths that do not
  // scale exactly.
  EXPECT_GT(renderer->MeasureText("Level 12", 64).width, 1.8f * level.width);
}

TEST_F(Text, LinesStackAndTheWidestLineGivesTheWidth) {
  const TextSize one = renderer->MeasureText("BALLS", 30);
  const TextSize two = renderer->MeasureText("BALLS\n3/30", 30);
  EXPECT_EQ(two.width, one.width);
  EXPECT_GT(two.height, one.height * 1.5f);
  EXPECT_GT(renderer->MeasureText("", 30).height, 0) << "an empty text is one empty line";
  EXPECT_EQ(renderer->MeasureText("", 30).width, 0);
}

TEST_F(Text, CentredTextIsCentredOnThePoint) {
  const Image frame = Draw("888", {40, {1, 1, 1, 1}, HAlign::Center, VAlign::Middle}, {300, 100});
  // The four boxes split the same area at the point (300, 100), once down the middle and once
  // across it. An 8 is almost the same on both sides, so the ink should balance; its upper loop is
  // often the smaller one, and the vertical check allows a quarter instead of a fifth.
  const int left = InkedPixels(frame, 200, 50, 300, 150);
  const int right = InkedPixels(frame, 300, 50, 400, 150);
  const int top = InkedPixels(frame, 200, 50, 400, 100);
  const int bottom = InkedPixels(frame, 200, 100, 400, 150);
  ASSERT_GT(left + right, 100);
  EXPECT_NEAR(left, right, (left + right) / 5);
  EXPECT_NEAR(top, bottom, (top + bottom) / 4);
}

TEST_F(Text, SeenTextIsNeitherRasterizedNorUploadedAgain) {
  const TextStyle style{36, {1, 1, 1, 1}};
  Draw("Level 12", style, {10, 10});
  // This is the atlas the draw above has just filled, as atlases are looked up by size. Its
  // counters are saved here as the base for the draws that follow.
  GlyphAtlas* atlas = renderer->Fonts().Atlas(36);
  ASSERT_NE(atlas, nullptr);
  const std::size_t uploads = atlas->UploadCount();
  const std::size_t rasterized = atlas->RasterizedCount();
  EXPECT_GT(uploads, 0u);
  EXPECT_EQ(rasterized, 6u) << "L, e, v, l, 1, 2 (the space has no pixels)";

  for (int frame = 0; frame < 5; ++frame)
    Draw("Level 12", style, {10, 10});
  Draw("12 Level", style, {10, 10});  // the same glyphs in another order
  EXPECT_EQ(atlas->UploadCount(), uploads);
  EXPECT_EQ(atlas->RasterizedCount(), rasterized);

  Draw("Level 13", style, {10, 10});  // one new glyph: one small upload
  EXPECT_EQ(atlas->RasterizedCount(), rasterized + 1);
  EXPECT_EQ(atlas->UploadCount(), uploads + 1);
}

TEST_F(Text, AtlasGrowsForManyNewCharactersAndOldTextStillDraws) {
  const TextStyle style{48, {1, 1, 1, 1}};
  const Image before = Draw("Level 12", style, {10, 10});
  GlyphAtlas* atlas = renderer->Fonts().Atlas(48);
  ASSERT_NE(atlas, nullptr);
  // Saved before the large draw, because page 0 itself grows and would afterwards report only its
  // new size.
  const engine::PixelSize firstSize = atlas->PageSize(0);

  // 600 CJK ideographs: far more than a first page holds at 48 px.
  std::string many;
  // Each code point here, 0x4E00 to 0x5057, takes three bytes in UTF-8, holding its top 4, middle
  // 6 and low 6 bits. 0x4E00 becomes E4 B8 80. A range starting below 0x800 or going past 0xFFFF
  // would need another form.
  for (char32_t cp = 0x4E00; cp < 0x4E00 + 600; ++cp) {
    many += static_cast<char>(0xE0 | (cp >> 12));
    many += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    many += static_cast<char>(0x80 | (cp & 0x3F));
  }
  // At 48 pixels the line runs far beyond the 600-pixel frame, yet the glyphs outside it must
  // enter the atlas as well, or the count of 600 below is not reached.
  Draw(many, style, {10, 10});
  EXPECT_GT(atlas->GrowCount(), 0u);
  const engine::PixelSize grownSize = atlas->PageSize(0);
  EXPECT_GT(grownSize.width * grownSize.height, firstSize.width * firstSize.height);
  EXPECT_GE(atlas->RasterizedCount(), 600u);

  const Image after = Draw("Level 12", style, {10, 10});
  // The whole frames are compared byte for byte, so a glyph read from even a slightly shifted
  // place in the grown page would show.
  EXPECT_EQ(after.rgba, before.rgba) << "glyphs kept their place when the page grew";
}

TEST(TextWithoutFont, MissingFontFileMeasuresZeroAndDrawsNothing) {
  engine::NullRenderer renderer;
  renderer.SetFontFile("/nonexistent/font.ttf");
  // A bad path shows up in what follows: text measures zero, the atlas is null and Error names the
  // path. Code that asks for an atlas therefore has to check for null.
  EXPECT_EQ(renderer.MeasureText("Level 12", 32).width, 0);
  EXPECT_EQ(renderer.Fonts().Atlas(32), nullptr);
  EXPECT_NE(renderer.Fonts().Error().find("/nonexistent/font.ttf"), std::string::npos);
}

TEST(TextWithoutFont, OpeningAMissingFontSaysWhy) {
  std::string error;
  EXPECT_EQ(GlyphAtlas::Open("/nonexistent/font.ttf", 32, 2048, &error), nullptr);
  EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos) << error;
}

TEST(FontLookup, FindsTheGameFontOrSaysWhatToInstall) {
  const engine::FontLookup found = engine::FindDefaultFont();
  // Passes with or without the font installed, since each outcome has its own check: the path when
  // found, the package to install when not.
  if (found.Found()) {
    EXPECT_NE(found.path.find("microhei"), std::string::npos) << found.path;
  } else {
    EXPECT_NE(found.error.find("fonts-wqy-microhei"), std::string::npos);
  }
}

}  // namespace
