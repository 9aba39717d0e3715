/*
 * Drives the balls of a field one rule at a time: the save's ball counts go in first, StartField
 * builds the field from them, and a test then acts on single balls and compares positions,
 * velocities, lists and counters. Contacts are mostly handed straight to a ball's collision
 * handler, so most checks need no physics step; only the tests that advance the world run the game
 * clock. Main balls stand in the field's ballList, while extra balls hang on their parent's
 * extraBallList. The field, the store and the ball pool are shared by the steps of a test, so
 * later expectations build on what earlier steps left.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/rigidbody_2d.h"
#include "framework/save_keys.h"
#include "tests/game/field/field_fixture.h"

namespace pellmire {
namespace {

class BallTest : public FieldTest {
 protected:
  // Call before StartField: the field makes its balls from the saved counts, so a count written
  // afterwards puts no ball on a field that already stands.
  void Own(BallType kind, int count) {
    Prefs().SetInt(SaveKeys::Name(SaveKey::BallCount, ToInt(kind)), count);
  }
  float Speed(const BaseBall& ball) const { return ball.Velocity().Length(); }
};

TEST_F(BallTest, SavedBallsComeBackAtTheStartCellsInTurn) {
  Own(BallType::BASIC, 6);
  Own(BallType::SNIPER, 3);
  StartField();
  ASSERT_EQ(field->ballList.size(), 9u);
  EXPECT_EQ(Store().totalBallCount, 9);  // re-created, not counted again
  for (const BaseBall* ball : field->ballList) {
    EXPECT_EQ(ball->GetNode().Tag(), Name(ball->tempBallData->ballType));
    EXPECT_NEAR(Speed(*ball), static_cast<float>(ball->tempBallData->finalSpeed), 1e-4);
  }
  // The list follows the kinds, so the six BASIC balls fill places 0 to 5 and the first SNIPER is
  // at 6.
  EXPECT_EQ(field->ballList[6]->GetNode().Tag(), "SNIPER");
  // Buying a ball: counted, and the cursor wraps to the first start cell for the ninth.
  field->curBallPosIndex = 8;
  BaseBall* bought = field->AddBall(Store().GetTempBallData(BallType::BASIC), false);
  // A cursor of 8 is past the last of the eight start cells: the ball goes to place 0, which is
  // cell 21, and the cursor moves on to 1.
  EXPECT_EQ(field->curBallPosIndex, 1);
  EXPECT_EQ(Store().GetBallCount(BallType::BASIC), 7);
  EXPECT_EQ(Prefs().GetInt(SaveKeys::Name(SaveKey::BallCount, ToInt(BallType::BASIC)), 0), 7);
  const engine::Vec3 first = field->cellPosList[21];
  EXPECT_FLOAT_EQ(bought->GetNode().Position().x, first.x);
  EXPECT_FLOAT_EQ(bought->GetNode().Position().y, first.y);
}

TEST_F(BallTest, CannonBallsFlyOnTheirOwnLayerWithTheirTriggerOn) {
  Own(BallType::CANNON, 1);
  Own(BallType::BASIC, 1);
  StartField();
  // BASIC comes first although CANNON was saved first: the list order comes from the kinds, not
  // from the order of the writes.
  const BaseBall& basic = *field->ballList[0];
  const BaseBall& cannon = *field->ballList[1];
  EXPECT_EQ(basic.GetNode().Layer(), field->ballLayer);
  EXPECT_EQ(cannon.GetNode().Layer(), field->cannonBallLayer);
  EXPECT_NE(field->ballLayer, field->cannonBallLayer);
  EXPECT_FALSE(basic.cannonTrigger->ActiveSelf());
  EXPECT_TRUE(cannon.cannonTrigger->ActiveSelf());
  EXPECT_EQ(field->GetBallTag(BallType::SnowBall), "");
}

TEST_F(BallTest, TheSpeedCheckRestoresTheKindsSpeedAndRestartsStoppedBalls) {
  Own(BallType::SNIPER, 1);
  StartField();
  BaseBall& ball = *field->ballList[0];
  const float speed = static_cast<float>(ball.tempBallData->finalSpeed);
  // At this speed the direction means nothing, so the check gives back the whole start velocity
  // instead of stretching the one the ball has.
  ball.SetVelocity({0.01f, 0.0f});  // nearly stopped
  ball.CheckSpeed();
  EXPECT_NEAR(ball.Velocity().x, ball.startSpeed.x, 1e-4);
  EXPECT_NEAR(ball.Velocity().y, ball.startSpeed.y, 1e-4);
  ball.SetVelocity({speed * 0.5f, 0});  // slowed down: keeps its direction
  ball.CheckSpeed();
  EXPECT_NEAR(ball.Velocity().x, speed, 1e-4);
  EXPECT_NEAR(ball.Velocity().y, 0, 1e-4);
  // A speed upgrade reaches live balls within two seconds.
  ball.tempBallData->finalSpeed += 2;
  // The square is a stored field that does not follow finalSpeed by itself, so whoever changes one
  // must change both.
  ball.tempBallData->finalSpeedSqr = ball.tempBallData->finalSpeed * ball.tempBallData->finalSpeed;
  world.Advance(5.2);
  EXPECT_NEAR(Speed(ball), speed + 2, 0.05);
}

TEST_F(BallTest, ASniperAimsAtTheNearestBrickFromTheWall) {
  Own(BallType::SNIPER, 1);
  StartField();
  BaseBall& ball = *field->ballList[0];
  // No physics step runs here, so the ball still stands where it aimed from when the expected
  // velocity is worked out below.
  ball.OnCollisionEnter2D(TaggedNode("Wall"));
  const Brick* target = field->GetNearestBrick(ball.GetNode().Position().XY());
  ASSERT_NE(target, nullptr);
  const engine::Vec2 want =
      (target->GetNode().Position().XY() - ball.GetNode().Position().XY()).Normalized() *
      static_cast<float>(ball.tempBallData->finalSpeed);
  EXPECT_NEAR(ball.Velocity().x, want.x, 1e-4);
  EXPECT_NEAR(ball.Velocity().y, want.y, 1e-4);
  // Other contacts leave its course alone.
  const engine::Vec2 before = ball.Velocity();
  ball.OnCollisionEnter2D(TaggedNode("Brick"));
  EXPECT_EQ(ball.Velocity(), before);
}

// The brick a sniper aims at is the shown one nearest to where it stands, by
// the bricks' world places, from anywhere in and around the field; black
// bricks count only when no normal brick is left.
TEST_F(BallTest, TheNearestBrickIsTheShownOneClosestToThePoint) {
  StartField();
  ASSERT_FALSE(field->bricksList.empty());
  // A plain search over the whole list, as the reference for the field's own lookup. Squared
  // distances sort as the distances do, and the strict comparison keeps the earlier brick of two
  // equally near ones.
  const auto bruteForce = [&](engine::Vec2 at) {
    const Brick* nearest = nullptr;
    float best = 0;
    for (const Brick* brick : field->bricksList) {
      if (brick->IsHide()) continue;
      if (field->activeNormalBrickCount > 0 && brick->brickType == BrickType::Black) continue;
      const float distance = (brick->GetNode().Position().XY() - at).SqrLength();
      if (nearest == nullptr || distance < best) {
        nearest = brick;
        best = distance;
      }
    }
    return nearest;
  };
  // Their container moved and scaled, as a fit to another screen may: the
  // world places are what count.
  engine::Node* bricks = field->bricksList.front()->GetNode().Parent();
  ASSERT_NE(bricks, nullptr);
  bricks->localPosition = {0.7f, -0.4f, 0};
  bricks->localScale = {1.3f, 0.8f, 1};
  int checked = 0;
  for (float x = -6.0f; x <= 6.0f; x += 0.7f) {
    for (float y = -10.0f; y <= 10.0f; y += 0.9f) {
      const Brick* want = bruteForce({x, y});
      ASSERT_NE(want, nullptr);
      EXPECT_EQ(field->GetNearestBrick({x, y}), want) << "at (" << x << ", " << y << ")";
      ++checked;
    }
  }
  // The grid has 18 columns and 23 rows, 414 points; this guards against a loop that ends early
  // and checks next to nothing.
  EXPECT_GT(checked, 300);
}

TEST_F(BallTest, AScatterBallKeepsUpToItsExtraBallsAlive) {
  Own(BallType::SCATTER, 1);
  StartField();
  BaseBall& ball = *field->ballList[0];
  ASSERT_EQ(ball.tempBallData->extraBall, 2);
  for (int i = 0; i < 4; ++i)
    ball.OnCollisionEnter2D(TaggedNode("Wall"));
  // Four wall contacts, but the ball's limit is 2: the third and fourth add nothing.
  ASSERT_EQ(ball.extraBallList.size(), 2u);
  for (const BaseBall* extra : ball.extraBallList) {
    EXPECT_TRUE(extra->isExtraBall);
    EXPECT_EQ(extra->parentBall, &ball);
    EXPECT_EQ(extra->GetNode().Tag(), "SCATTEREXTRA");
    EXPECT_EQ(extra->GetNode().Layer(), field->ballLayer);
  }
  // An extra ball that meets a brick frees a place; the next wall makes a new one.
  field->bricksList[0]->OnCollisionEnter2D(ball.extraBallList[0]->GetNode());
  EXPECT_EQ(ball.extraBallList.size(), 1u);
  ball.OnCollisionEnter2D(TaggedNode("Wall"));
  EXPECT_EQ(ball.extraBallList.size(), 2u);
  // Extra balls make no extra balls of their own.
  ball.extraBallList[0]->OnCollisionEnter2D(TaggedNode("Wall"));
  // Still two in the whole field, so the contact of the extra ball added none to any list.
  EXPECT_EQ(field->LiveExtraBallCount(), 2);
}

TEST_F(BallTest, RemovingABallReturnsItAndItsExtraBallsToThePool) {
  Own(BallType::SCATTER, 2);
  StartField();
  BaseBall& first = *field->ballList[0];
  first.OnCollisionEnter2D(TaggedNode("Wall"));
  first.OnCollisionEnter2D(TaggedNode("Wall"));
  // Taken once both main balls and both extra balls exist, so any later rise means that a ball was
  // made instead of reused.
  const int made = FieldPool::Instance().ballsMade;
  field->RemoveBall(BallType::SCATTER);
  EXPECT_EQ(field->ballList.size(), 1u);
  EXPECT_EQ(Store().GetBallCount(BallType::SCATTER), 1);
  // The removed main ball and its two extra balls. The removed ball is parked, not destroyed, so
  // the reference to it can still be read below.
  EXPECT_EQ(FieldPool::Instance().ballPool.size(), 3u);
  EXPECT_TRUE(first.extraBallList.empty());
  // Nothing of that kind left after the next removal; a third does nothing.
  field->RemoveBall(BallType::SCATTER);
  field->RemoveBall(BallType::SCATTER);
  EXPECT_EQ(Store().GetBallCount(BallType::SCATTER), 0);
  // New balls reuse the parked ones.
  field->AddBall(Store().GetTempBallData(BallType::SCATTER), false);
  field->AddBall(Store().GetTempBallData(BallType::SCATTER), false);
  EXPECT_EQ(FieldPool::Instance().ballsMade, made);
  // Three parked by the first removal and one by the second make four; the two new balls take two
  // of them.
  EXPECT_EQ(FieldPool::Instance().ballPool.size(), 2u);
}

TEST_F(BallTest, LayoutsPlaceBallsOnFreeCellsAndTheCursorCarriesOn) {
  Own(BallType::BASIC, 3);
  StartField();
  const std::vector<int>& free = field->tempStartPosIndexList;
  ASSERT_GE(free.size(), 12u);
  field->curBallPosIndex = 2;
  field->ResetBallPosition();
  for (int i = 0; i < 3; ++i) {
    // A layout uses every second free cell: from a cursor of 2 the three balls take places 2, 4
    // and 6, and the cursor ends at 2 + 3 * 2 = 8. The twelve free cells asked for above keep this
    // clear of the list's end.
    const engine::Vec3 cell = field->cellPosList[static_cast<std::size_t>(free[2 + 2 * i])];
    EXPECT_FLOAT_EQ(field->ballList[static_cast<std::size_t>(i)]->GetNode().Position().x, cell.x);
    EXPECT_FLOAT_EQ(field->ballList[static_cast<std::size_t>(i)]->GetNode().Position().y, cell.y);
  }
  EXPECT_EQ(field->curBallPosIndex, 8);
}

TEST_F(BallTest, TheSpeedCheckBringsBackABallFoundOutsideTheField) {
  Own(BallType::BASIC, 1);
  StartField();
  BaseBall& ball = *field->ballList[0];
  // Moved through the body, far outside the walls, as no flight in a test would do reliably.
  ball.rb->SetPosition({100, 100});
  EXPECT_EQ(field->CountEscapedBalls(), 1);
  field->CheckSpeed();
  // escapedBalls keeps the tally of balls brought back, while CountEscapedBalls looks at where the
  // balls are now, so one stays at 1 as the other returns to 0.
  EXPECT_EQ(field->escapedBalls, 1);
  EXPECT_EQ(field->CountEscapedBalls(), 0);
  EXPECT_TRUE(field->geometry.Contains(ball.GetNode().Position().XY()));
}

TEST_F(BallTest, TrailsFollowTheSetting) {
  Own(BallType::BASIC, 2);
  StartField();
  EXPECT_FALSE(field->ballList[0]->trailVisible);
  Store().UpdateShowTrail(true);
  // Applies the stored setting to the balls already flying, both of which are checked.
  field->UpdateBallTrail();
  EXPECT_TRUE(field->ballList[0]->trailVisible);
  EXPECT_TRUE(field->ballList[1]->trailVisible);
}

TEST_F(BallTest, TotalPowerSumsTheMainBalls) {
  Own(BallType::BASIC, 2);
  Own(BallType::CANNON, 1);
  StartField();
  // Two BASIC balls of power 1 and one CANNON ball of power 50.
  EXPECT_DOUBLE_EQ(field->AllBallTotalPower().ToDouble(), 1 + 1 + 50);
  EXPECT_DOUBLE_EQ(field->allBallTotalDamage.ToDouble(), 52);
}

TEST_F(BallTest, FrozenBallsStopAndResumeWithTheirVelocity) {
  Own(BallType::BASIC, 1);
  StartField();
  BaseBall& ball = *field->ballList[0];
  // Must be read before the freeze, since a frozen ball reports a velocity of zero.
  const engine::Vec2 velocity = ball.Velocity();
  ball.FreezesBall(true);
  world.Advance(0.5);
  EXPECT_EQ(ball.Velocity(), (engine::Vec2{0, 0}));
  ball.FreezesBall(false);
  EXPECT_NEAR(ball.Velocity().x, velocity.x, 1e-4);
  EXPECT_NEAR(ball.Velocity().y, velocity.y, 1e-4);
}

}  // namespace
}  // namespace pellmire
