#include "game/field/laser_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "game/field/brick.h"
#include "game/field/field_write_access.h"
#include "game/field/game_play_manager.h"
#include "game/field/laser.h"
#include "game/field/level_templates.h"
#include "game/state/data_manager.h"
#include "game/state/store_write_access.h"

namespace pellmire {

namespace {

// Strictly inside: a beam on the very edge of a big brick misses it.
bool Between(float value, float low, float high) {
  return low < value && value < high;
}

// The grid line (column or row) a beam at `at` runs along; -1 off the grid.
int GridLine(float at, float origin, float cellSize, int lines) {
  if (!(cellSize > 0)) return -1;
  const float line = std::floor((at - origin) / cellSize);
  if (!(line >= 0) || line >= static_cast<float>(lines)) return -1;
  return static_cast<int>(line);
}

}  // namespace

void LaserManager::InitGoldBrickInfo(engine::Vec3 centre, float width, float height) {
  goldL = centre.x - width / 2;
  goldR = centre.x + width / 2;
  goldT = centre.y + height / 2;
  goldB = centre.y - height / 2;
}

void LaserManager::InitBossBrickInfo(engine::Vec3 centre, float width, float height) {
  bossL = centre.x - width / 2;
  bossR = centre.x + width / 2;
  bossT = centre.y + height / 2;
  bossB = centre.y - height / 2;
}

void LaserManager::InitLaser(float cw, float ch, engine::Vec3 tl, engine::Vec3 tr, engine::Vec3 bl,
                             engine::Vec3 br) {
  cellWidth = cw;
  cellHeight = ch;
  topLeft = tl;
  topRight = tr;
  bottomLeft = bl;
  bottomRight = br;
  laserWidth = 1.5f * cw;
  laserHeight = 0.8f * ch;
  const float lw = laserWidth;
  const float lh = laserHeight;
  const engine::Vec3 centreScale{2 * lh, 2 * lh, 2 * lh};
  // The beam reaches from the laser's centre to the far edge of the field.
  const float across = (tl.y - bl.y) - lh / 2;
  const float sideways = (tr.x - tl.x) - lh / 2;
  const int laserCount = MutableStore().laserCount;
  for (std::size_t i = 0; i < laserList.size(); ++i) {
    Laser& laser = *laserList[i];
    engine::Vec2 bodySize{lw, lh};
    engine::Vec3 p1{};
    engine::Vec3 p2{};
    switch (laser.pos) {
      case LaserPos::Top:  // along the top edge, left to right
        p1 = tl + engine::Vec3{lw / 2, -lh / 2, 0};
        p2 = tr + engine::Vec3{-lw / 2, -lh / 2, 0};
        laser.beamDirection = {0, -1};
        laser.beamLength = across;
        break;
      case LaserPos::Down:  // along the bottom edge, right to left
        p1 = br + engine::Vec3{-lw / 2, lh / 2, 0};
        p2 = bl + engine::Vec3{lw / 2, lh / 2, 0};
        laser.beamDirection = {0, 1};
        laser.beamLength = across;
        break;
      case LaserPos::Left:  // along the left edge, bottom to top
        bodySize = {lh, lw};
        p1 = bl + engine::Vec3{lh / 2, lw / 2, 0};
        p2 = tl + engine::Vec3{lh / 2, -lw / 2, 0};
        laser.beamDirection = {1, 0};
        laser.beamLength = sideways;
        break;
      case LaserPos::Right:  // along the right edge, top to bottom
        bodySize = {lh, lw};
        p1 = tr + engine::Vec3{-lh / 2, -lw / 2, 0};
        p2 = br + engine::Vec3{-lh / 2, lw / 2, 0};
        laser.beamDirection = {-1, 0};
        laser.beamLength = sideways;
        break;
    }
    laser.InitLaser(static_cast<int>(i) < laserCount, bodySize, p1, p2, centreScale);
  }
  lasersReady = true;
}

int LaserManager::UnlockedCount() const {
  const int count = MutableStore().laserCount;
  return std::clamp(count, 0, static_cast<int>(laserList.size()));
}

void LaserManager::UpdateShowLaser() {
  // Before the field is laid out there is no path yet; InitLaser shows them then.
  if (!lasersReady) return;
  const int unlocked = UnlockedCount();
  for (int i = 0; i < unlocked; ++i) {
    Laser& laser = *laserList[static_cast<std::size_t>(i)];
    if (!laser.isShow) laser.ShowLaserRoot();
  }
}

bool LaserManager::ShootBigBrick(float at, float goldLow, float goldHigh, float bossLow,
                                 float bossHigh) const {
  GamePlayManager& field = MutableField();
  const int damage = MutableStore().Counters().LaserDamage();
  if (field.IsBossLevel()) {
    // The boss pays no money.
    if (Between(at, bossLow, bossHigh))
      field.bossBrick->ReceiveDamage(damage, Brick::DamagePayment::CallerPays, nullptr);
    return true;
  }
  if (field.IsGoldLevel()) {
    if (Between(at, goldLow, goldHigh))
      MutableStore().AddMoneySum(
          field.goldBrick->ReceiveDamage(damage, Brick::DamagePayment::CallerPays, nullptr));
    return true;
  }
  return false;
}

std::int64_t LaserManager::ShootCell(int cell) const {
  // Looked up afresh for every cell: breaking the level's last brick lays out
  // the next level at once, and the rest of the beam meets the new layout.
  GamePlayManager& field = MutableField();
  const auto found = field.cellIndexBrickDic.find(cell);
  if (found == field.cellIndexBrickDic.end()) return 0;
  Brick& brick = *found->second;
  // A brick hidden by a claim still holds its hit points until the next layout;
  // it is off the field and neither takes damage nor pays.
  if (brick.IsHide()) return 0;
  const DataManager& store = MutableStore();
  if (brick.brickType == BrickType::Black && field.activeNormalBrickCount > 0 &&
      !store.laserAlwaysDamageBlackBrick) {
    return 0;
  }
  return brick.ReceiveDamage(store.Counters().LaserDamage(), Brick::DamagePayment::CallerPays,
                             nullptr);
}

void LaserManager::Vertical(engine::Vec3 position) {
  const float x = position.x;
  if (ShootBigBrick(x, goldL, goldR, bossL, bossR)) return;
  const int column = GridLine(x, bottomLeft.x, cellWidth, kGridColumns);
  std::int64_t sum = 0;
  if (column >= 0) {
    for (int row = 0; row < kGridRows; ++row)
      sum += ShootCell(CellIndex(column, row));
  }
  MutableStore().AddMoneySum(sum);
}

void LaserManager::Horizontal(engine::Vec3 position) {
  const float y = position.y;
  if (ShootBigBrick(y, goldB, goldT, bossB, bossT)) return;
  const int row = GridLine(y, bottomLeft.y, cellHeight, kGridRows);
  std::int64_t sum = 0;
  if (row >= 0) {
    for (int column = 0; column < kGridColumns; ++column)
      sum += ShootCell(CellIndex(column, row));
  }
  MutableStore().AddMoneySum(sum);
}

}  // namespace pellmire
