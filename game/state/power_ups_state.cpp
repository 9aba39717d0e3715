/*
 * Mirrors the power-up rows of the prefs in memory: the two loads fill the members, every later
 * change sets both the member and its row, and reads are answered from the members alone. A row
 * written by other code stays unseen here until the next load.
 */
#include "game/state/power_ups_state.h"

#include "game/state/counter_math.h"

namespace pellmire {

int PowerUpsState::State(PowerUpType type) const {
  const auto found = states_.find(type);
  // A kind absent from the map, as before LoadUses or ResetRun has filled it, reads as unused.
  return found == states_.end() ? SaveKeys::Default<SaveKey::PowerUpState>() : found->second;
}

void PowerUpsState::Load(const engine::PrefsStore& prefs) {
  charges_ = SaveKeys::Read<SaveKey::PowerUpsCount>(prefs);
  addedDuration_ = SaveKeys::Read<SaveKey::PowerUpAddDur>(prefs);
  demonCoreX2_ = SaveKeys::Read<SaveKey::DemonCoreDamageX2>(prefs);
}

void PowerUpsState::LoadUses(const engine::PrefsStore& prefs) {
  states_.clear();
  for (const PowerUpType put : kAllPowerUpTypes) {
    states_[put] = SaveKeys::Read<SaveKey::PowerUpState>(prefs, ToInt(put));
  }
}

void PowerUpsState::MarkUsed(engine::PrefsStore& prefs, PowerUpType type) {
  SaveKeys::Write<SaveKey::PowerUpState>(prefs, kSaveFlagOn, ToInt(type));
  states_[type] = kSaveFlagOn;
  // AddCharges saves the lowered count itself, so the flag and the charge are both in the prefs on
  // return.
  AddCharges(prefs, -1);
}

void PowerUpsState::AddCharges(engine::PrefsStore& prefs, int count) {
  charges_ = SaturatingAdd(charges_, count);
  SaveKeys::Write<SaveKey::PowerUpsCount>(prefs, charges_);
}

void PowerUpsState::ResetRun(engine::PrefsStore& prefs) {
  constexpr int kUnused = SaveKeys::Default<SaveKey::PowerUpState>();
  // The two bought bonuses are left as they are; they change through their own setters.
  states_.clear();
  for (const PowerUpType put : kAllPowerUpTypes) {
    SaveKeys::Write<SaveKey::PowerUpState>(prefs, kUnused, ToInt(put));
    states_[put] = kUnused;
  }
  charges_ = SaveKeys::Default<SaveKey::PowerUpsCount>();
  SaveKeys::Write<SaveKey::PowerUpsCount>(prefs, charges_);
}

void PowerUpsState::SetAddedDuration(engine::PrefsStore& prefs, bool on) {
  addedDuration_ = on;
  SaveKeys::Write<SaveKey::PowerUpAddDur>(prefs, on);
}

void PowerUpsState::SetDemonCoreX2(engine::PrefsStore& prefs, bool on) {
  demonCoreX2_ = on;
  SaveKeys::Write<SaveKey::DemonCoreDamageX2>(prefs, on);
}

}  // namespace pellmire
