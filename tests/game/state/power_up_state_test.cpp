// Power-up charges, the once-per-run use state and the two bought bonuses.
#include <gtest/gtest.h>

#include "tests/game/state/store_fixture.h"

namespace pellmire {
namespace {

using store_testing::EventCounter;
using store_testing::StoreTest;

// Checks power-ups through the whole store: charges, the mark that a kind was used in this run,
// the duration, and the two bonuses. A kind is offered when a charge is left and the kind is
// unused; using it spends the charge, sets its mark and pushes one event. Changes go to the
// preferences at once, which is why the tests compare store and key side by side and restart
// without any save step.
class PowerUpState : public StoreTest {};

TEST_F(PowerUpState, UsingAPowerUpSpendsAChargeAndMarksItUsedForTheRun) {
  Prefs().SetInt(SaveKeys::Name(SaveKey::PowerUpsCount), 2);
  DataManager& s = Started();
  EventCounter events(UConst::Event_OnPowerUpChange);
  for (const PowerUpType put : kAllPowerUpTypes)
    EXPECT_TRUE(s.CanOfferPowerUp(put)) << Name(put);

  s.UsePowerUp(PowerUpType::CashedUp);
  EXPECT_EQ(s.PowerUps().Charges(), 1);
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::PowerUpsCount)), 1);
  EXPECT_EQ(s.GetPowerUpState(PowerUpType::CashedUp), 1);
  EXPECT_EQ(IntKey("pus0"), 1);
  // One use changes both the charge count and the mark, but listeners are told once.
  EXPECT_EQ(events.count, 1);
  // One charge is left, so this refusal comes from the mark alone, while the unused kind below is
  // still offered.
  EXPECT_FALSE(s.CanOfferPowerUp(PowerUpType::CashedUp));
  EXPECT_TRUE(s.CanOfferPowerUp(PowerUpType::ClickFrenzy));

  // The state survives a restart; with no charge left nothing is offered.
  DataManager& again = Restart();
  EXPECT_EQ(again.GetPowerUpState(PowerUpType::CashedUp), 1);
  again.UsePowerUp(PowerUpType::ClickFrenzy);
  EXPECT_EQ(again.PowerUps().Charges(), 0);
  for (const PowerUpType put : kAllPowerUpTypes)
    EXPECT_FALSE(again.CanOfferPowerUp(put));
}

TEST_F(PowerUpState, ChargesAddUpAndPushTheEvent) {
  DataManager& s = Started();
  EventCounter events(UConst::Event_OnPowerUpChange);
  s.AddPowerUpsCount(1);
  s.AddPowerUpsCount(2);
  EXPECT_EQ(s.PowerUps().Charges(), 3);
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::PowerUpsCount)), 3);
  EXPECT_EQ(events.count, 2);
}

// Reset writes -1 for each kind, including those never used, and does not delete the keys. It also
// takes the charges, so a new charge has to be added before any kind can be offered again.
TEST_F(PowerUpState, ResetMakesEveryPowerUpAvailableAgainWithNoCharges) {
  Prefs().SetInt(SaveKeys::Name(SaveKey::PowerUpsCount), 3);
  Prefs().SetInt("pus2", 1);
  Prefs().SetInt("pus4", 1);
  DataManager& s = Started();
  EXPECT_EQ(s.GetPowerUpState(PowerUpType::DemonCore), 1);
  s.ResetPowerUpState();
  EXPECT_EQ(s.PowerUps().Charges(), 0);
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::PowerUpsCount)), 0);
  for (const PowerUpType put : kAllPowerUpTypes) {
    EXPECT_EQ(s.GetPowerUpState(put), -1) << Name(put);
    EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::PowerUpState, ToInt(put))), -1) << Name(put);
  }
  s.AddPowerUpsCount(1);
  for (const PowerUpType put : kAllPowerUpTypes)
    EXPECT_TRUE(s.CanOfferPowerUp(put));
}

// The two extensions add up: the skill is worth 30 s and the bonus 60 s, so both give 30 + 30 + 60
// = 120, not a doubling of 90.
TEST_F(PowerUpState, DurationIsThirtySecondsLengthenedByTheSkillAndTheBonus) {
  struct Case {
    bool skill;
    bool bonus;
    int seconds;
  };
  const Case cases[] = {
      {false, false, 30}, {true, false, 60}, {false, true, 90}, {true, true, 120}};
  for (const auto& c : cases) {
    Prefs().SetInt("isGetSkill44", c.skill ? 1 : -1);  // SCATTER tree, skill 4
    Prefs().SetInt(SaveKeys::Name(SaveKey::PowerUpAddDur), c.bonus ? 1 : -1);
    const DataManager& s = Restart();
    EXPECT_EQ(s.powerUpTimex2, c.skill);
    EXPECT_EQ(s.PowerUpDuration(), c.seconds) << "skill " << c.skill << ", bonus " << c.bonus;
  }
}

// Flags are stored as 1 or -1, so switching a bonus off leaves its key in place. The offers at the
// start are made with no charges, which shows that bonuses do not depend on them.
TEST_F(PowerUpState, BonusesAreWrittenAsFlagsAndOfferedOnlyWhileMissing) {
  DataManager& s = Started();
  EXPECT_TRUE(s.CanOfferDurationBonus());
  EXPECT_TRUE(s.CanOfferDemonCoreBonus());
  s.PowerUpAddDur(true);
  s.DemonCoreDamagex2(true);
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::PowerUpAddDur)), 1);
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::DemonCoreDamageX2)), 1);
  EXPECT_FALSE(s.CanOfferDurationBonus());
  EXPECT_FALSE(s.CanOfferDemonCoreBonus());
  s.DemonCoreDamagex2(false);
  EXPECT_EQ(IntKey(SaveKeys::Name(SaveKey::DemonCoreDamageX2)), -1);
  EXPECT_TRUE(s.CanOfferDemonCoreBonus());
  // Once the demon core has run this run, its bonus is no longer offered.
  s.AddPowerUpsCount(1);
  // The bonus was switched off above, so it is missing again and only the use of the demon core
  // can withdraw the offer.
  s.UsePowerUp(PowerUpType::DemonCore);
  EXPECT_FALSE(s.CanOfferDemonCoreBonus());
}

}  // namespace
}  // namespace pellmire
