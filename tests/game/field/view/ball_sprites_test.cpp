/*
 * Checks the sheet of ball pictures at three stages: the pixels painted for each look, the texture
 * made from them, and the quad that shows one cell. The pixel test paints into a plain image and
 * reads it back, while the others go through a null renderer, which still tracks texture sizes.
 * Prepare has to come before a ball is appended, since it settles the cell size that the quad is
 * built from.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/graphics/null_renderer.h"
#include "game/field/view/ball_sprites.h"
#include "game/field/view/field_view.h"

namespace pellmire {
namespace {

// Lays the looks out row by row, a look's column being its number modulo kColumns and its row the
// quotient; the pixel test finds its cells by the same sum.
engine::Image Sheet(float radius) {
  const int cell = BallSprites::CellSizeFor(radius);
  engine::Image sheet;
  sheet.width = cell * BallSprites::kColumns;
  sheet.height = cell * BallSprites::kRows;
  // Zero alpha everywhere first, so a pixel that Paint leaves alone reads as clear.
  sheet.rgba.assign(static_cast<std::size_t>(sheet.Pitch() * sheet.height), 0);
  for (int look = 0; look < BallSprites::kLooks; ++look) {
    BallSprites::Paint(static_cast<BallLook>(look), radius, cell, sheet,
                       (look % BallSprites::kColumns) * cell,
                       (look / BallSprites::kColumns) * cell);
  }
  return sheet;
}

TEST(BallSprites, EveryLookIsARoundOpaqueBallInItsOwnColourWithClearCorners) {
  const float radius = 12;
  const int cell = BallSprites::CellSizeFor(radius);
  const engine::Image sheet = Sheet(radius);
  std::set<std::uint32_t> centres;
  for (int look = 0; look < BallSprites::kLooks; ++look) {
    const int x0 = (look % BallSprites::kColumns) * cell;
    const int y0 = (look / BallSprites::kColumns) * cell;
    const int mid = cell / 2;
    // Inside the body, half way to the rim on the shaded side: opaque.
    const engine::Rgba8 body = sheet.Pixel(x0 + mid + 4, y0 + mid + 4);
    EXPECT_EQ(body.a, 255) << look;
    // The cell's corners are clear, so neighbours never bleed into each other.
    EXPECT_EQ(sheet.Pixel(x0, y0).a, 0) << look;
    EXPECT_EQ(sheet.Pixel(x0 + cell - 1, y0 + cell - 1).a, 0) << look;
    // Just outside the rim only the glow (if any) remains: well below opaque.
    EXPECT_LT(sheet.Pixel(x0 + mid + 15, y0 + mid).a, 160) << look;
    // Red, green and blue are packed into one number without alpha, so two looks with the same
    // body colour collapse into one entry and the count below falls short.
    centres.insert(static_cast<std::uint32_t>(body.r << 16 | body.g << 8 | body.b));
  }
  EXPECT_EQ(centres.size(), static_cast<std::size_t>(BallSprites::kLooks))
      << "no two looks share a colour";
}

TEST(BallSprites, TheSheetIsPaintedOnceAndAgainOnlyWhenTheSizeChanges) {
  engine::NullRenderer renderer;
  BallSprites sprites;
  sprites.Prepare(renderer, 14.6f);
  ASSERT_TRUE(sprites.Texture());
  const engine::TextureId first = sprites.Texture();
  for (int frame = 0; frame < 10; ++frame)
    sprites.Prepare(renderer, 14.6f);
  // In quarter pixels the two radii are 58.4 and 58.48, too close to call for a new sheet.
  sprites.Prepare(renderer, 14.62f);  // the same quarter pixel
  EXPECT_EQ(sprites.PaintCount(), 1u);
  EXPECT_EQ(renderer.TextureSize(first).width, sprites.CellSize() * BallSprites::kColumns);

  sprites.Prepare(renderer, 20.0f);  // the window grew
  EXPECT_EQ(sprites.PaintCount(), 2u);
  // The first id was copied before the repaint, so it can still be asked about; a width of 0 means
  // the renderer no longer holds that texture.
  EXPECT_EQ(renderer.TextureSize(first).width, 0) << "the old sheet was given back";
  sprites.Release(renderer);
  EXPECT_FALSE(sprites.Texture());
}

TEST(BallSprites, ABallIsOneQuadCentredOnItsPlace) {
  engine::NullRenderer renderer;
  BallSprites sprites;
  sprites.Prepare(renderer, 10);
  engine::Mesh mesh;
  sprites.AppendBall(mesh, BallLook::SNIPER, {100, 200});
  ASSERT_EQ(mesh.vertices.size(), 4u);
  EXPECT_EQ(mesh.indices.size(), 6u);
  // The quad spans the whole cell, glow margin included, not just the ball's radius of 10. Vertex
  // 0 is checked as the left edge and vertex 2 as the bottom, with half a pixel of tolerance.
  const float half = static_cast<float>(sprites.CellSize()) / 2;
  EXPECT_NEAR(mesh.vertices[0].position.x, 100 - half, 0.5f);
  EXPECT_NEAR(mesh.vertices[2].position.y, 200 + half, 0.5f);
  // SNIPER is the third look: the third cell of the top row.
  EXPECT_FLOAT_EQ(mesh.vertices[0].uv.x, 2.0f / BallSprites::kColumns);
  EXPECT_FLOAT_EQ(mesh.vertices[0].uv.y, 0.0f);
}

}  // namespace
}  // namespace pellmire
