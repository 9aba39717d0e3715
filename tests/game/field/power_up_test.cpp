// The power-ups on the field, through the real countdown: the game clock is
// advanced in frames and the delayed calls run as in a game.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/context.h"
#include "game/field/click_frenzy_collider.h"
#include "game/field/demon_core.h"
#include "tests/game/field/field_fixture.h"

namespace pellmire {
namespace {

class PowerUpTest : public FieldTest {
 protected:
  void SetUp() override { StartField(); }

  double Now() { return world.ctx.Time().Now(); }

  // Frames until the power-up stops running; the game seconds that took.
  double SecondsUntilEnd(PowerUpType type, double limit = 200) {
    const double start = Now();
    while (field->PowerUpRunning(type) && Now() - start < limit)
      world.Advance(0.02);
    return Now() - start;
  }
};

TEST_F(PowerUpTest, ATimedPowerUpEndsAtTheTickItsDurationAfterItsUse) {
  struct Case {
    bool skill;
    bool bonus;
    int seconds;
  };
  const Case cases[] = {{false, false, 30}, {true, false, 60}, {false, true, 90}, {true, true, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "skill " << c.skill << ", bonus " << c.bonus);
    Store().powerUpTimex2 = c.skill;
    Store().PowerUpAddDur(c.bonus);
    ASSERT_FALSE(field->powerCDIng);
    field->UsePowerUps(PowerUpType::CashedUp);
    EXPECT_TRUE(field->powerCashedUp);
    EXPECT_TRUE(field->powerCDIng);
    // Counted at once: the badge shows D - 1 right away.
    EXPECT_EQ(field->cashedUpEndTime, c.seconds - 1);
    EXPECT_EQ(field->CashedUpAddition(), 2);
    const double ran = SecondsUntilEnd(PowerUpType::CashedUp);
    EXPECT_NEAR(ran, c.seconds, 0.021);
    EXPECT_EQ(field->CashedUpAddition(), 1);
    EXPECT_FALSE(field->powerCDIng);
  }
}

TEST_F(PowerUpTest, TwoPowerUpsHalfASecondApartShareOneCountdown) {
  field->UsePowerUps(PowerUpType::CashedUp);
  world.Advance(0.5);
  field->UsePowerUps(PowerUpType::ClickFrenzy);
  // The second was counted by the countdown already armed, not at once.
  EXPECT_EQ(field->clickFrenzyEndTime, 30);
  EXPECT_EQ(field->cashedUpEndTime, 29);
  const double first = SecondsUntilEnd(PowerUpType::CashedUp);
  EXPECT_NEAR(first, 29.5, 0.021);
  EXPECT_TRUE(field->powerClickFrenzy);
  // One tick a second for both: a second chain would end it early.
  const double second = 0.5 + first + SecondsUntilEnd(PowerUpType::ClickFrenzy);
  EXPECT_GT(second, 30.0);
  EXPECT_LE(second, 31.0);
  EXPECT_FALSE(field->clickFrenzyCollider->IsAreaActive());
  EXPECT_FALSE(field->powerCDIng);
}

TEST_F(PowerUpTest, GoldX2LeavesTheCountdownIdleSoALaterPowerUpStillEnds) {
  field->UsePowerUps(PowerUpType::GoldX2);
  EXPECT_TRUE(Store().DoubleGold());
  EXPECT_EQ(Prefs().GetInt("doubleGold", -1), 1);
  EXPECT_FALSE(field->powerCDIng);
  world.Advance(3);
  field->UsePowerUps(PowerUpType::CashedUp);
  EXPECT_TRUE(field->powerCDIng);
  EXPECT_NEAR(SecondsUntilEnd(PowerUpType::CashedUp), 30, 0.021);
  EXPECT_FALSE(field->powerCashedUp);
  // Gold x2 has no countdown: it waits for the next gold brick.
  EXPECT_TRUE(Store().DoubleGold());
}

}  // namespace
}  // namespace pellmire
