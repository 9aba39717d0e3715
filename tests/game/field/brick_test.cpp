/*
 * Drives bricks through hits, taps, ball contacts and splash triggers, and checks the hit points
 * left, the money and gold paid, and the counters changed. Apart from the hit point table, the
 * tests share one pattern: store any needed level or power in Prefs, call StartField, then take a
 * brick from the field and set its state by hand. Expected values are mostly literals worked out
 * from that starting state, so a change to a starting power or a multiplier shows up here. Skills
 * are switched on directly through fields and maps of the Store, usually halfway through a test,
 * to compare the same hit with and without them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/event_manager.h"
#include "framework/save_keys.h"
#include "framework/uconst.h"
#include "game/field/plasma_ball.h"
#include "tests/game/field/field_fixture.h"

namespace pellmire {
namespace {

// The multiplier depends on both level and type. A normal brick has its level up to 999, but 1001
// gives 11 * 1001 = 11011 and 2500 gives 50 * 2500 = 125000. Black doubles level 101 to 202,
// multiplies 999 by ten, and equals normal at 1001. Gold goes from 100 times the level at 990 to
// 1000 times at 1000, so the rows on either side of 1000 guard that step.
TEST(BrickHitPoints, ByLevelAndType) {
  struct Case {
    int level;
    BrickType type;
    int hp;
  };
  const Case cases[] = {
      {1, BrickType::Normal, 1},
      {101, BrickType::Normal, 101},
      {101, BrickType::Black, 202},
      {999, BrickType::Normal, 999},
      {999, BrickType::Black, 9990},
      {990, BrickType::Gold, 99000},
      {10, BrickType::Gold, 1000},
      {1000, BrickType::Gold, 1000000},
      {1001, BrickType::Normal, 11011},
      {1001, BrickType::Black, 11011},
      {2000, BrickType::Gold, 8000000},
      {2500, BrickType::Normal, 125000},
      {13000, BrickType::Gold, 2147483647},  // past 32 bits: held at the largest int
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Brick::HitPoints(c.level, c.type), c.hp) << c.level << " " << Name(c.type);
  }
}

class BrickTest : public FieldTest {};

TEST_F(BrickTest, DamageIsCappedByHitPointsAndPaysExactlyWhatWasTaken) {
  StartField();
  Brick& brick = *field->bricksList[0];
  brick.hp = 5;
  const BigNumber before = Store().Money();
  // The hit asks for 50 but only 5 hit points are left, so both the return value and the payment
  // are 5; paying the requested amount would give away 45.
  EXPECT_EQ(brick.ReceiveDamage(50, Brick::DamagePayment::BrickPays, nullptr), 5);
  EXPECT_TRUE(brick.IsHide());
  EXPECT_DOUBLE_EQ((Store().Money() - before).ToDouble(), 5);
  // A broken brick takes nothing more and pays nothing.
  EXPECT_EQ(brick.ReceiveDamage(50, Brick::DamagePayment::BrickPays, nullptr), 0);
  EXPECT_DOUBLE_EQ((Store().Money() - before).ToDouble(), 5);
}

TEST_F(BrickTest, CashUpDoublesThePayButNotTheDamage) {
  StartField();
  Brick& brick = *field->bricksList[3];
  brick.hp = 5;
  field->powerCashedUp = true;
  const BigNumber before = Store().Money();
  // The return value stays at 5, the hit points really taken, while the store gains 5 * 2 = 10.
  // Callers can therefore rely on the result as damage even when the pay is doubled.
  EXPECT_EQ(brick.ReceiveDamage(50, Brick::DamagePayment::BrickPays, nullptr), 5);
  EXPECT_DOUBLE_EQ((Store().Money() - before).ToDouble(), 10);
}

TEST_F(BrickTest, GetMoneyNowLeavesThePayToTheCaller) {
  StartField();
  Brick& brick = *field->bricksList[0];
  const BigNumber before = Store().Money();
  brick.hp = 9;
  // With CallerPays the brick still loses hit points, 9 - 4 = 5, and reports the 4 taken, but the
  // store is untouched. The caller must pay from the returned amount or the money is lost.
  EXPECT_EQ(brick.ReceiveDamage(4, Brick::DamagePayment::CallerPays, nullptr), 4);
  EXPECT_EQ(brick.hp, 5);
  EXPECT_TRUE(Store().Money() == before);
}

TEST_F(BrickTest, BlackBricksShrugOffBallsWhileNormalBricksStand) {
  Prefs().SetInt(SaveKeys::Name(SaveKey::GameLevel), 101);
  StartField();
  // These checks fix the starting point: normal bricks are still standing and brick 0 is black
  // with 2 * 101 = 202 hit points. If the layout changed, the refusal checked below would no
  // longer be tested under that condition.
  ASSERT_EQ(field->activeNormalBrickCount, 89);
  Brick& black = *field->bricksList[0];
  ASSERT_EQ(black.brickType, BrickType::Black);
  ASSERT_EQ(black.hp, 202);
  TempBallData* basic = Store().GetTempBallData(BallType::BASIC);
  // No skill: the kind is marked false and the hit does nothing.
  Store().BallAlwaysDamageBlackBrickDic[BallType::BASIC] = false;
  EXPECT_EQ(black.ReceiveDamage(10, Brick::DamagePayment::BrickPays, basic), 0);
  EXPECT_EQ(black.hp, 202);
  // A tap (no ball kind) always damages.
  black.OnTap();
  EXPECT_EQ(black.hp, 202 - Store().Counters().TapDamage());
  // The skill marks the kind true; a kind missing from the map also deals damage.
  Store().BallAlwaysDamageBlackBrickDic[BallType::BASIC] = true;
  EXPECT_EQ(black.ReceiveDamage(10, Brick::DamagePayment::BrickPays, basic), 10);
  Store().BallAlwaysDamageBlackBrickDic.erase(BallType::BASIC);
  EXPECT_EQ(black.ReceiveDamage(10, Brick::DamagePayment::BrickPays, basic), 10);
}

TEST_F(BrickTest, BreakingCountsPushesTheEventAndPaysBlackBricks) {
  Prefs().SetInt(SaveKeys::Name(SaveKey::GameLevel), 101);
  StartField();
  struct Listener {
    int heard = 0;
    void OnBroken(const void*, const Event&) { ++heard; }
  } listener;
  // The event manager outlives this test while the listener is a local, so the handler has to be
  // removed before the function returns. The checks in between are EXPECT, not ASSERT, so that a
  // failed one still reaches UnRegister.
  EventManager::Instance().Register(UConst::Event_OnDefeatBrick,
                                    EventHandler::Of<&Listener::OnBroken>(&listener));
  const int countBefore = Store().Counters().RunBricks();
  Brick& black = *field->bricksList[0];
  // Dealing exactly the remaining hit points is enough to break the brick. One break raises the
  // run count by one, pays one black brick and leaves 99 active bricks.
  black.ReceiveDamage(black.hp, Brick::DamagePayment::BrickPays, nullptr);
  EXPECT_EQ(listener.heard, 1);
  EXPECT_EQ(Store().Counters().RunBricks(), countBefore + 1);
  EXPECT_DOUBLE_EQ(Store().BlackBricks().ToDouble(), 1);
  EXPECT_EQ(field->activeBrickCount, 99);
  EXPECT_EQ(field->activeNormalBrickCount, 89);  // a black brick is not a normal one
  EventManager::Instance().UnRegister(UConst::Event_OnDefeatBrick,
                                      EventHandler::Of<&Listener::OnBroken>(&listener));
}

TEST_F(BrickTest, GoldBrickPaysGoldAndDoubleGoldOnce) {
  Prefs().SetInt(SaveKeys::Name(SaveKey::GameLevel), 2500);
  StartField();
  ClearLevel();  // level 2500 is gold
  EXPECT_EQ(Store().RunGold(), 3);
  EXPECT_EQ(Store().curLevel, 2501);
  // The bonus is switched on before UpdateLevelBricks, and the label of the new gold brick then
  // already shows it. Clearing level 2510 pays 3 * 2 = 6 on top of the first 3, and uses the bonus
  // up.
  Store().DoubleGold(true);
  Store().UpdateCurLevel(2510);
  field->UpdateLevelBricks();
  ASSERT_TRUE(field->IsGoldLevel());
  EXPECT_EQ(field->goldBrick->textGold, "+3 X 2 GOLD");
  ClearLevel();
  EXPECT_EQ(Store().RunGold(), 3 + 6);
  EXPECT_FALSE(Store().DoubleGold());
}

TEST_F(BrickTest, ContactRulesByTag) {
  Prefs().SetInt(SaveKeys::Name(SaveKey::GameLevel), 50);
  Prefs().SetInt(SaveKeys::Name(SaveKey::PowerLevel, ToInt(BallType::SCATTER)), 1);
  StartField();
  const struct {
    const char* tag;
    BallType kind;
  } kinds[] = {{"BASIC", BallType::BASIC},
               {"SNIPER", BallType::SNIPER},
               {"SCATTER", BallType::SCATTER},
               {"CANNON", BallType::CANNON},
               {"POISON", BallType::POISON}};
  for (const auto& k : kinds) {
    Brick& brick = *field->bricksList[10];
    // The same brick serves all five kinds, so it is refilled to 1000 for each pass; otherwise the
    // losses would add up across kinds.
    brick.hp = 1000;
    brick.ReceiveDamage(0, Brick::DamagePayment::BrickPays, nullptr);
    brick.OnCollisionEnter2D(TaggedNode(k.tag));
    EXPECT_EQ(brick.hp, 1000 - Store().GetTempBallData(k.kind)->finalPower) << k.tag;
  }
  // An unknown tag does nothing.
  Brick& brick = *field->bricksList[11];
  const int hp = brick.hp;
  brick.OnCollisionEnter2D(TaggedNode("Wall"));
  EXPECT_EQ(brick.hp, hp);
}

TEST_F(BrickTest, PlasmaContactStartsASplashAndTheSplashHitsForAQuarterRoundedUp) {
  StartField();
  Brick& brick = *field->bricksList[20];
  brick.hp = 100;
  engine::Node& plasma = TaggedNode("PLASMA");
  // The position is set before the contact because the splash is expected to appear where the ball
  // was, at (1, 2).
  plasma.SetPosition({1, 2, 0});
  brick.OnCollisionEnter2D(plasma);
  EXPECT_EQ(brick.hp, 100 - 3);  // a fresh plasma ball has power 3
  ASSERT_EQ(field->plasmaDamageRoot->Children().size(), 1u);
  const engine::Node& splash = *field->plasmaDamageRoot->Children()[0];
  EXPECT_FLOAT_EQ(splash.Position().x, 1);
  EXPECT_FLOAT_EQ(splash.Position().y, 2);
  // The splash trigger: ceil(3 * 0.25) = 1; with the skill 3 * 4.
  brick.OnTriggerEnter2D(TaggedNode("PLASMARANGE"));
  EXPECT_EQ(brick.hp, 96);
  Store().splashDamage4X = true;
  brick.OnTriggerEnter2D(TaggedNode("PLASMARANGE"));
  EXPECT_EQ(brick.hp, 84);
  // The splash goes back to the pool after half a second.
  world.Advance(0.6);
  // After 0.6 seconds the splash has left the root and sits in the pool, ready for reuse.
  EXPECT_EQ(field->plasmaDamageRoot->Children().size(), 0u);
  EXPECT_EQ(FieldPool::Instance().plasmaBallPool.size(), 1u);
}

TEST_F(BrickTest, CannonTriggerDealsTheCannonsFullPower) {
  StartField();
  Brick& brick = *field->bricksList[5];
  brick.hp = 500;
  brick.OnTriggerEnter2D(TaggedNode("CANNON"));
  // A fresh cannon has power 50, so 500 drops to 450 through the trigger, with no reduction like
  // the plasma splash has.
  EXPECT_EQ(brick.hp, 450);
}

TEST_F(BrickTest, ExtraBallsHitForHalfRoundedUpAndLeave) {
  Prefs().SetInt(SaveKeys::Name(SaveKey::PowerLevel, ToInt(BallType::SCATTER)), 1);
  Prefs().SetInt(SaveKeys::Name(SaveKey::BallCount, ToInt(BallType::SCATTER)), 1);
  StartField();
  TempBallData* scatter = Store().GetTempBallData(BallType::SCATTER);
  // An odd power makes the rounding visible: half of 7 is 3.5, which must cost the brick 4.
  scatter->finalPower = 7;
  BaseBall& parent = *field->ballList.at(0);
  // A wall contact makes the parent release an extra ball. Hitting a brick then takes that ball
  // off the parent's list, deactivates it and marks it pooled.
  parent.OnCollisionEnter2D(TaggedNode("Wall"));
  ASSERT_EQ(parent.extraBallList.size(), 1u);
  BaseBall* extra = parent.extraBallList[0];
  Brick& brick = *field->bricksList[30];
  brick.hp = 100;
  brick.OnCollisionEnter2D(extra->GetNode());
  EXPECT_EQ(brick.hp, 96);  // ceil(3.5)
  EXPECT_TRUE(parent.extraBallList.empty());
  EXPECT_TRUE(extra->pooled);
  EXPECT_FALSE(extra->GetNode().ActiveSelf());
  // With the skill an extra ball hits for twice the power.
  Store().extraBallDamage2X = true;
  parent.OnCollisionEnter2D(TaggedNode("Wall"));
  ASSERT_EQ(parent.extraBallList.size(), 1u);
  EXPECT_EQ(parent.extraBallList[0], extra);  // the pool hands the same ball back
  brick.OnCollisionEnter2D(parent.extraBallList[0]->GetNode());
  // The doubled hit takes 7 * 2 = 14 from the 96 left, giving 82.
  EXPECT_EQ(brick.hp, 82);
}

TEST_F(BrickTest, SnowBallGrowsOnEveryBrick) {
  StartField();
  Store().snowBallData.finalPower = 1;
  Store().snowBallData.finalSpeed = 1;
  Brick& brick = *field->bricksList[40];
  engine::Node& snow = TaggedNode("SNOW");
  const TempBallData& grown = Store().snowBallData;
  // Every brick adds 10 to the power before the hit lands, so the n-th brick
  // takes 1 + 10n; the speed climbs by 2 a brick from 1 until it passes the
  // limit of 20 at 21, and holds there.
  for (int n = 1; n <= 20; ++n) {
    // Refilling before each contact keeps the brick from breaking, since even the twentieth hit
    // takes only 201, and lets the loss be read as a plain difference.
    brick.hp = 100000;
    brick.OnCollisionEnter2D(snow);
    const int speed = std::min(1 + 2 * n, 21);
    EXPECT_EQ(100000 - brick.hp, 1 + 10 * n) << "brick " << n;
    EXPECT_EQ(grown.finalPower, 1 + 10 * n) << "brick " << n;
    EXPECT_EQ(grown.finalSpeed, speed) << "brick " << n;
    // The squared speed is stored separately and has to follow each change: 9 after the first
    // brick, 441 from the tenth on.
    EXPECT_EQ(grown.finalSpeedSqr, speed * speed) << "brick " << n;
  }
}

TEST_F(BrickTest, HeldPressRepeatsTapsOnlyWithTheSkill) {
  StartField();
  Brick& brick = *field->bricksList[0];
  brick.hp = 100;
  for (int frame = 0; frame < 50; ++frame)
    brick.OnPress(0.02f);
  EXPECT_EQ(brick.hp, 100);
  Store().longPressDamage = true;
  // Clearing the cooldown gives the repeat a known start, whatever the fifty frames without the
  // skill left in it.
  brick.pressDamageCd = 0;
  brick.OnPress(0.02f);
  EXPECT_EQ(brick.hp, 100);  // the first frame only runs the cooldown down
  brick.OnPress(0.02f);
  EXPECT_EQ(brick.hp, 99);  // the first repeat, one frame after the hold began
  for (int frame = 2; frame < 50; ++frame)
    brick.OnPress(0.02f);        // a second held in all
  // Fifty frames of 0.02 seconds make one second. The check is a range because the exact number of
  // repeats depends on how the cooldown falls on frame boundaries.
  EXPECT_GE(100 - brick.hp, 6);  // about ten a second at most
  EXPECT_LE(100 - brick.hp, 10);
}

}  // namespace
}  // namespace pellmire
