#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "game/field/field_geometry.h"
#include "game/field/level_templates.h"

namespace pellmire {
namespace {

constexpr int kStartCells[] = {21, 29, 38, 141, 158, 261, 270, 278};

TEST(LevelTemplates, EachHoldsOneHundredDistinctAscendingCellsAwayFromTheStartCells) {
  const auto& templates = LevelTemplates();
  for (std::size_t t = 0; t < templates.size(); ++t) {
    const LevelTemplate& cells = templates[t];
    EXPECT_TRUE(std::is_sorted(cells.begin(), cells.end())) << "template " << t + 1;
    EXPECT_EQ(std::set<int>(cells.begin(), cells.end()).size(), 100u) << "template " << t + 1;
    EXPECT_GE(cells.front(), 0);
    EXPECT_LT(cells.back(), kCellCount);
    for (const int start : kStartCells) {
      EXPECT_EQ(std::count(cells.begin(), cells.end(), start), 0)
          << "template " << t + 1 << " covers start cell " << start;
    }
  }
}

using Cells = std::set<std::pair<int, int>>;  // (column, row)

// Three layouts written out cell by cell, column 0 at the left and row 0 at
// the bottom, as the designer placed them. The first is the plain block
// split down the middle; the third is a block one column off centre, so a
// mirrored column order shows; the fifth is an uneven shape (two cells at the
// top, one at the bottom), so reading the rows upside down shows.
const Cells kTemplate1 = {
    {2, 5},   {2, 6},   {2, 7},   {2, 8},   {2, 9},
    {2, 10},  {2, 11},  {2, 12},  {2, 13},  {2, 14},  // column 2
    {3, 5},   {3, 6},   {3, 7},   {3, 8},   {3, 9},
    {3, 10},  {3, 11},  {3, 12},  {3, 13},  {3, 14},  // column 3
    {4, 5},   {4, 6},   {4, 7},   {4, 8},   {4, 9},
    {4, 10},  {4, 11},  {4, 12},  {4, 13},  {4, 14},  // column 4
    {5, 5},   {5, 6},   {5, 7},   {5, 8},   {5, 9},
    {5, 10},  {5, 11},  {5, 12},  {5, 13},  {5, 14},  // column 5
    {6, 5},   {6, 6},   {6, 7},   {6, 8},   {6, 9},
    {6, 10},  {6, 11},  {6, 12},  {6, 13},  {6, 14},  // column 6
    {8, 5},   {8, 6},   {8, 7},   {8, 8},   {8, 9},
    {8, 10},  {8, 11},  {8, 12},  {8, 13},  {8, 14},  // column 8
    {9, 5},   {9, 6},   {9, 7},   {9, 8},   {9, 9},
    {9, 10},  {9, 11},  {9, 12},  {9, 13},  {9, 14},  // column 9
    {10, 5},  {10, 6},  {10, 7},  {10, 8},  {10, 9},
    {10, 10}, {10, 11}, {10, 12}, {10, 13}, {10, 14},  // column 10
    {11, 5},  {11, 6},  {11, 7},  {11, 8},  {11, 9},
    {11, 10}, {11, 11}, {11, 12}, {11, 13}, {11, 14},  // column 11
    {12, 5},  {12, 6},  {12, 7},  {12, 8},  {12, 9},
    {12, 10}, {12, 11}, {12, 12}, {12, 13}, {12, 14},  // column 12
};

const Cells kTemplate3 = {
    {2, 5},   {2, 6},   {2, 7},   {2, 8},   {2, 9},
    {2, 10},  {2, 11},  {2, 12},  {2, 13},  {2, 14},  // column 2
    {3, 5},   {3, 6},   {3, 7},   {3, 8},   {3, 9},
    {3, 10},  {3, 11},  {3, 12},  {3, 13},  {3, 14},  // column 3
    {4, 5},   {4, 6},   {4, 7},   {4, 8},   {4, 9},
    {4, 10},  {4, 11},  {4, 12},  {4, 13},  {4, 14},  // column 4
    {5, 5},   {5, 6},   {5, 7},   {5, 8},   {5, 9},
    {5, 10},  {5, 11},  {5, 12},  {5, 13},  {5, 14},  // column 5
    {6, 5},   {6, 6},   {6, 7},   {6, 8},   {6, 9},
    {6, 10},  {6, 11},  {6, 12},  {6, 13},  {6, 14},  // column 6
    {7, 5},   {7, 6},   {7, 7},   {7, 8},   {7, 9},
    {7, 10},  {7, 11},  {7, 12},  {7, 13},  {7, 14},  // column 7
    {8, 5},   {8, 6},   {8, 7},   {8, 8},   {8, 9},
    {8, 10},  {8, 11},  {8, 12},  {8, 13},  {8, 14},  // column 8
    {9, 5},   {9, 6},   {9, 7},   {9, 8},   {9, 9},
    {9, 10},  {9, 11},  {9, 12},  {9, 13},  {9, 14},  // column 9
    {10, 5},  {10, 6},  {10, 7},  {10, 8},  {10, 9},
    {10, 10}, {10, 11}, {10, 12}, {10, 13}, {10, 14},  // column 10
    {11, 5},  {11, 6},  {11, 7},  {11, 8},  {11, 9},
    {11, 10}, {11, 11}, {11, 12}, {11, 13}, {11, 14},  // column 11
};

// Row by row from the top.
const Cells kTemplate5 = {
    {5, 17}, {9, 17},                                                                     // row 17
    {4, 16}, {5, 16}, {6, 16}, {8, 16}, {9, 16}, {10, 16},                                // row 16
    {4, 15}, {5, 15}, {6, 15}, {7, 15}, {8, 15}, {9, 15},  {10, 15},                      // row 15
    {3, 14}, {4, 14}, {5, 14}, {6, 14}, {7, 14}, {8, 14},  {9, 14},  {10, 14}, {11, 14},  // row 14
    {3, 13}, {4, 13}, {5, 13}, {6, 13}, {7, 13}, {8, 13},  {9, 13},  {10, 13}, {11, 13},  // row 13
    {3, 12}, {4, 12}, {5, 12}, {6, 12}, {7, 12}, {8, 12},  {9, 12},  {10, 12}, {11, 12},  // row 12
    {3, 11}, {4, 11}, {5, 11}, {6, 11}, {7, 11}, {8, 11},  {9, 11},  {10, 11}, {11, 11},  // row 11
    {3, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 10}, {8, 10},  {9, 10},  {10, 10}, {11, 10},  // row 10
    {3, 9},  {4, 9},  {5, 9},  {6, 9},  {7, 9},  {8, 9},   {9, 9},   {10, 9},  {11, 9},   // row 9
    {4, 8},  {5, 8},  {6, 8},  {7, 8},  {8, 8},  {9, 8},   {10, 8},                       // row 8
    {4, 7},  {5, 7},  {6, 7},  {7, 7},  {8, 7},  {9, 7},   {10, 7},                       // row 7
    {5, 6},  {6, 6},  {7, 6},  {8, 6},  {9, 6},                                           // row 6
    {5, 5},  {6, 5},  {7, 5},  {8, 5},  {9, 5},                                           // row 5
    {6, 4},  {7, 4},  {8, 4},                                                             // row 4
    {6, 3},  {7, 3},  {8, 3},                                                             // row 3
    {7, 2},                                                                               // row 2
};

// Where the field puts a cell of the list: cells are numbered a column at a
// time, 20 to a column from the bottom, columns from the left.
Cells Placed(const LevelTemplate& cells) {
  Cells placed;
  for (const int index : cells)
    placed.insert({index / 20, index % 20});
  return placed;
}

std::string Describe(const Cells& cells) {
  std::string out;
  for (const auto& [column, row] : cells)
    out += "(" + std::to_string(column) + "," + std::to_string(row) + ") ";
  return out;
}

TEST(LevelTemplates, LayoutsPlaceTheirBricksInTheDrawnCells) {
  const std::pair<std::size_t, const Cells*> cases[] = {
      {0, &kTemplate1}, {2, &kTemplate3}, {4, &kTemplate5}};
  for (const auto& [t, expected] : cases) {
    ASSERT_EQ(expected->size(), kBricksPerLevel) << "the written-out template " << t + 1;
    const Cells placed = Placed(LevelTemplates()[t]);
    Cells missing;
    Cells extra;
    std::set_difference(expected->begin(), expected->end(), placed.begin(), placed.end(),
                        std::inserter(missing, missing.end()));
    std::set_difference(placed.begin(), placed.end(), expected->begin(), expected->end(),
                        std::inserter(extra, extra.end()));
    EXPECT_TRUE(missing.empty() && extra.empty())
        << "template " << t + 1 << " lacks " << Describe(missing) << "and has " << Describe(extra);
  }
  // The list runs up each column in turn: template 1 starts in column 2 at
  // row 5 and its eleventh brick starts column 3.
  EXPECT_EQ(LevelTemplates()[0][0], CellIndex(2, 5));
  EXPECT_EQ(LevelTemplates()[0][9], CellIndex(2, 14));
  EXPECT_EQ(LevelTemplates()[0][10], CellIndex(3, 5));
}

TEST(FieldGeometry, CellsAndBigBricksFollowTheCorners) {
  const FieldGeometry g =
      FieldGeometry::FromCorners({-3, 5, 0}, {3, 5, 0}, {-3, -3, 0}, {3, -3, 0});
  EXPECT_FLOAT_EQ(g.width, 6);
  EXPECT_FLOAT_EQ(g.height, 8);
  EXPECT_FLOAT_EQ(g.cellWidth, 0.4f);
  EXPECT_FLOAT_EQ(g.cellHeight, 0.4f);
  EXPECT_FLOAT_EQ(g.center.x, 0);
  EXPECT_FLOAT_EQ(g.center.y, 1);
  // Cell 0 is bottom left, cell 19 top left, cell 299 top right.
  EXPECT_FLOAT_EQ(g.cellPosList[0].x, -2.8f);
  EXPECT_FLOAT_EQ(g.cellPosList[0].y, -2.8f);
  EXPECT_FLOAT_EQ(g.cellPosList[19].y, 4.8f);
  EXPECT_FLOAT_EQ(g.cellPosList[299].x, 2.8f);
  EXPECT_FLOAT_EQ(g.cellPosList[299].y, 4.8f);
  EXPECT_FLOAT_EQ(g.cellPosList[CellIndex(7, 1)].x, 0);
  EXPECT_FLOAT_EQ(g.goldBrickScale.x, 1.2f);
  EXPECT_FLOAT_EQ(g.goldBrickScale.y, 1.2f);
  EXPECT_FLOAT_EQ(g.goldBrickPos.y, 1 + 1.2f);
  EXPECT_FLOAT_EQ(g.bossBrickScale.x, 2.0f);
  EXPECT_FLOAT_EQ(g.bossBrickScale.y, 2.8f);
  EXPECT_FLOAT_EQ(g.bossBrickPos.y, 1);
}

TEST(FieldGeometry, BlackBricksByLevel) {
  const std::pair<int, int> cases[] = {
      {1, 0},     {99, 0},   {100, 0},  {101, 11},   {110, 11},   {111, 12}, {500, 50},  {991, 100},
      {999, 100}, {1001, 1}, {1011, 2}, {1991, 100}, {1999, 100}, {2001, 1}, {12345, 35}};
  for (const auto& [level, black] : cases)
    EXPECT_EQ(BlackBrickCount(level), black) << level;
}

TEST(FieldGeometry, EveryTenthLevelIsGold) {
  for (const int level : {10, 20, 100, 200, 210, 1000, 1010, 99990}) {
    EXPECT_TRUE(IsGoldLevelNumber(level)) << level;
  }
  for (const int level : {1, 9, 11, 101, 199, 1001})
    EXPECT_FALSE(IsGoldLevelNumber(level)) << level;
}

}  // namespace
}  // namespace pellmire
