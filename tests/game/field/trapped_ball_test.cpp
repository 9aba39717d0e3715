// Balls under the real physics: a ball caught running up and down a lane that
// holds no brick is turned by the speed check and goes on to earn; a ball that
// meets bricks keeps its path; and a single ball earns in every half hour.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/physics/rigidbody_2d.h"
#include "framework/save_keys.h"
#include "game/state/temp_ball_data.h"
#include "tests/game/field/field_fixture.h"
#include "tests/support/print_game_types.h"

namespace pellmire {
namespace {

// The middle column. On a normal level laid out with the first layout (template
// 1) it holds no brick from top to bottom; on a gold level the gold brick,
// three cells wide, stands across it above the middle of the field.
constexpr int kLaneColumn = 7;
// A normal level without black bricks (they come from level 101).
constexpr int kNormalLevel = 99;
// A gold level whose brick (9000 hit points) outlasts every kind's hits here.
constexpr int kGoldLevel = 90;

bool FirstLayoutHoldsABrickIn(int column) {
  for (int row = 0; row < kGridRows; ++row) {
    if (LevelTemplatePictureRow(0, row)[static_cast<std::size_t>(column)] == 'X') return true;
  }
  return false;
}

class LaneTest : public FieldTest, public ::testing::WithParamInterface<BallType> {
 protected:
  // One ball of the kind on the level's first layout, sent straight down the
  // middle column from row 2: it can only ever bounce between the bottom wall
  // and what stands above it (for a cannon ball, the top wall).
  BaseBall& LaunchDownTheLane(int level) {
    Prefs().SetInt(SaveKeys::Name(SaveKey::BallCount, ToInt(GetParam())), 1);
    Prefs().SetInt(SaveKeys::Name(SaveKey::GameLevel), level);
    StartField();
    BaseBall& ball = *field->ballList.front();
    const auto cell = static_cast<std::size_t>(CellIndex(kLaneColumn, 2));
    ball.rb->SetPosition(field->cellPosList[cell].XY());
    speed = static_cast<float>(ball.tempBallData->finalSpeed);
    ball.SetVelocity({0, -speed});
    start = Store().Money();
    return ball;
  }

  // Degrees between the ball's path and the column.
  static float DegreesOffTheColumn(const BaseBall& ball) {
    const engine::Vec2 v = ball.Velocity();
    return std::atan2(std::fabs(v.x), std::fabs(v.y)) * 180.0f / std::numbers::pi_v<float>;
  }

  float speed = 0;
  BigNumber start;
};

using TrappedLaneTest = LaneTest;
using BrickLaneTest = LaneTest;

TEST_P(TrappedLaneTest, ABallInAnEmptyLaneIsTurnedAtItsSpeedAndThenEarns) {
  ASSERT_FALSE(FirstLayoutHoldsABrickIn(kLaneColumn));
  BaseBall& ball = LaunchDownTheLane(kNormalLevel);
  // Checks run at 3 s and every 2 s after: the one at 21 s is the first to
  // find the ball 20 s without a brick. A tenth of a second later the walls
  // have at most mirrored the new path.
  world.Advance(kTrappedBallSeconds + 1.1);
  EXPECT_EQ(field->trappedBallTurns, 1);
  EXPECT_EQ(Store().Money(), start) << "the lane holds no brick";
  const float off = DegreesOffTheColumn(ball);
  EXPECT_GE(off, kTrappedTurnMinDegrees - 0.01f);
  EXPECT_LE(off, kTrappedTurnMaxDegrees + 0.01f);
  EXPECT_NEAR(ball.Velocity().Length(), speed, speed * 1e-4f);
  world.Advance(5 * kTrappedBallSeconds);
  EXPECT_GT(Store().Money(), start)
      << "the turned ball should find the bricks; money " << Store().Money().ToString();
}

// A sniper re-aims at a brick from every wall and so never stays in an empty
// lane; a scatter ball's extra balls would earn for it.
INSTANTIATE_TEST_SUITE_P(Kinds, TrappedLaneTest,
                         ::testing::Values(BallType::BASIC, BallType::PLASMA, BallType::CANNON,
                                           BallType::POISON),
                         [](const auto& info) { return std::string(Name(info.param)); });

TEST_P(BrickLaneTest, ABallThatKeepsHittingTheGoldBrickIsNeverTurned) {
  const BaseBall& ball = LaunchDownTheLane(kGoldLevel);
  ASSERT_TRUE(field->IsGoldLevel());
  // Ten times as long as a trapped ball waits: any turn would have shown.
  world.Advance(10 * kTrappedBallSeconds);
  ASSERT_TRUE(field->IsGoldLevel()) << "the gold brick should still stand in the lane";
  EXPECT_GT(Store().Money(), start) << "money " << Store().Money().ToString();
  EXPECT_EQ(field->trappedBallTurns, 0);
  // Still straight up and down the column: a turn is at least 5 degrees.
  EXPECT_LT(DegreesOffTheColumn(ball), 0.01f);
  EXPECT_NEAR(ball.Velocity().Length(), speed, speed * 1e-4f);
}

// Every kind: those that hurt bricks by touching them and the cannon ball,
// which flies through the brick and hurts it with its trigger.
INSTANTIATE_TEST_SUITE_P(Kinds, BrickLaneTest, ::testing::ValuesIn(kShopBallTypes),
                         [](const auto& info) { return std::string(Name(info.param)); });

// One basic ball from a new save, as a new player has it: its money must rise
// in every half hour of two hours' play, whatever path the seed launches it on.
class OneBallIncomeTest : public FieldTest, public ::testing::WithParamInterface<int> {};

TEST_P(OneBallIncomeTest, MoneyRisesInEveryHalfHourOfTwoHours) {
  world.ctx.Rand().Seed(static_cast<std::uint64_t>(GetParam()));
  Prefs().SetInt(SaveKeys::Name(SaveKey::BallCount, ToInt(BallType::BASIC)), 1);
  StartField();
  constexpr double kHalfHour = 1800;
  for (int window = 0; window < 4; ++window) {
    const BigNumber before = Store().Money();
    world.Advance(kHalfHour);
    EXPECT_GT(Store().Money(), before)
        << "money " << Store().Money().ToString() << " the same from " << window * 30 << " to "
        << (window + 1) * 30 << " min, level " << Store().curLevel << ", turns "
        << field->trappedBallTurns;
  }
}

// One test per seed, so the runner spreads them over its jobs.
INSTANTIATE_TEST_SUITE_P(Seeds, OneBallIncomeTest, ::testing::Range(1, 65),
                         [](const auto& info) { return "seed" + std::to_string(info.param); });

}  // namespace
}  // namespace pellmire
