/*
 * Packs rectangles left to right into rows stacked down a page, tracking each row's used width and
 * the next free y.
 */
#include "engine/graphics/shelf_packer.h"

#include <algorithm>

namespace engine {

std::optional<PixelRect> ShelfPacker::Insert(int w, int h) {
  if (w <= 0 || h <= 0 || w > width_ || h > height_) return std::nullopt;
  // The lowest row the glyph fits in without wasting more than half the row.
  Shelf* best = nullptr;
  Shelf* anyFit = nullptr;
  for (Shelf& shelf : shelves_) {
    if (shelf.height < h || width_ - shelf.used < w) continue;
    if (anyFit == nullptr || shelf.height < anyFit->height) anyFit = &shelf;
    // For h = 10 a row 20 high can be best, but one 21 high is just the fallback for when no new
    // row fits.
    if (shelf.height <= h * 2 && (best == nullptr || shelf.height < best->height)) best = &shelf;
  }
  if (best == nullptr && nextY_ + h <= height_) {
    shelves_.push_back({nextY_, h, 0});
    nextY_ += h;
    best = &shelves_.back();
  }
  if (best == nullptr) best = anyFit;
  if (best == nullptr) return std::nullopt;
  const PixelRect placed{best->used, best->y, w, h};
  best->used += w;
  return placed;
}

// Rows store no width, so a wider page gives existing ones more room at once.
void ShelfPacker::Grow(int width, int height) {
  width_ = std::max(width_, width);
  height_ = std::max(height_, height);
}

}  // namespace engine
