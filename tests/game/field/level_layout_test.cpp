#include <gtest/gtest.h>

#include <algorithm>
#include <set>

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

TEST(LevelTemplates, CellsMatchTheirPictures) {
  // Every X of a picture is in the list and every listed cell is an X.
  for (std::size_t t = 0; t < kTemplateCount; ++t) {
    const LevelTemplate& cells = LevelTemplates()[t];
    for (int index = 0; index < kCellCount; ++index) {
      const bool marked =
          LevelTemplatePictureRow(t, CellRow(index))[static_cast<std::size_t>(CellColumn(index))] ==
          'X';
      EXPECT_EQ(std::binary_search(cells.begin(), cells.end(), index), marked)
          << "template " << t + 1 << " cell " << index;
    }
  }
  // Template 1 starts in column 2 at row 5 and its tenth brick is row 14 of that column.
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
