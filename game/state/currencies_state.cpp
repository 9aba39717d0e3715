/*
 * Holds the player's balances and decides when each one reaches the preferences. Money and black
 * bricks are large numbers saved as text: gains only mark them unsaved, and a due throttle, a
 * spend, a reset or a forced write puts them in the save and clears the mark. Gold and skill
 * points are plain ints that go through two shared helpers, which change the balance and write its
 * row in the same call.
 */
#include "game/state/currencies_state.h"

#include "engine/core/log.h"
#include "game/state/counter_math.h"

namespace pellmire {

namespace {

// Reads one large-number balance; `unsaved` comes out true when the text did not parse or the
// value had to be replaced, so a later flush rewrites the row.
template <SaveKey K>
void LoadBalance(const engine::PrefsStore& prefs, BigNumber& count, bool& unsaved) {
  unsaved = !BigNumber::TryParse(SaveKeys::Read<K>(prefs), count);
  // A hand-edited negative balance would leave nothing buyable ever again.
  if (count < BigNumber()) {
    spdlog::warn("the save held {} = {}, below zero; using 0", SaveKeys::Name(K), count.ToString());
    count = BigNumber();
    unsaved = true;
  }
}

template <SaveKey K>
void AddCapped(engine::PrefsStore& prefs, int& held, int add) {
  held = CappedAdd(held, add);
  SaveKeys::Write<K>(prefs, held);
}

// All or nothing: a short balance is neither changed nor written. Holding exactly `count` is
// enough and leaves 0.
template <SaveKey K>
bool Spend(engine::PrefsStore& prefs, int& held, int count) {
  if (held < count) return false;
  held -= count;
  SaveKeys::Write<K>(prefs, held);
  return true;
}

}  // namespace

// Money earned is left as it was, since it has no row to load from.
void CurrenciesState::Load(const engine::PrefsStore& prefs) {
  LoadBalance<SaveKey::Money>(prefs, money_, moneyUnsaved_);
  LoadBalance<SaveKey::BlackBricks>(prefs, blackBricks_, blackBricksUnsaved_);
  runGold_ = SaveKeys::Read<SaveKey::GoldCount>(prefs);
  spendableGold_ = SaveKeys::Read<SaveKey::CanUseGoldCount>(prefs);
  skillPoints_ = SaveKeys::Read<SaveKey::SkillPointCount>(prefs);
  doubleGold_ = SaveKeys::Read<SaveKey::DoubleGold>(prefs);
}

void CurrenciesState::AddMoney(const BigNumber& money) {
  money_ += money;
  moneyEarned_ += money;
  moneyUnsaved_ = true;
}

void CurrenciesState::SaveMoneyIfDue(engine::PrefsStore& prefs, float now) {
  // A call that comes too early writes nothing and leaves the unsaved mark set, so a later call or
  // the exit save still picks the gain up.
  if (moneySave_.Due(now)) WriteMoney(prefs);
}

void CurrenciesState::WriteMoney(engine::PrefsStore& prefs) {
  // The buffer is shared with the black-brick write and AppendTo adds to its end, so without the
  // clear the old text would run into the new balance.
  saveText_.clear();
  money_.AppendTo(saveText_);
  SaveKeys::Write<SaveKey::Money>(prefs, saveText_);
  moneyUnsaved_ = false;
}

bool CurrenciesState::UseMoney(engine::PrefsStore& prefs, const BigNumber& money) {
  if (!(money_ >= money)) return false;
  money_ -= money;
  WriteMoney(prefs);
  return true;
}

// Replaces the balance without touching the money earned, so a reset is not counted as income.
void CurrenciesState::ResetMoney(engine::PrefsStore& prefs, const BigNumber& money) {
  money_ = money;
  WriteMoney(prefs);
}

void CurrenciesState::AddBlackBricks(int count) {
  blackBricks_ += BigNumber(static_cast<double>(count));
  blackBricksUnsaved_ = true;
}

void CurrenciesState::SaveBlackBricksIfDue(engine::PrefsStore& prefs, float now) {
  if (blackBricksSave_.Due(now)) WriteBlackBricks(prefs);
}

void CurrenciesState::WriteBlackBricks(engine::PrefsStore& prefs) {
  saveText_.clear();
  blackBricks_.AppendTo(saveText_);
  SaveKeys::Write<SaveKey::BlackBricks>(prefs, saveText_);
  blackBricksUnsaved_ = false;
}

bool CurrenciesState::UseBlackBricks(engine::PrefsStore& prefs, const BigNumber& count) {
  if (!(blackBricks_ >= count)) return false;
  blackBricks_ -= count;
  WriteBlackBricks(prefs);
  return true;
}

void CurrenciesState::ResetBlackBricks(engine::PrefsStore& prefs) {
  blackBricks_ = BigNumber();
  WriteBlackBricks(prefs);
}

void CurrenciesState::AddRunGold(engine::PrefsStore& prefs, int gold) {
  // Part of a gain is lost at the cap: 999999990 held plus 20 gives 999999999.
  AddCapped<SaveKey::GoldCount>(prefs, runGold_, gold);
}

void CurrenciesState::ResetRunGold(engine::PrefsStore& prefs) {
  runGold_ = SaveKeys::Default<SaveKey::GoldCount>();
  SaveKeys::Write<SaveKey::GoldCount>(prefs, runGold_);
}

void CurrenciesState::AddSpendableGold(engine::PrefsStore& prefs, int gold) {
  AddCapped<SaveKey::CanUseGoldCount>(prefs, spendableGold_, gold);
}

bool CurrenciesState::UseSpendableGold(engine::PrefsStore& prefs, int gold) {
  return Spend<SaveKey::CanUseGoldCount>(prefs, spendableGold_, gold);
}

void CurrenciesState::AddSkillPoints(engine::PrefsStore& prefs, int points) {
  AddCapped<SaveKey::SkillPointCount>(prefs, skillPoints_, points);
}

bool CurrenciesState::UseSkillPoints(engine::PrefsStore& prefs, int points) {
  return Spend<SaveKey::SkillPointCount>(prefs, skillPoints_, points);
}

void CurrenciesState::SetDoubleGold(engine::PrefsStore& prefs, bool value) {
  SaveKeys::Write<SaveKey::DoubleGold>(prefs, value);
  doubleGold_ = value;
}

}  // namespace pellmire
