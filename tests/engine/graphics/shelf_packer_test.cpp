/*
 * Checks a packer that hands out places in a page until a rectangle no longer fits, and that can
 * then be enlarged. Each new place is compared with those handed out before, because a place once
 * given must stay valid, even after Grow.
 */
#include "engine/graphics/shelf_packer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::PixelRect;
using engine::ShelfPacker;

bool Overlap(const PixelRect& a, const PixelRect& b) {
  // The comparisons are strict, so rectangles that only share an edge, such as x 0..16 and x
  // 16..32, do not overlap.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(ShelfPacker, PlacedRectsStayInsideAndNeverOverlap) {
  ShelfPacker packer(128, 128);
  std::vector<PixelRect> placed;
  for (int i = 0; i < 400; ++i) {
    // Widths run through 3..15 and heights through 4..14 in a fixed pattern, so each run packs the
    // same rectangles.
    const int w = 3 + (i * 7) % 13;
    const int h = 4 + (i * 5) % 11;
    const auto spot = packer.Insert(w, h);
    if (!spot) break;
    EXPECT_EQ(spot->width, w);
    EXPECT_EQ(spot->height, h);
    EXPECT_GE(spot->x, 0);
    EXPECT_GE(spot->y, 0);
    EXPECT_LE(spot->x + w, 128);
    EXPECT_LE(spot->y + h, 128);
    for (const PixelRect& other : placed)
      ASSERT_FALSE(Overlap(*spot, other));
    placed.push_back(*spot);
  }
  EXPECT_GT(placed.size(), 100u);
}

TEST(ShelfPacker, FullPageRefusesUntilItGrows) {
  ShelfPacker packer(32, 32);
  std::vector<PixelRect> placed;
  while (const auto spot = packer.Insert(16, 16))
    placed.push_back(*spot);
  EXPECT_EQ(placed.size(), 4u);
  EXPECT_FALSE(packer.Insert(16, 16));
  EXPECT_FALSE(packer.Insert(40, 8)) << "wider than the page";

  packer.Grow(64, 32);
  const auto wider = packer.Insert(16, 16);
  ASSERT_TRUE(wider);
  EXPECT_GE(wider->x, 32) << "new room is to the right; old spots stay taken";
  for (const PixelRect& other : placed)
    EXPECT_FALSE(Overlap(*wider, other));
}

}  // namespace
