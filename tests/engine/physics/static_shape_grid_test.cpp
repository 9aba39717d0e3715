#include "engine/physics/static_shape_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using engine::StaticShapeGrid;
using engine::SweepObstacle;
using engine::Vec2;

StaticShapeGrid::Entry Box(std::uint32_t id, Vec2 center, Vec2 halfExtents) {
  StaticShapeGrid::Entry entry;
  entry.obstacle = {SweepObstacle::Kind::Box, center, halfExtents, 0.01f};
  entry.colliderId = id;
  return entry;
}

StaticShapeGrid::Entry Circle(std::uint32_t id, Vec2 center, float radius) {
  StaticShapeGrid::Entry entry;
  entry.obstacle = {SweepObstacle::Kind::Circle, center, {}, radius};
  entry.colliderId = id;
  return entry;
}

bool Overlap(const StaticShapeGrid::Entry& entry, Vec2 lower, Vec2 upper) {
  const SweepObstacle& o = entry.obstacle;
  const Vec2 reach{o.halfExtents.x + o.radius, o.halfExtents.y + o.radius};
  return !(o.center.x + reach.x < lower.x || o.center.x - reach.x > upper.x ||
           o.center.y + reach.y < lower.y || o.center.y - reach.y > upper.y);
}

// A field as the game lays it out: four walls, a few rows of bricks with
// gaps, a bump, and open space between them, where most of a ball's moves
// find nothing.
std::vector<StaticShapeGrid::Entry> Field() {
  std::vector<StaticShapeGrid::Entry> entries;
  std::uint32_t id = 1;
  entries.push_back(Box(id++, {-5.2f, 0}, {0.2f, 9}));
  entries.push_back(Box(id++, {5.2f, 0}, {0.2f, 9}));
  entries.push_back(Box(id++, {0, 9.2f}, {5.4f, 0.2f}));
  entries.push_back(Box(id++, {0, -9.2f}, {5.4f, 0.2f}));
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 9; ++column) {
      if ((row + column) % 3 == 0) continue;
      entries.push_back(Box(id++, {-4.0f + column, 6.0f - row * 0.6f}, {0.45f, 0.25f}));
    }
  }
  entries.push_back(Circle(id++, {1.5f, -3.0f}, 0.3f));
  return entries;
}

// Every entry whose bounds meet the box is visited once, and no other, for
// boxes of every size anywhere in and around the field: small moves in the
// open, moves along the walls and through the bricks, boxes past the edges.
TEST(StaticShapeGrid, AQueryVisitsEveryShapeItsBoxMeetsOnceAndNoOther) {
  const std::vector<StaticShapeGrid::Entry> entries = Field();
  StaticShapeGrid grid;
  for (const auto& entry : entries)
    grid.Add(entry);
  grid.Build();

  std::mt19937 random(7);
  std::uniform_real_distribution<float> place(-7.0f, 11.0f);
  std::uniform_real_distribution<float> size(0.0f, 1.5f);
  int met = 0;
  int empty = 0;
  for (int q = 0; q < 4000; ++q) {
    const Vec2 lower{place(random) - 2.0f, place(random) - 2.0f};
    const float grow = q % 10 == 0 ? 8.0f : 1.0f;
    const Vec2 upper{lower.x + size(random) * grow, lower.y + size(random) * grow};
    std::vector<std::uint32_t> visited;
    grid.Query(lower, upper,
               [&](const StaticShapeGrid::Entry& entry) { visited.push_back(entry.colliderId); });
    std::vector<std::uint32_t> expected;
    for (const auto& entry : entries) {
      if (Overlap(entry, lower, upper)) expected.push_back(entry.colliderId);
    }
    std::sort(visited.begin(), visited.end());
    ASSERT_EQ(visited, expected) << "query " << q << " from (" << lower.x << ", " << lower.y
                                 << ") to (" << upper.x << ", " << upper.y << ")";
    (expected.empty() ? empty : met) += 1;
  }
  // Both kinds of query were asked many times.
  EXPECT_GT(met, 500);
  EXPECT_GT(empty, 500);
}

TEST(StaticShapeGrid, AGridFiledAgainForgetsTheShapesItHeld) {
  StaticShapeGrid grid;
  grid.Add(Box(1, {0, 0}, {1, 1}));
  grid.Build();
  grid.Clear();
  grid.Add(Box(2, {10, 10}, {1, 1}));
  grid.Add(Box(3, {14, 10}, {1, 1}));
  grid.Build();
  std::vector<std::uint32_t> visited;
  const auto record = [&](const StaticShapeGrid::Entry& entry) {
    visited.push_back(entry.colliderId);
  };
  grid.Query({-1, -1}, {1, 1}, record);
  EXPECT_TRUE(visited.empty());
  grid.Query({9, 9}, {15, 11}, record);
  std::sort(visited.begin(), visited.end());
  EXPECT_EQ(visited, (std::vector<std::uint32_t>{2, 3}));
}

}  // namespace
