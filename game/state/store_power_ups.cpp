// The power-up catalogue, the charges, which power-ups a run has used and the
// two bonuses bought for a run.
#include <string>
#include <utility>

#include "framework/event_manager.h"
#include "game/state/data_manager.h"
#include "game/state/power_up_duration.h"

namespace pellmire {

void DataManager::InitPowerUpData() {
  // Clearing first lets the catalogue be built again without duplicate rows. The rows follow the
  // order of kAllPowerUpTypes.
  powerUpsDataList.clear();
  for (const PowerUpType put : kAllPowerUpTypes) {
    const std::string name(Name(put));
    PowerUpData row;
    row.puType = put;
    row.name = hooks.GetString("puN_" + name);
    row.des = hooks.GetString("puD_" + name);
    row.duration = PowerUpData::kBaseDuration;
    powerUpsDataList.push_back(std::move(row));
  }
  InitPowerUpState();
}

void DataManager::InitPowerUpState() {
  powerUps_.LoadUses(Prefs());
}

int DataManager::GetPowerUpState(PowerUpType put) const {
  return powerUps_.State(put);
}

void DataManager::UsePowerUp(PowerUpType put) {
  powerUps_.MarkUsed(Prefs(), put);
  EventManager::Instance().PushEvent(UConst::Event_OnPowerUpChange, nullptr, &noArgs_);
}

void DataManager::AddPowerUpsCount(int count) {
  powerUps_.AddCharges(Prefs(), count);
  EventManager::Instance().PushEvent(UConst::Event_OnPowerUpChange, nullptr, &noArgs_);
}

void DataManager::ResetPowerUpState() {
  powerUps_.ResetRun(Prefs());
}

void DataManager::PowerUpAddDur(bool add) {
  // Set for one run only: PrestigeClaim passes false here and to DemonCoreDamagex2.
  powerUps_.SetAddedDuration(Prefs(), add);
}

void DataManager::DemonCoreDamagex2(bool x2) {
  powerUps_.SetDemonCoreX2(Prefs(), x2);
}

int DataManager::PowerUpDuration() const {
  // The qualifier is needed: inside the class the plain name finds this member, which takes no
  // arguments and hides the free function.
  return pellmire::PowerUpDuration(powerUpTimex2, powerUps_.AddedDuration());
}

bool DataManager::CanOfferPowerUp(PowerUpType put) const {
  // Needs a charge and a state below 0. A state of 0 or more refuses the offer however many
  // charges are left.
  return powerUps_.Charges() > 0 && GetPowerUpState(put) < 0;
}

bool DataManager::CanOfferDemonCoreBonus() const {
  // Only a state above 0 rules the bonus out. At state 0 CanOfferPowerUp already refuses the Demon
  // Core, yet this bonus can still be offered.
  return !powerUps_.DemonCoreX2() && !(GetPowerUpState(PowerUpType::DemonCore) > 0);
}

bool DataManager::CanOfferDurationBonus() const {
  return !powerUps_.AddedDuration();
}

}  // namespace pellmire
