// The field follows a new play area without losing a brick or a ball.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/circle_collider_2d.h"
#include "game/field/laser.h"
#include "game/field/laser_manager.h"
#include "tests/game/field/field_fixture.h"
#include "tests/support/writable_state.h"

namespace pellmire {
namespace {

using RefitTest = FieldTest;

// A landscape-sized area: narrower cells, another centre.
constexpr engine::Vec3 kTopLeft{-3, 4, 0};
constexpr engine::Vec3 kTopRight{3, 4, 0};
constexpr engine::Vec3 kBottomLeft{-3, -4, 0};
constexpr engine::Vec3 kBottomRight{3, -4, 0};

TEST_F(RefitTest, BricksKeepTheirHitPointsAndCellsInTheNewArea) {
  Prefs().SetInt("ballCount1", 5);
  Prefs().SetInt("ballCount4", 3);
  StartField();
  world.Advance(3);
  // Damage a few bricks by hand so that the hit points differ from a fresh layout.
  int damaged = 0;
  for (Brick* brick : field->bricksList) {
    if (!brick->IsHide() && brick->hp > 1 && damaged < 5) {
      brick->ReceiveDamage(1, Brick::DamagePayment::BrickPays, nullptr);
      ++damaged;
    }
  }
  std::vector<int> hp;
  for (const Brick* brick : field->bricksList)
    hp.push_back(brick->IsHide() ? -1 : brick->hp);
  const int standing = StandingBricks();
  const std::size_t balls = field->ballList.size();

  field->RefitCorners(kTopLeft, kTopRight, kBottomLeft, kBottomRight);

  EXPECT_FLOAT_EQ(field->geometry.width, 6);
  EXPECT_FLOAT_EQ(field->cellWidth, 6.0f / 15);
  EXPECT_EQ(StandingBricks(), standing);
  for (std::size_t i = 0; i < field->bricksList.size(); ++i) {
    const Brick* brick = field->bricksList[i];
    EXPECT_EQ(brick->IsHide() ? -1 : brick->hp, hp[i]);
  }
  for (const auto& [cell, brick] : field->cellIndexBrickDic) {
    EXPECT_EQ(brick->GetNode().Position(), field->cellPosList[static_cast<std::size_t>(cell)]);
  }
  EXPECT_EQ(field->ballList.size(), balls);
  EXPECT_EQ(Store().totalBallCount, 8);
  EXPECT_EQ(field->CountEscapedBalls(), 0);
  for (const BaseBall* ball : field->ballList) {
    const auto* circle = ball->GetNode().GetComponent<engine::CircleCollider2D>();
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->Radius(), kBallRadiusCells * field->cellHeight);
  }
  // The balls fly on inside the new walls.
  world.Advance(20);
  EXPECT_EQ(field->CountEscapedBalls(), 0);
  EXPECT_EQ(field->escapedBalls, 0);
}

TEST_F(RefitTest, BumpsAreMadeAgainForTheNewEdges) {
  StartField();
  const auto bumps = [&] {
    int count = 0;
    for (engine::Node* marker : {field->topLeft, field->bottomLeft, field->bottomRight}) {
      for (const auto& child : marker->Children())
        count += child->Name() == "Bump" && child->ActiveSelf() ? 1 : 0;
    }
    return count;
  };
  const int before = bumps();
  ASSERT_GT(before, 0);
  field->RefitCorners(kTopLeft, kTopRight, kBottomLeft, kBottomRight);
  world.Advance(0.02);
  EXPECT_EQ(bumps(), before);  // the same number along the edges, old ones gone
}

// Distance of a point from the segment a to b.
float DistanceFromPath(engine::Vec3 p, engine::Vec3 a, engine::Vec3 b) {
  const engine::Vec3 ab = b - a;
  const float length2 = ab.x * ab.x + ab.y * ab.y;
  float t = length2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2 : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  return (p - (a + ab * t)).Length();
}

TEST_F(RefitTest, LasersTravelTheNewEdgesFromTheFrameOfTheResizeOn) {
  Prefs().SetInt("prestigeLevel3", 4);  // all four lasers
  Prefs().SetInt("gameLevel", 101);
  StartField();
  ASSERT_TRUE(field->ShowBossBrick());
  world.Advance(1.3);  // every laser part-way along its first leg
  field->RefitCorners(kTopLeft, kTopRight, kBottomLeft, kBottomRight);
  const LaserManager& lasers = LaserManager::Instance();
  ASSERT_EQ(lasers.laserList.size(), 4u);
  // Frame by frame for the next 3 s: each laser stays on its new path, inside
  // the new field, and moves on along it.
  std::vector<engine::Vec3> before;
  for (const Laser* laser : lasers.laserList)
    before.push_back(laser->GetNode().Position());
  for (int frame = 0; frame < 150; ++frame) {
    world.Advance(0.02);
    for (std::size_t i = 0; i < lasers.laserList.size(); ++i) {
      const Laser& laser = *lasers.laserList[i];
      const engine::Vec3 at = laser.GetNode().Position();
      ASSERT_LE(DistanceFromPath(at, laser.pos1, laser.pos2), 1e-3f)
          << "laser " << i << " at frame " << frame << ": (" << at.x << ", " << at.y << ")";
      ASSERT_GE(at.x, kTopLeft.x);
      ASSERT_LE(at.x, kTopRight.x);
      ASSERT_GE(at.y, kBottomLeft.y);
      ASSERT_LE(at.y, kTopLeft.y);
    }
  }
  for (std::size_t i = 0; i < lasers.laserList.size(); ++i) {
    EXPECT_NE(lasers.laserList[i]->GetNode().Position(), before[i]) << "laser " << i;
  }
  // The shots go on at their rhythm over the fight.
  for (const Laser* laser : lasers.laserList)
    EXPECT_GE(laser->shotCount, 2);
}

TEST_F(RefitTest, BeforeTheFirstLayoutARefitLaysOutTheField) {
  MutableStore().Init();
  field = &BuildPlayField(world.ctx.CurrentScene());
  ASSERT_FALSE(field->fieldReady);
  field->RefitCorners(kTopLeft, kTopRight, kBottomLeft, kBottomRight);
  EXPECT_TRUE(field->fieldReady);
  EXPECT_GT(StandingBricks(), 0);
}

}  // namespace
}  // namespace pellmire
