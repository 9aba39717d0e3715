// The plasma splash in the real field under the real physics: it grows for
// half a second, and every brick it reaches takes the splash damage once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <vector>

#include "framework/save_keys.h"
#include "game/field/plasma_ball.h"
#include "tests/game/field/field_fixture.h"

namespace pellmire {
namespace {

struct SplashCase {
  const char* name;
  int range;
  // Where the splash lands, in cells from the centre of the chosen brick.
  float offsetX;
  float offsetY;
};

void PrintTo(const SplashCase& c, std::ostream* os) {
  *os << c.name;
}

class PlasmaSplashTest : public FieldTest, public ::testing::WithParamInterface<SplashCase> {
 protected:
  // Distance from a point to a brick's rectangle (0 inside it).
  static float DistanceToBrick(engine::Vec2 p, const Brick& brick) {
    const engine::Vec2 c = brick.GetNode().Position().XY();
    const float dx = std::max(std::abs(p.x - c.x) - brick.size.x / 2, 0.0f);
    const float dy = std::max(std::abs(p.y - c.y) - brick.size.y / 2, 0.0f);
    return std::sqrt(dx * dx + dy * dy);
  }

  // The standing brick with the most standing bricks around it, so that the
  // splash has neighbours to reach.
  Brick& CrowdedBrick() const {
    Brick* best = nullptr;
    int bestCount = -1;
    for (Brick* brick : field->bricksList) {
      if (brick->IsHide()) continue;
      int around = 0;
      for (const Brick* other : field->bricksList) {
        if (!other->IsHide() &&
            DistanceToBrick(brick->GetNode().Position().XY(), *other) < 2 * field->cellHeight) {
          ++around;
        }
      }
      if (around > bestCount) {
        best = brick;
        bestCount = around;
      }
    }
    return *best;
  }
};

// Level 51: a hundred normal bricks of 51 hit points. A fresh plasma ball has
// power 3, so its splash hits for ceil(3 * 0.25) = 1.
TEST_P(PlasmaSplashTest, EveryBrickReachedTakesTheSplashDamageOnceAndIsPaidForIt) {
  const SplashCase& c = GetParam();
  Prefs().SetInt(SaveKeys::Name(SaveKey::GameLevel), 51);
  StartField();
  ASSERT_EQ(Store().curLevel, 51);
  ASSERT_FALSE(field->IsGoldLevel());
  // The field's own balls stand still, so that only the splash hurts bricks.
  for (BaseBall* ball : field->ballList)
    ball->FreezesBall(true);
  TempBallData* plasma = Store().GetTempBallData(BallType::PLASMA);
  ASSERT_NE(plasma, nullptr);
  ASSERT_EQ(plasma->finalPower, 3);
  plasma->range = c.range;
  const int splashDamage = static_cast<int>(std::ceil(plasma->finalPower * 0.25f));
  ASSERT_EQ(splashDamage, 1);

  const Brick& centre = CrowdedBrick();
  const engine::Vec2 at = centre.GetNode().Position().XY() +
                          engine::Vec2{c.offsetX * field->cellWidth, c.offsetY * field->cellHeight};
  const float radius = field->cellHeight * static_cast<float>(c.range) * 0.5f;
  // Which bricks the full circle reaches; none lies so near its rim that
  // Box2D's skin (0.01) could decide otherwise.
  std::vector<int> hpBefore;
  std::vector<bool> reached;
  int reachedCount = 0;
  for (const Brick* brick : field->bricksList) {
    hpBefore.push_back(brick->hp);
    const bool in = !brick->IsHide() && DistanceToBrick(at, *brick) < radius;
    if (!brick->IsHide()) {
      ASSERT_GT(std::abs(DistanceToBrick(at, *brick) - radius), 0.03f)
          << "a brick on the rim: choose another offset";
    }
    reached.push_back(in);
    reachedCount += in ? 1 : 0;
  }
  ASSERT_GE(reachedCount, c.range == 1 ? 2 : 6) << "the case should reach several bricks";
  const BigNumber moneyBefore = Store().Money();

  field->CreatePlasmaSplashDamage(plasma, {at.x, at.y, 0});
  ASSERT_EQ(field->plasmaDamageRoot->Children().size(), 1u);
  world.Advance(PlasmaBall::kGrowSeconds + 0.2);
  EXPECT_EQ(field->plasmaDamageRoot->Children().size(), 0u) << "back in the pool";

  int taken = 0;
  std::ostringstream losses;
  for (std::size_t i = 0; i < field->bricksList.size(); ++i) {
    const int lost = hpBefore[i] - field->bricksList[i]->hp;
    taken += lost;
    if (reached[i]) losses << lost << ' ';
    EXPECT_EQ(lost, reached[i] ? splashDamage : 0) << "brick " << i;
  }
  EXPECT_EQ(taken, reachedCount * splashDamage) << "losses of the bricks reached: " << losses.str();
  EXPECT_DOUBLE_EQ((Store().Money() - moneyBefore).ToDouble(), taken)
      << "money paid equals the damage taken";
}

INSTANTIATE_TEST_SUITE_P(Level51Power3, PlasmaSplashTest,
                         ::testing::Values(SplashCase{"Range1", 1, 0.3f, 0.1f},
                                           SplashCase{"Range1OtherCorner", 1, -0.3f, -0.1f},
                                           SplashCase{"Range3", 3, 0.3f, 0.1f},
                                           SplashCase{"Range3OtherCorner", 3, -0.3f, -0.1f}),
                         [](const ::testing::TestParamInfo<SplashCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace pellmire
