#pragma once

#include <array>
#include <string>

#include "engine/core/prefs_store.h"
#include "framework/save_key.h"
#include "framework/save_keys.h"
#include "game/state/big_number.h"
#include "game/state/save_schedule.h"

namespace pellmire {

// What the player holds to spend: money (and the money earned since it was
// last taken, not saved), black bricks, the run's gold that the next claim
// pays, the spendable gold, the skill points and the double-gold flag. It
// reads and writes its own rows of the save-key table. Money and black bricks
// change on every hit, so their writes are throttled by their rows' rules
// (money at most every 5 s of game clock); a spend, a claim and leaving the
// app write them at once. The others are written on every change.
class CurrenciesState {
 public:
  // The rows this state owns.
  static constexpr std::array kKeys = {SaveKey::Money,           SaveKey::BlackBricks,
                                       SaveKey::GoldCount,       SaveKey::CanUseGoldCount,
                                       SaveKey::SkillPointCount, SaveKey::DoubleGold};

  const BigNumber& Money() const { return money_; }
  const BigNumber& MoneyEarned() const { return moneyEarned_; }
  const BigNumber& BlackBricks() const { return blackBricks_; }
  int RunGold() const { return runGold_; }
  int SpendableGold() const { return spendableGold_; }
  int SkillPoints() const { return skillPoints_; }
  bool DoubleGold() const { return doubleGold_; }
  // Changes the throttles have not written yet.
  bool MoneyUnsaved() const { return moneyUnsaved_; }
  bool BlackBricksUnsaved() const { return blackBricksUnsaved_; }

  // A balance that does not read as a number, or is below zero, loads as
  // zero and is marked unsaved, so that leaving the app repairs it. The
  // throttles keep their last write times.
  void Load(const engine::PrefsStore& prefs);

  // Money gained: the balance and the money earned grow; the write waits for
  // the throttle (SaveMoneyIfDue) or a forced write (WriteMoney).
  void AddMoney(const BigNumber& money);
  // A change at game-clock time `now`: written when the throttle allows.
  void SaveMoneyIfDue(engine::PrefsStore& prefs, float now);
  void WriteMoney(engine::PrefsStore& prefs);
  // A spend: refused when short, else written at once.
  bool UseMoney(engine::PrefsStore& prefs, const BigNumber& money);
  // The balance a claim starts the new run with, written at once.
  void ResetMoney(engine::PrefsStore& prefs, const BigNumber& money);
  void ClearMoneyEarned() { moneyEarned_ = BigNumber(); }

  void AddBlackBricks(int count);
  void SaveBlackBricksIfDue(engine::PrefsStore& prefs, float now);
  void WriteBlackBricks(engine::PrefsStore& prefs);
  bool UseBlackBricks(engine::PrefsStore& prefs, const BigNumber& count);
  void ResetBlackBricks(engine::PrefsStore& prefs);

  // Gains are capped; gains, spends and resets are written at once.
  void AddRunGold(engine::PrefsStore& prefs, int gold);
  void ResetRunGold(engine::PrefsStore& prefs);
  void AddSpendableGold(engine::PrefsStore& prefs, int gold);
  bool UseSpendableGold(engine::PrefsStore& prefs, int gold);
  void AddSkillPoints(engine::PrefsStore& prefs, int points);
  bool UseSkillPoints(engine::PrefsStore& prefs, int points);
  void SetDoubleGold(engine::PrefsStore& prefs, bool value);

 private:
  BigNumber money_ = BigNumber::Parse(SaveKeys::Default<SaveKey::Money>());
  BigNumber moneyEarned_;
  BigNumber blackBricks_ = BigNumber::Parse(SaveKeys::Default<SaveKey::BlackBricks>());
  int runGold_ = SaveKeys::Default<SaveKey::GoldCount>();
  int spendableGold_ = SaveKeys::Default<SaveKey::CanUseGoldCount>();
  int skillPoints_ = SaveKeys::Default<SaveKey::SkillPointCount>();
  bool doubleGold_ = SaveKeys::Default<SaveKey::DoubleGold>();

  std::string saveText_;  // reused by the money and black-brick writes
  SaveSchedule moneySave_{SaveKeys::Row(SaveKey::Money).write};
  SaveSchedule blackBricksSave_{SaveKeys::Row(SaveKey::BlackBricks).write};
  // The save form loses precision once per write, so leaving the app writes
  // only what changed: an unchanged value written at every exit would shrink
  // launch after launch.
  bool moneyUnsaved_ = false;
  bool blackBricksUnsaved_ = false;
};

}  // namespace pellmire
