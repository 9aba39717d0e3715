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

// The saved balances are loaded before any hook runs, so the panel never shows values from before
// the load. The double-gold flag is sent back through DoubleGold although it has not changed,
// because that call also refreshes the power-ups item.
void DataManager::LoadCurrencies() {
  currencies_.Load(Prefs());
  CallHook(hooks.mainPanelUpdateMoneyText, currencies_.Money());
  CallHook(hooks.mainPanelUpdateBlackBrickCount, currencies_.BlackBricks());
  DoubleGold(currencies_.DoubleGold());
}

// ---------------------------------------------------------------------------
// Money

void DataManager::AddMoney(int money) {
  // Only hits are doubled while the cash-up runs, not large sums.
  AddMoney(BigNumber(static_cast<double>(money) * hooks.CashedUpAddition()));
}

// Every gain of money ends here. The cash-up factor is not applied at this point, so a caller that
// wants it multiplies first, as the int overload does. The text changes on each call, while the
// save and the event are throttled.
void DataManager::AddMoney(const BigNumber& money) {
  currencies_.AddMoney(money);
  CallHook(hooks.mainPanelUpdateMoneyText, currencies_.Money());
  SaveMoney();
  UpdateMoneyEvent();
}

void DataManager::AddMoneySum(std::int64_t sum) {
  // Both branches apply the cash-up factor exactly once. 2147483647 still goes through the int
  // overload, which multiplies; 2147483648 would not fit and is multiplied in the other branch.
  if (sum <= std::numeric_limits<int>::max()) {
    AddMoney(static_cast<int>(sum));
  } else {
    // Twenty bricks of the largest hit points overflow an int.
    AddMoney(BigNumber(static_cast<double>(sum) * hooks.CashedUpAddition()));
  }
}

void DataManager::AddMoneyAndSave(const BigNumber& money) {
  AddMoney(money);
  // AddMoney writes only when its throttle is due, so whatever it left unsaved is written here.
  if (currencies_.MoneyUnsaved()) currencies_.WriteMoney(Prefs());
}

void DataManager::LevelCompleteAddMoney(const BigNumber& money) {
  // A BigNumber argument selects the overload without the cash-up factor, so the reward is paid as
  // given.
  AddMoney(money);
}

void DataManager::CollectOfflineEarnings(const BigNumber& money, std::int64_t paidUntil) {
  // The money and the new start time belong in one save. Money saved alone would stand beside the
  // old start time, as if that span were still unpaid.
  const SaveBatch batch(Prefs());
  AddMoneyAndSave(money);
  SaveKeys::Write<SaveKey::OfflineStartTime>(Prefs(), std::to_string(paidUntil));
}

bool DataManager::UseMoney(const BigNumber& money) {
  if (!currencies_.UseMoney(Prefs(), money)) return false;
  CallHook(hooks.mainPanelUpdateMoneyText, currencies_.Money());
  // A spend pushes the event directly, past the throttle in UpdateMoneyEvent, and leaves the
  // throttle's clock alone. A refused spend has already returned without touching text or event.
  EventManager::Instance().PushEvent(UConst::Event_MoneyChange, nullptr, &noArgs_);
  return true;
}

void DataManager::SaveMoney() {
  currencies_.SaveMoneyIfDue(Prefs(), Now());
}

BigNumber DataManager::TakeMoneyEarned() {
  // The copy must be taken before the clear. A second call returns only what was earned since the
  // first.
  const BigNumber earned = currencies_.MoneyEarned();
  currencies_.ClearMoneyEarned();
  return earned;
}

void DataManager::UpdateMoneyEvent() {
  const float now = Now();
  // A gain inside the interval pushes nothing and is not queued; the next gain after the interval
  // pushes the event.
  if (now - updateMoneyEventTime > kMoneyEventInterval) {
    EventManager::Instance().PushEvent(UConst::Event_MoneyChange, nullptr, &noArgs_);
    updateMoneyEventTime = now;
  }
}

// ---------------------------------------------------------------------------
// Black bricks

void DataManager::AddBlackBrick(int count) {
  currencies_.AddBlackBricks(count);
  // Two separate numbers grow here: the balance, which UseBlackBrick lowers, and the count of
  // bricks broken, which spending leaves alone. The achievement reads the second, the panel the
  // first.
  counters_.AddBlackBricksBroken(count);
  CallHook(hooks.achievementUpdateBlackBrickCount, counters_.BlackBricksBroken());
  CallHook(hooks.mainPanelUpdateBlackBrickCount, currencies_.BlackBricks());
  currencies_.SaveBlackBricksIfDue(Prefs(), Now());
  CallHook(hooks.bossPanelUpdateCostBar);
}

bool DataManager::UseBlackBrick(const BigNumber& bbC) {
  if (!currencies_.UseBlackBricks(Prefs(), bbC)) return false;
  CallHook(hooks.mainPanelUpdateBlackBrickCount, currencies_.BlackBricks());
  return true;
}

void DataManager::ResetBBCount() {
  // With this flag set, a claim leaves the balance and its saved value as they are.
  if (retainBlackBricksAfterPrestige) return;
  currencies_.ResetBlackBricks(Prefs());
}

// ---------------------------------------------------------------------------
// Gold and skill points

void DataManager::AddGold(int gold) {
  // Gold of the run is kept apart from spendable gold. PrestigeClaim reads it, pays it out through
  // AddCanUseGold and only then calls ResetGold.
  currencies_.AddRunGold(Prefs(), gold);
  CallHook(hooks.prestigePanelUpdateCanClaimGold);
}

void DataManager::ResetGold() {
  currencies_.ResetRunGold(Prefs());
}

void DataManager::AddCanUseGold(int gc) {
  currencies_.AddSpendableGold(Prefs(), gc);
}

bool DataManager::UseCanUseGold(int gc) {
  return currencies_.UseSpendableGold(Prefs(), gc);
}

void DataManager::AddSkillPoint(int sp) {
  currencies_.AddSkillPoints(Prefs(), sp);
}

bool DataManager::UseSkillPoint(int count) {
  return currencies_.UseSkillPoints(Prefs(), count);
}

void DataManager::DoubleGold(bool value) {
  currencies_.SetDoubleGold(Prefs(), value);
  // A gold brick that uses it up turns it off too, not only the power-up.
  CallHook(hooks.mainPanelUpdatePowerUpsItem);
}

}  // namespace pellmire
