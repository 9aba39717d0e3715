// Money, black bricks, gold and skill points: loading, gains and spending, and
// the throttles of the two that change on every hit.
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/core/prefs_store.h"
#include "framework/event_manager.h"
#include "framework/save_batch.h"
#include "game/state/counter_math.h"
#include "game/state/data_manager.h"

namespace pellmire {

namespace {

// A balance from the save. A stored text that does not read as a number, or a
// hand-edited negative one (nothing could be bought ever again), loads as zero
// and is marked unsaved, so that leaving the app repairs it.
template <SaveKey K>
void LoadBalance(const engine::PrefsStore& prefs, BigNumber& count, bool& unsaved) {
  unsaved = !BigNumber::TryParse(SaveKeys::Read<K>(prefs), count);
  if (count < BigNumber()) {
    spdlog::warn("the save held {} = {}, below zero; using 0", SaveKeys::Name(K), count.ToString());
    count = BigNumber();
    unsaved = true;
  }
}

}  // namespace

void DataManager::LoadCurrencies() {
  const engine::PrefsStore& prefs = Prefs();
  LoadBalance<SaveKey::Money>(prefs, moneyCount, moneyUnsaved_);
  LoadBalance<SaveKey::BlackBricks>(prefs, blackBricksCount, blackBricksUnsaved_);
  CallHook(hooks.mainPanelUpdateMoneyText, moneyCount);
  CallHook(hooks.mainPanelUpdateBlackBrickCount, blackBricksCount);

  goldCount = SaveKeys::Read<SaveKey::GoldCount>(prefs);
  canUseGoldCount = SaveKeys::Read<SaveKey::CanUseGoldCount>(prefs);
  skillPointsCount = SaveKeys::Read<SaveKey::SkillPointCount>(prefs);
  DoubleGold(SaveKeys::Read<SaveKey::DoubleGold>(prefs));
}

// ---------------------------------------------------------------------------
// Money

void DataManager::AddMoney(int money) {
  // Only hits are doubled while the cash-up runs, not large sums.
  AddMoney(BigNumber(static_cast<double>(money) * hooks.CashedUpAddition()));
}

void DataManager::AddMoney(const BigNumber& money) {
  moneyCount += money;
  moneyEarned += money;
  moneyUnsaved_ = true;
  CallHook(hooks.mainPanelUpdateMoneyText, moneyCount);
  SaveMoney();
  UpdateMoneyEvent();
}

void DataManager::AddMoneySum(std::int64_t sum) {
  if (sum <= std::numeric_limits<int>::max()) {
    AddMoney(static_cast<int>(sum));
  } else {
    // Twenty bricks of the largest hit points overflow an int.
    AddMoney(BigNumber(static_cast<double>(sum) * hooks.CashedUpAddition()));
  }
}

void DataManager::AddMoneyAndSave(const BigNumber& money) {
  AddMoney(money);
  if (moneyUnsaved_) WriteMoney();
}

void DataManager::LevelCompleteAddMoney(const BigNumber& money) {
  AddMoney(money);
}

void DataManager::CollectOfflineEarnings(const BigNumber& money, std::int64_t paidUntil) {
  const SaveBatch batch(Prefs());
  AddMoneyAndSave(money);
  SaveKeys::Write<SaveKey::OfflineStartTime>(Prefs(), std::to_string(paidUntil));
}

bool DataManager::UseMoney(const BigNumber& money) {
  if (!(moneyCount >= money)) return false;
  moneyCount -= money;
  CallHook(hooks.mainPanelUpdateMoneyText, moneyCount);
  WriteMoney();
  EventManager::Instance().PushEvent(UConst::Event_MoneyChange, nullptr, &noArgs_);
  return true;
}

void DataManager::SaveMoney() {
  if (moneySave_.Due(Now())) WriteMoney();
}

void DataManager::UpdateMoneyEvent() {
  const float now = Now();
  if (now - updateMoneyEventTime > kMoneyEventInterval) {
    EventManager::Instance().PushEvent(UConst::Event_MoneyChange, nullptr, &noArgs_);
    updateMoneyEventTime = now;
  }
}

void DataManager::WriteMoney() {
  saveText_.clear();
  moneyCount.AppendTo(saveText_);
  SaveKeys::Write<SaveKey::Money>(Prefs(), saveText_);
  moneyUnsaved_ = false;
}

// ---------------------------------------------------------------------------
// Black bricks

void DataManager::AddBlackBrick(int count) {
  blackBricksCount += BigNumber(static_cast<double>(count));
  blackBricksUnsaved_ = true;
  counters_.AddBlackBricksBroken(count);
  CallHook(hooks.achievementUpdateBlackBrickCount, counters_.BlackBricksBroken());
  CallHook(hooks.mainPanelUpdateBlackBrickCount, blackBricksCount);
  if (blackBricksSave_.Due(Now())) WriteBlackBricks();
  CallHook(hooks.bossPanelUpdateCostBar);
}

bool DataManager::UseBlackBrick(const BigNumber& bbC) {
  if (!(blackBricksCount >= bbC)) return false;
  blackBricksCount -= bbC;
  CallHook(hooks.mainPanelUpdateBlackBrickCount, blackBricksCount);
  WriteBlackBricks();
  return true;
}

void DataManager::ResetBBCount() {
  if (retainBlackBricksAfterPrestige) return;
  blackBricksCount = BigNumber();
  WriteBlackBricks();
}

void DataManager::WriteBlackBricks() {
  saveText_.clear();
  blackBricksCount.AppendTo(saveText_);
  SaveKeys::Write<SaveKey::BlackBricks>(Prefs(), saveText_);
  blackBricksUnsaved_ = false;
}

// ---------------------------------------------------------------------------
// Gold and skill points

namespace {

// A gain of gold or points: capped, and written at once.
template <SaveKey K>
void AddCapped(engine::PrefsStore& prefs, int& held, int add) {
  held = CappedAdd(held, add);
  SaveKeys::Write<K>(prefs, held);
}

// A spend: refused when short, else written at once.
template <SaveKey K>
bool Spend(engine::PrefsStore& prefs, int& held, int count) {
  if (held < count) return false;
  held -= count;
  SaveKeys::Write<K>(prefs, held);
  return true;
}

}  // namespace

void DataManager::AddGold(int gold) {
  AddCapped<SaveKey::GoldCount>(Prefs(), goldCount, gold);
  CallHook(hooks.prestigePanelUpdateCanClaimGold);
}

void DataManager::ResetGold() {
  goldCount = SaveKeys::Default<SaveKey::GoldCount>();
  SaveKeys::Write<SaveKey::GoldCount>(Prefs(), goldCount);
}

void DataManager::AddCanUseGold(int gc) {
  AddCapped<SaveKey::CanUseGoldCount>(Prefs(), canUseGoldCount, gc);
}

bool DataManager::UseCanUseGold(int gc) {
  return Spend<SaveKey::CanUseGoldCount>(Prefs(), canUseGoldCount, gc);
}

void DataManager::AddSkillPoint(int sp) {
  AddCapped<SaveKey::SkillPointCount>(Prefs(), skillPointsCount, sp);
}

bool DataManager::UseSkillPoint(int count) {
  return Spend<SaveKey::SkillPointCount>(Prefs(), skillPointsCount, count);
}

void DataManager::DoubleGold(bool value) {
  SaveKeys::Write<SaveKey::DoubleGold>(Prefs(), value);
  doubleGold = value;
  // A gold brick that uses it up turns it off too, not only the power-up.
  CallHook(hooks.mainPanelUpdatePowerUpsItem);
}

}  // namespace pellmire
