// Money, black bricks, gold and skill points: loading, gains and spending, and
// the throttles of the two that change on every hit.
#include <tuple>

#include "engine/core/log.h"
#include "engine/core/prefs_store.h"
#include "framework/event_manager.h"
#include "game/state/counter_math.h"
#include "game/state/data_manager.h"

namespace pellmire {

void DataManager::LoadCurrencies() {
  const engine::PrefsStore& prefs = Prefs();
  // A stored text that does not read as a number loads as zero and is
  // marked unsaved, so that leaving the app repairs it.
  moneyUnsaved_ = !BigNumber::TryParse(SaveKeys::Read<SaveKey::Money>(prefs), moneyCount);
  blackBricksUnsaved_ =
      !BigNumber::TryParse(SaveKeys::Read<SaveKey::BlackBricks>(prefs), blackBricksCount);
  // A hand-edited negative balance would let nothing be bought ever again.
  for (auto [count, unsaved, key] :
       {std::tuple{&moneyCount, &moneyUnsaved_, SaveKeys::Name(SaveKey::Money)},
        std::tuple{&blackBricksCount, &blackBricksUnsaved_,
                   SaveKeys::Name(SaveKey::BlackBricks)}}) {
    if (*count < BigNumber()) {
      spdlog::warn("the save held {} = {}, below zero; using 0", key, count->ToString());
      *count = BigNumber();
      *unsaved = true;
    }
  }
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
  const double paid = static_cast<double>(money) * hooks.CashedUpAddition();
  moneyCount += BigNumber(paid);
  moneyUnsaved_ = true;
  CallHook(hooks.mainPanelUpdateMoneyText, moneyCount);
  SaveMoney();
  UpdateMoneyEvent();
}

void DataManager::AddMoney(const BigNumber& money) {
  moneyCount += money;
  moneyUnsaved_ = true;
  CallHook(hooks.mainPanelUpdateMoneyText, moneyCount);
  SaveMoney();
  UpdateMoneyEvent();
}

void DataManager::LevelCompleteAddMoney(const BigNumber& money) {
  AddMoney(money);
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
  defeatBlackBrickCount = SaturatingAdd(defeatBlackBrickCount, count);
  CallHook(hooks.achievementUpdateBlackBrickCount, defeatBlackBrickCount);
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
}

}  // namespace pellmire
