#pragma once

#include <array>
#include <map>

#include "engine/core/prefs_store.h"
#include "framework/save_key.h"
#include "framework/save_keys.h"
#include "game/state/game_types.h"

namespace pellmire {

// The power-ups a player holds: the charges, which kinds this run has used
// (each once a run), and the two bonuses bought for a run (60 s more on
// every power-up, a demon core of double damage). It reads and writes its
// own rows of the save-key table; every change is saved at once.
class PowerUpsState {
 public:
  // The rows this state owns.
  static constexpr std::array kKeys = {SaveKey::PowerUpsCount, SaveKey::PowerUpState,
                                       SaveKey::PowerUpAddDur, SaveKey::DemonCoreDamageX2};

  int Charges() const { return charges_; }
  // 1 used this run, -1 not.
  int State(PowerUpType type) const;
  const std::map<PowerUpType, int>& States() const { return states_; }
  bool AddedDuration() const { return addedDuration_; }
  bool DemonCoreX2() const { return demonCoreX2_; }

  // The charges and the bonuses.
  void Load(const engine::PrefsStore& prefs);
  // Which kinds this run has used.
  void LoadUses(const engine::PrefsStore& prefs);

  // One charge spent on that kind, which is then used for the run.
  void MarkUsed(engine::PrefsStore& prefs, PowerUpType type);
  // Charges added (negative: taken), saturating at the ends of an int.
  void AddCharges(engine::PrefsStore& prefs, int count);
  // A claim's new run: no kind used, the charges back to a fresh save's.
  void ResetRun(engine::PrefsStore& prefs);
  void SetAddedDuration(engine::PrefsStore& prefs, bool on);
  void SetDemonCoreX2(engine::PrefsStore& prefs, bool on);

 private:
  int charges_ = SaveKeys::Default<SaveKey::PowerUpsCount>();
  std::map<PowerUpType, int> states_;
  bool addedDuration_ = SaveKeys::Default<SaveKey::PowerUpAddDur>();
  bool demonCoreX2_ = SaveKeys::Default<SaveKey::DemonCoreDamageX2>();
};

}  // namespace pellmire
