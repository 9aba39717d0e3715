/*
 * Turns the four corner markers into the field's size, cell grid and big-brick places, and works
 * out how many black bricks a level gets.
 */
#include "game/field/field_geometry.h"

#include <cmath>

namespace pellmire {

FieldGeometry FieldGeometry::FromCorners(engine::Vec3 topLeft, engine::Vec3 topRight,
                                         engine::Vec3 bottomLeft, engine::Vec3 bottomRight) {
  FieldGeometry g;
  g.topLeft = topLeft;
  g.topRight = topRight;
  g.bottomLeft = bottomLeft;
  g.bottomRight = bottomRight;
  // Only the top and left edges are measured, so the corners must form an upright rectangle.
  g.width = topRight.x - topLeft.x;
  g.height = topLeft.y - bottomLeft.y;
  g.cellWidth = g.width / kGridColumns;
  g.cellHeight = g.height / kGridRows;
  g.center = {(topLeft.x + bottomRight.x) / 2, (topLeft.y + bottomRight.y) / 2};
  for (int index = 0; index < kCellCount; ++index) {
    // Half a cell is added to reach the cell's middle; row 0 lies along the bottom edge.
    g.cellPosList[static_cast<std::size_t>(index)] = {
        bottomLeft.x + g.cellWidth / 2 + g.cellWidth * static_cast<float>(CellColumn(index)),
        bottomLeft.y + g.cellHeight / 2 + g.cellHeight * static_cast<float>(CellRow(index)), 0};
  }
  g.goldBrickScale = {3 * g.cellWidth, 3 * g.cellHeight};
  g.goldBrickPos = {g.center.x, g.center.y + 3 * g.cellHeight, 0};
  g.bossBrickScale = {5 * g.cellWidth, 7 * g.cellHeight};
  g.bossBrickPos = {g.center.x, g.center.y, 0};
  return g;
}

int BlackBrickCount(int level) {
  if (level <= 100) return 0;
  // Exact multiples of 1000 wrap to 0 and get no black bricks; 1101 wraps to 101, giving 10.1,
  // rounded up to 11.
  const int withinThousand = level >= 1000 ? level % 1000 : level;
  // Worked out in single precision and rounded up, as the layouts always were.
  return static_cast<int>(std::ceil(static_cast<float>(withinThousand) / 10.0f));
}

}  // namespace pellmire
