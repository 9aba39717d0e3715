/*
 * Files the bounds of static shapes in a uniform grid, so that a query looks only at the cells its
 * box touches. Build picks the cell size from the area and the number of entries, files entry
 * indices cell by cell in one flat array, and sums the counts so that an empty box of cells is
 * known from four reads. The order is Clear, Add for each shape, then Build; an entry added later
 * is not found until the next Build.
 */
#include "engine/physics/static_shape_grid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// About this many cells per shape: most hold one or two shapes, and a query
// of a short move looks at a handful.
constexpr float kCellsPerShape = 2.0f;
constexpr int kMaxCellsPerSide = 256;

}  // namespace

// Zero columns make Query return at once, so the old cell arrays left here are not read.
void StaticShapeGrid::Clear() {
  entries_.clear();
  columns_ = 0;
  rows_ = 0;
}

StaticShapeGrid::Bounds StaticShapeGrid::BoundsOf(const SweepObstacle& obstacle) {
  const Vec2 reach{obstacle.halfExtents.x + obstacle.radius,
                   obstacle.halfExtents.y + obstacle.radius};
  return {obstacle.center - reach, obstacle.center + reach};
}

void StaticShapeGrid::Build() {
  bounds_.clear();
  columns_ = 0;
  rows_ = 0;
  if (entries_.empty()) return;
  Vec2 lower = BoundsOf(entries_.front().obstacle).lower;
  Vec2 upper = BoundsOf(entries_.front().obstacle).upper;
  for (const Entry& entry : entries_) {
    const Bounds b = BoundsOf(entry.obstacle);
    bounds_.push_back(b);
    lower = {std::min(lower.x, b.lower.x), std::min(lower.y, b.lower.y)};
    upper = {std::max(upper.x, b.upper.x), std::max(upper.y, b.upper.y)};
  }
  // Keeps the cell size above zero, and its inverse finite, when the shapes span no width or
  // height.
  const float width = std::max(upper.x - lower.x, 1e-3f);
  const float height = std::max(upper.y - lower.y, 1e-3f);
  const float cells = kCellsPerShape * static_cast<float>(entries_.size());
  // Eight shapes over 32 by 8 ask for 16 cells: sqrt(256 / 16) = 4, so 8 columns by 2 rows.
  float cell = std::sqrt(width * height / cells);
  // In a long thin field the cells grow to fit the cap; otherwise CellX would clamp everything
  // beyond it into the last column.
  cell = std::max({cell, width / kMaxCellsPerSide, height / kMaxCellsPerSide});
  origin_ = lower;
  inverseCell_ = 1.0f / cell;
  columns_ = std::clamp(static_cast<int>(std::ceil(width * inverseCell_)), 1, kMaxCellsPerSide);
  rows_ = std::clamp(static_cast<int>(std::ceil(height * inverseCell_)), 1, kMaxCellsPerSide);
  lastColumn_ = static_cast<float>(columns_ - 1);
  lastRow_ = static_cast<float>(rows_ - 1);

  // Two passes: count the entries of each cell, then file them.
  const std::size_t cellCount =
      static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
  cellStart_.assign(cellCount + 1, 0u);
  const auto forEachCell = [&](const Bounds& b, auto&& act) {
    const int x0 = CellX(b.lower.x);
    const int x1 = CellX(b.upper.x);
    const int y0 = CellY(b.lower.y);
    const int y1 = CellY(b.upper.y);
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x)
        act(static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_) +
            static_cast<std::size_t>(x));
    }
  };
  // Counted one slot late so the running sum gives starts: counts 2, 0, 1 become 0, 2, 2, 3.
  for (const Bounds& b : bounds_)
    forEachCell(b, [&](std::size_t cellIndex) { ++cellStart_[cellIndex + 1]; });
  for (std::size_t i = 1; i <= cellCount; ++i)
    cellStart_[i] += cellStart_[i - 1];
  cellEntries_.resize(cellStart_[cellCount]);
  // Filled from each cell's start; cellStart_ is shifted back afterwards.
  for (std::uint32_t index = 0; index < bounds_.size(); ++index) {
    forEachCell(bounds_[index],
                [&](std::size_t cellIndex) { cellEntries_[cellStart_[cellIndex]++] = index; });
  }
  // Filling moved each start to its cell's end, 2, 2, 3, 3 in that example; going backwards reads
  // each value before it is overwritten.
  for (std::size_t i = cellCount; i > 0; --i)
    cellStart_[i] = cellStart_[i - 1];
  cellStart_[0] = 0;
  const std::size_t stride = static_cast<std::size_t>(columns_) + 1;
  // Row and column 0 stay zero, so a box at the grid's edge needs no special case.
  filedUpTo_.assign(stride * (static_cast<std::size_t>(rows_) + 1), 0u);
  for (std::size_t y = 0; y < static_cast<std::size_t>(rows_); ++y) {
    for (std::size_t x = 0; x < static_cast<std::size_t>(columns_); ++x) {
      const std::size_t cell = y * static_cast<std::size_t>(columns_) + x;
      filedUpTo_[(y + 1) * stride + x + 1] =
          cellStart_[cell + 1] - cellStart_[cell] + filedUpTo_[y * stride + x + 1] +
          filedUpTo_[(y + 1) * stride + x] - filedUpTo_[y * stride + x];
    }
  }
  // Query raises query_ before use, so 0 means not yet visited.
  seen_.assign(entries_.size(), 0u);
  query_ = 0;
}

}  // namespace engine
