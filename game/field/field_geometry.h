#pragma once

#include <array>

#include "engine/core/math.h"
#include "game/field/level_templates.h"

namespace pellmire {

// The field's rectangle as the four corner markers span it, cut into 15 x 20
// cells, with the places of the big gold and boss bricks.
struct FieldGeometry {
  engine::Vec3 topLeft{};
  engine::Vec3 topRight{};
  engine::Vec3 bottomLeft{};
  engine::Vec3 bottomRight{};
  float width = 0;
  float height = 0;
  float cellWidth = 0;
  float cellHeight = 0;
  engine::Vec2 center{};
  std::array<engine::Vec3, kCellCount> cellPosList{};
  engine::Vec3 goldBrickPos{};
  engine::Vec2 goldBrickScale{};  // 3 x 3 cells
  engine::Vec3 bossBrickPos{};
  engine::Vec2 bossBrickScale{};  // 5 x 7 cells

  static FieldGeometry FromCorners(engine::Vec3 topLeft, engine::Vec3 topRight,
                                   engine::Vec3 bottomLeft, engine::Vec3 bottomRight);

  bool Contains(engine::Vec2 point, float margin = 0) const {
    return point.x >= bottomLeft.x - margin && point.x <= topRight.x + margin &&
           point.y >= bottomLeft.y - margin && point.y <= topRight.y + margin;
  }
};

// Black bricks of a normal level: none up to 100, then one per started ten
// levels of the current thousand (101 -> 11, 999 -> 100, 1001 -> 1).
int BlackBrickCount(int level);

// Every tenth level is a single gold brick.
constexpr bool IsGoldLevelNumber(int level) {
  return level % 10 == 0;
}

}  // namespace pellmire
