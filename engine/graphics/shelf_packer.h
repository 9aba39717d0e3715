#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/rect.h"

namespace engine {

// Places rectangles (glyphs) in rows on a page. Rows keep their place when the
// page grows, so what was placed stays where it is.
class ShelfPacker {
 public:
  ShelfPacker(int width, int height) : width_(width), height_(height) {}

  // A free spot of w x h, or nothing when the page is full for it.
  std::optional<PixelRect> Insert(int w, int h);
  // Makes the page larger (never smaller).
  void Grow(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;
  };
  std::vector<Shelf> shelves_;
  int width_;
  int height_;
  int nextY_ = 0;
};

}  // namespace engine
