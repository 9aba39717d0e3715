// The field follows a new play area without losing a brick or a ball.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/circle_collider_2d.h"
#include "tests/game/field/field_fixture.h"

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

TEST_F(RefitTest, BeforeTheFirstLayoutARefitLaysOutTheField) {
  DataManager::Instance().Init();
  field = &BuildPlayField(world.ctx.CurrentScene());
  ASSERT_FALSE(field->fieldReady);
  field->RefitCorners(kTopLeft, kTopRight, kBottomLeft, kBottomRight);
  EXPECT_TRUE(field->fieldReady);
  EXPECT_GT(StandingBricks(), 0);
}

}  // namespace
}  // namespace pellmire
