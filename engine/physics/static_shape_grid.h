#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/physics/circle_sweep.h"

class b2Fixture;

namespace engine {

// The solid shapes of static bodies, filed in a uniform grid, for the sweeps
// of swept-bounce circles: a look-up of the few cells a move crosses instead
// of a walk down Box2D's tree of every shape in the world. Rebuilt as a whole
// when static shapes appear, move or change size; a shape that goes away is
// left in place and skipped by the caller, who checks each entry is still live.
class StaticShapeGrid {
 public:
  struct Entry {
    SweepObstacle obstacle;
    b2Fixture* fixture = nullptr;
    std::uint32_t colliderId = 0;
  };

  void Clear();
  // Entries are added, then Build files them.
  void Add(const Entry& entry) { entries_.push_back(entry); }
  void Build();

  // Calls visit(entry) once for every entry whose bounds overlap the box.
  template <typename Visit>
  void Query(Vec2 lower, Vec2 upper, Visit&& visit);

  std::size_t Size() const { return entries_.size(); }

 private:
  struct Bounds {
    Vec2 lower;
    Vec2 upper;
  };
  static Bounds BoundsOf(const SweepObstacle& obstacle);
  // Clamped first, so the cast of a value at or above 0 is its floor. In the
  // header: every sweep asks four times.
  int CellX(float x) const {
    return static_cast<int>(std::clamp((x - origin_.x) * inverseCell_, 0.0f, lastColumn_));
  }
  int CellY(float y) const {
    return static_cast<int>(std::clamp((y - origin_.y) * inverseCell_, 0.0f, lastRow_));
  }

  std::vector<Entry> entries_;
  std::vector<Bounds> bounds_;
  std::vector<std::uint32_t> cellStart_;  // columns_ * rows_ + 1 offsets into cellEntries_
  std::vector<std::uint32_t> cellEntries_;
  // Filed entries in the cells up to and including (x - 1, y - 1), at
  // y * (columns_ + 1) + x: a box of cells holds none when four of these say
  // so, which is most of a ball's flight through the open field.
  std::vector<std::uint32_t> filedUpTo_;
  std::vector<std::uint32_t> seen_;  // per entry: the last query that visited it
  std::uint32_t query_ = 0;
  Vec2 origin_{};
  float inverseCell_ = 1.0f;
  int columns_ = 0;
  int rows_ = 0;
  float lastColumn_ = 0.0f;
  float lastRow_ = 0.0f;
};

template <typename Visit>
void StaticShapeGrid::Query(Vec2 lower, Vec2 upper, Visit&& visit) {
  if (columns_ == 0) return;
  const int x0 = CellX(lower.x);
  const int x1 = CellX(upper.x);
  const int y0 = CellY(lower.y);
  const int y1 = CellY(upper.y);
  const std::size_t stride = static_cast<std::size_t>(columns_) + 1;
  const auto filed = [&](int x, int y) {
    return filedUpTo_[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x)];
  };
  if (filed(x1 + 1, y1 + 1) - filed(x0, y1 + 1) - filed(x1 + 1, y0) + filed(x0, y0) == 0) return;
  if (++query_ == 0) {  // wrapped: no entry may look visited already
    std::fill(seen_.begin(), seen_.end(), 0u);
    query_ = 1;
  }
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const std::size_t cell = static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_) +
                               static_cast<std::size_t>(x);
      for (std::uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) {
        const std::uint32_t index = cellEntries_[i];
        if (seen_[index] == query_) continue;
        seen_[index] = query_;
        const Bounds& b = bounds_[index];
        if (b.upper.x < lower.x || b.lower.x > upper.x || b.upper.y < lower.y ||
            b.lower.y > upper.y) {
          continue;
        }
        visit(entries_[index]);
      }
    }
  }
}

}  // namespace engine
