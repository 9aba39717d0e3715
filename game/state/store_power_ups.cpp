// The power-up catalogue, the charges, which power-ups a run has used and the
// two bonuses bought for a run.
#include <string>
#include <utility>

#include "framework/event_manager.h"
#include "game/state/counter_math.h"
#include "game/state/data_manager.h"
#include "game/state/power_up_duration.h"

namespace pellmire {

void DataManager::InitPowerUpData() {
  // Emptied first, so that a second call rebuilds the catalogue and does not append every row
  // twice.
  powerUpsDataList.clear();
  for (const PowerUpType put : kAllPowerUpTypes) {
    const std::string name(Name(put));
    PowerUpData row;
    row.puType = put;
    // UpdateRecordTexts builds the same two keys after a language switch; a changed prefix has to
    // change in both places.
    row.name = hooks.GetString("puN_" + name);
    row.des = hooks.GetString("puD_" + name);
    row.duration = PowerUpData::kBaseDuration;
    powerUpsDataList.push_back(std::move(row));
  }
  InitPowerUpState();
}

void DataManager::InitPowerUpState() {
  powerUpStateDic.clear();
  for (const PowerUpType put : kAllPowerUpTypes) {
    // Each power-up has its own save entry, told apart by the number of its type, so renumbering
    // the types would mix up existing saves.
    powerUpStateDic[put] = SaveKeys::Read<SaveKey::PowerUpState>(Prefs(), ToInt(put));
  }
}

// A type without an entry answers with the save key's default, the same as one whose state was
// never saved. The lookup adds nothing to the map.
int DataManager::GetPowerUpState(PowerUpType put) const {
  const auto found = powerUpStateDic.find(put);
  return found == powerUpStateDic.end() ? SaveKeys::Default<SaveKey::PowerUpState>()
                                        : found->second;
}

// Checks neither the charges nor the state, so CanOfferPowerUp has to be asked before the call.
// State and count are both stored before the event goes out, so a listener that reads the store
// sees the new values.
void DataManager::UsePowerUp(PowerUpType put) {
  SaveKeys::Write<SaveKey::PowerUpState>(Prefs(), kSaveFlagOn, ToInt(put));
  powerUpStateDic[put] = kSaveFlagOn;
  powerUpsCount = SaturatingAdd(powerUpsCount, -1);
  SaveKeys::Write<SaveKey::PowerUpsCount>(Prefs(), powerUpsCount);
  EventManager::Instance().PushEvent(UConst::Event_OnPowerUpChange, nullptr, &noArgs_);
}

void DataManager::AddPowerUpsCount(int count) {
  powerUpsCount = SaturatingAdd(powerUpsCount, count);
  SaveKeys::Write<SaveKey::PowerUpsCount>(Prefs(), powerUpsCount);
  EventManager::Instance().PushEvent(UConst::Event_OnPowerUpChange, nullptr, &noArgs_);
}

// Pushes no change event, unlike UsePowerUp and AddPowerUpsCount. The two bought bonuses are not
// touched here either; PrestigeClaim switches them off itself.
void DataManager::ResetPowerUpState() {
  constexpr int kUnused = SaveKeys::Default<SaveKey::PowerUpState>();
  powerUpStateDic.clear();
  for (const PowerUpType put : kAllPowerUpTypes) {
    SaveKeys::Write<SaveKey::PowerUpState>(Prefs(), kUnused, ToInt(put));
    powerUpStateDic[put] = kUnused;
  }
  powerUpsCount = SaveKeys::Default<SaveKey::PowerUpsCount>();
  SaveKeys::Write<SaveKey::PowerUpsCount>(Prefs(), powerUpsCount);
}

void DataManager::PowerUpAddDur(bool add) {
  powerUpAddDur = add;
  SaveKeys::Write<SaveKey::PowerUpAddDur>(Prefs(), add);
}

void DataManager::DemonCoreDamagex2(bool x2) {
  demonCoreDamageX2 = x2;
  SaveKeys::Write<SaveKey::DemonCoreDamageX2>(Prefs(), x2);
}

int DataManager::PowerUpDuration() const {
  // The qualifier is needed: inside the class the bare name finds this method, which takes no
  // arguments, and not the free function.
  return pellmire::PowerUpDuration(powerUpTimex2, powerUpAddDur);
}

bool DataManager::CanOfferPowerUp(PowerUpType put) const {
  // A state below 0 counts as unused here, while CanOfferDemonCoreBonus takes only a state above 0
  // as used. A state of exactly 0 would therefore block this offer but not that one.
  return powerUpsCount > 0 && GetPowerUpState(put) < 0;
}

bool DataManager::CanOfferDemonCoreBonus() const {
  return !demonCoreDamageX2 && !(GetPowerUpState(PowerUpType::DemonCore) > 0);
}

bool DataManager::CanOfferDurationBonus() const {
  return !powerUpAddDur;
}

}  // namespace pellmire
