/*
 * Checks the ring of recent positions behind each ball, first on its own and then on balls flying
 * over a started field. Start saves the trail switch and three kinds of ball before it starts the
 * field, and the tests then advance the world and read the points back through TrailOf.
 */
#include <gtest/gtest.h>

#include "framework/save_keys.h"
#include "game/field/view/ball_trail.h"
#include "tests/game/field/field_fixture.h"

namespace pellmire {
namespace {

TEST(TrailRing, KeepsTheNewestPointsInOrderAndNeverGrows) {
  TrailRing ring;
  EXPECT_TRUE(ring.Empty());
  for (int i = 0; i < 100; ++i) {
    ring.Push({static_cast<float>(i), 0});
    EXPECT_LE(ring.Size(), TrailRing::Capacity());
  }
  ASSERT_EQ(ring.Size(), TrailRing::Capacity());
  for (std::size_t i = 0; i < ring.Size(); ++i) {
    // With 100 points pushed and a capacity of C, the oldest survivor is number 100 - C at index
    // 0, and the last index holds 99.
    EXPECT_EQ(ring[i].x, static_cast<float>(100 - TrailRing::Capacity() + i));
  }
  EXPECT_EQ(ring.Newest().x, 99.0f);
  ring.Clear();
  EXPECT_TRUE(ring.Empty());
}

// A field with a few balls of several kinds, trails switched on or off.
class BallTrailTest : public FieldTest {
 protected:
  void Start(bool showTrail) {
    Prefs().SetInt(SaveKeys::Name(SaveKey::ShowTrail), showTrail ? 1 : -1);
    Prefs().SetInt(SaveKeys::Name(SaveKey::BallCount, ToInt(BallType::BASIC)), 3);
    Prefs().SetInt(SaveKeys::Name(SaveKey::BallCount, ToInt(BallType::SNIPER)), 3);
    Prefs().SetInt(SaveKeys::Name(SaveKey::BallCount, ToInt(BallType::SCATTER)), 3);
    StartField();
  }

  static const BallTrail& TrailOf(const BaseBall& ball) {
    return *ball.GetNode().GetComponent<BallTrail>();
  }
};

TEST_F(BallTrailTest, ALongFlightKeepsEveryTrailWithinItsRing) {
  Start(true);
  world.Advance(20);
  // Three saved balls of each of three kinds.
  ASSERT_EQ(field->ballList.size(), 9u);
  int full = 0;
  for (const BaseBall* ball : field->ballList) {
    const TrailRing& points = TrailOf(*ball).Points();
    EXPECT_LE(points.Size(), TrailRing::Capacity());
    full += points.Size() == TrailRing::Capacity() ? 1 : 0;
    // The newest point is where the ball is.
    EXPECT_EQ(points.Newest(), ball->GetNode().Position().XY());
  }
  EXPECT_GT(full, 0) << "moving balls fill their rings";
}

TEST_F(BallTrailTest, ABallMovedByCodeStartsAFreshTrail) {
  Start(true);
  world.Advance(1);
  BaseBall& ball = *field->ballList[0];
  // At least two old points must exist, or the reset below would have nothing to drop.
  ASSERT_GE(TrailOf(ball).Points().Size(), 2u);
  field->ResetBallPosition();
  world.Advance(engine::GameTime::kFixedStep);
  const TrailRing& points = TrailOf(ball).Points();
  ASSERT_GE(points.Size(), 1u);
  for (std::size_t i = 1; i < points.Size(); ++i) {
    // Neighbours within two units show that no point from before the reset is still joined to the
    // new position.
    EXPECT_LT((points[i] - points[i - 1]).Length(), 2.0f) << "no streak across the field";
  }
}

TEST_F(BallTrailTest, TrailsSwitchedOffRecordNothing) {
  Start(false);
  world.Advance(2);
  for (const BaseBall* ball : field->ballList) {
    EXPECT_FALSE(ball->trailVisible);
    EXPECT_TRUE(TrailOf(*ball).Points().Empty());
  }
  Store().UpdateShowTrail(true);
  // Passes the changed setting on to balls already in play, so they record again without a new
  // field.
  field->UpdateBallTrail();
  world.Advance(0.2);
  for (const BaseBall* ball : field->ballList)
    EXPECT_FALSE(TrailOf(*ball).Points().Empty());
}

}  // namespace
}  // namespace pellmire
