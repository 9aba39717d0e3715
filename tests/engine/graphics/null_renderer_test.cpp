/*
 * Checks a renderer that draws nothing but keeps the books of a real one: a counter for each kind
 * of call, an in-frame flag, a table of texture sizes and a font cache. The tests make calls and
 * read those records back, and no pixel is looked at. The last test joins two of the records,
 * because glyph atlas pages are textures of the same renderer and must leave its size table when
 * the font changes.
 */
#include "engine/graphics/null_renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::NullRenderer;
using engine::PixelSize;

TEST(NullRenderer, CountsWhatItIsAskedToDraw) {
  NullRenderer renderer({540, 960});
  EXPECT_EQ(renderer.OutputSize(), (PixelSize{540, 960}));
  for (int frame = 0; frame < 3; ++frame) {
    renderer.BeginFrame({0, 0, 0, 1});
    EXPECT_TRUE(renderer.InFrame());
    renderer.FillRect({0, 0, 10, 10}, {1, 0, 0, 1});
    renderer.StrokeRect({0, 0, 10, 10}, {1, 0, 0, 1}, 2, 4);
    renderer.FillCircle({5, 5}, 3, {0, 0, 1, 1});
    renderer.DrawLine({0, 0}, {5, 5}, {1, 1, 1, 1}, 1);
    renderer.FillTriangle({0, 0}, {1, 0}, {0, 1}, {1, 1, 1, 1});
    renderer.DrawText("Level 12", {0, 0}, {});
    renderer.EndFrame();
  }
  const engine::RenderCounts& counts = renderer.Counts();
  EXPECT_EQ(counts.frames, 3u);
  // The filled and the outlined rectangle share one counter, so three frames give 3 * 2 = 6.
  EXPECT_EQ(counts.rects, 6u);
  EXPECT_EQ(counts.circles, 3u);
  EXPECT_EQ(counts.lines, 3u);
  EXPECT_EQ(counts.triangles, 3u);
  EXPECT_EQ(counts.texts, 3u);
  EXPECT_EQ(counts.meshes, 0u) << "shapes are counted, not turned into triangles";
  EXPECT_FALSE(renderer.InFrame());
}

TEST(NullRenderer, KeepsTextureSizesAndMeasuresWithTheRealFont) {
  NullRenderer renderer;
  const engine::TextureId texture = renderer.CreateTexture(64, 32);
  EXPECT_TRUE(texture);
  EXPECT_EQ(renderer.TextureSize(texture), (PixelSize{64, 32}));
  renderer.DestroyTexture(texture);
  EXPECT_EQ(renderer.TextureSize(texture), (PixelSize{}));
  EXPECT_FALSE(renderer.CreateTexture(0, 10));

  // Layout in a headless run matches the window's.
  EXPECT_GT(renderer.MeasureText("Level 12", 32).width, 64);
}

TEST(NullRenderer, ChangingTheFontGivesTheOldAtlasTexturesBack) {
  NullRenderer renderer;
  engine::GlyphAtlas* atlas = renderer.Fonts().Atlas(32);
  ASSERT_NE(atlas, nullptr) << renderer.Fonts().Error();
  std::vector<engine::GlyphAtlas::Quad> quads;
  // Layout brings the glyphs into the atlas and Upload hands the page to the renderer; both come
  // before the page's texture is asked for.
  atlas->Layout("Level 12", {0, 0}, engine::HAlign::Left, engine::VAlign::Top, quads);
  atlas->Upload(renderer);
  const engine::TextureId page = atlas->PageTexture(0);
  ASSERT_TRUE(page);
  EXPECT_EQ(renderer.TextureSize(page), (PixelSize{256, 256}));
  EXPECT_EQ(renderer.Counts().textureUploads, 1u);

  const std::string file = renderer.Fonts().FontFile();
  // Setting the path already in use still drops the old atlases, so from here on the test reads
  // only the saved texture id and no longer touches the atlas pointer.
  renderer.SetFontFile(file);
  EXPECT_EQ(renderer.TextureSize(page), (PixelSize{})) << "the old page texture is destroyed";
}

}  // namespace
