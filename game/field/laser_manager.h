#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "framework/singleton.h"

namespace pellmire {

class Brick;
class Laser;

// The edge lasers: up to four, one per edge, unlocked by the laser prestige
// upgrade. It knows the field's corners and cell size and the edges of the
// gold and boss bricks, starts the unlocked lasers, and applies their shots.
//
// A shot deals the laser damage to every brick its beam crosses and pays the
// summed damage once, so the cash-up doubling applies to the sum. While normal
// bricks stand a beam passes over black bricks, unless the laser skill is
// owned. On a gold level a beam hits the gold brick or nothing; in a boss fight
// the boss or nothing, and the boss pays no money.
class LaserManager : public Singleton<LaserManager> {
 public:
  // The scene's lasers in order; the first laserCount of them are shown.
  std::vector<Laser*> laserList;
  float laserWidth = 0;   // 1.5 cells wide
  float laserHeight = 0;  // 0.8 cells high
  float cellWidth = 0;
  float cellHeight = 0;
  engine::Vec3 topLeft{};
  engine::Vec3 topRight{};
  engine::Vec3 bottomLeft{};
  engine::Vec3 bottomRight{};
  float goldL = 0, goldR = 0, goldT = 0, goldB = 0;
  float bossL = 0, bossR = 0, bossT = 0, bossB = 0;
  bool lasersReady = false;  // InitLaser has run

  void InitGoldBrickInfo(engine::Vec3 centre, float width, float height);
  void InitBossBrickInfo(engine::Vec3 centre, float width, float height);
  void InitLaser(float cw, float ch, engine::Vec3 tl, engine::Vec3 tr, engine::Vec3 bl,
                 engine::Vec3 br);
  // Starts every unlocked laser that has not started yet.
  void UpdateShowLaser();

  // One shot across the field: a vertical beam at position.x, a horizontal
  // beam at position.y.
  void Vertical(engine::Vec3 position);
  void Horizontal(engine::Vec3 position);

 private:
  // A gold level or a boss fight takes the shot whole: true when one runs.
  bool ShootBigBrick(float at, float goldLow, float goldHigh, float bossLow, float bossHigh) const;
  // The laser damage taken by the brick on one grid cell, if the beam may hurt it.
  std::int64_t ShootCell(int cell) const;
  int UnlockedCount() const;
};

}  // namespace pellmire
