// The power-ups state on a preferences store alone: what it loads, what each
// change saves at once.

#include "game/state/power_ups_state.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/memory_prefs.h"

namespace pellmire {
namespace {

// Exercises the power-ups state without the store, giving it the preferences on each call: changes
// are saved as they happen, and a second object loaded from the same preferences must agree.
// Stored reads a key with a fallback that no test expects, so a missing key cannot pass for a
// saved 0 or -1.
int Stored(const engine::MemoryPrefs& prefs, SaveKey key) {
  return prefs.GetInt(SaveKeys::Name(key), -12345);
}

// The preferences are const here, so loading has to supply its defaults without writing them.
TEST(PowerUpsState, AFreshSaveHoldsNoChargeNoUseAndNoBonus) {
  const engine::MemoryPrefs prefs;
  PowerUpsState state;
  state.Load(prefs);
  state.LoadUses(prefs);
  EXPECT_EQ(state.Charges(), 0);
  EXPECT_FALSE(state.AddedDuration());
  EXPECT_FALSE(state.DemonCoreX2());
  for (const PowerUpType put : kAllPowerUpTypes)
    EXPECT_EQ(state.State(put), -1) << Name(put);
}

TEST(PowerUpsState, AUseSpendsAChargeAndMarksTheKindBothSaved) {
  engine::MemoryPrefs prefs;
  PowerUpsState state;
  state.AddCharges(prefs, 2);
  state.MarkUsed(prefs, PowerUpType::SnowBall);
  EXPECT_EQ(state.Charges(), 1);
  EXPECT_EQ(state.State(PowerUpType::SnowBall), 1);
  EXPECT_EQ(state.State(PowerUpType::CashedUp), -1);
  EXPECT_EQ(Stored(prefs, SaveKey::PowerUpsCount), 1);
  EXPECT_EQ(prefs.GetInt(SaveKeys::Name(SaveKey::PowerUpState, ToInt(PowerUpType::SnowBall)), 0),
            1);

  // Charges and bonuses come from Load, the marks from LoadUses, so a full restore calls both.
  PowerUpsState again;
  again.Load(prefs);
  again.LoadUses(prefs);
  EXPECT_EQ(again.Charges(), 1);
  EXPECT_EQ(again.State(PowerUpType::SnowBall), 1);
}

// INT_MAX + 5 would overflow a signed int, which is undefined in C++, so the sum has to be capped
// before it is stored.
TEST(PowerUpsState, ChargesSaturateInsteadOfWrapping) {
  engine::MemoryPrefs prefs;
  PowerUpsState state;
  state.AddCharges(prefs, INT_MAX);
  state.AddCharges(prefs, 5);
  EXPECT_EQ(state.Charges(), INT_MAX);
}

// ResetRun leaves both bonuses on, in memory and in the preferences. Code that wants them gone has
// to switch them off itself.
TEST(PowerUpsState, ANewRunForgetsTheUsesAndTheChargesButKeepsTheBonuses) {
  engine::MemoryPrefs prefs;
  PowerUpsState state;
  state.AddCharges(prefs, 3);
  state.MarkUsed(prefs, PowerUpType::DemonCore);
  state.SetAddedDuration(prefs, true);
  state.SetDemonCoreX2(prefs, true);
  state.ResetRun(prefs);
  EXPECT_EQ(state.Charges(), 0);
  EXPECT_EQ(state.State(PowerUpType::DemonCore), -1);
  EXPECT_EQ(Stored(prefs, SaveKey::PowerUpsCount), 0);
  EXPECT_TRUE(state.AddedDuration());
  EXPECT_TRUE(state.DemonCoreX2());
  EXPECT_EQ(Stored(prefs, SaveKey::PowerUpAddDur), 1);
  EXPECT_EQ(Stored(prefs, SaveKey::DemonCoreDamageX2), 1);
}

}  // namespace
}  // namespace pellmire
