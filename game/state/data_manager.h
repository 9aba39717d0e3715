#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/prefs_store.h"
#include "framework/save_keys.h"
#include "framework/singleton.h"
#include "framework/uconst.h"
#include "game/state/ball_formulas.h"
#include "game/state/base_ball_data.h"
#include "game/state/big_number.h"
#include "game/state/boss_data.h"
#include "game/state/boss_state.h"
#include "game/state/counters_state.h"
#include "game/state/currencies_state.h"
#include "game/state/data_manager_hooks.h"
#include "game/state/game_types.h"
#include "game/state/power_up_data.h"
#include "game/state/power_ups_state.h"
#include "game/state/prestige_data.h"
#include "game/state/save_schedule.h"
#include "game/state/skill_data.h"
#include "game/state/temp_ball_data.h"

namespace pellmire {

// The one store of the player's progress: every counter, currency, level and
// bonus, loaded from the preferences when the game scene starts and written
// back by the operation that changes it. Every key, with its default,
// encoding and write rule, is a row of kSaveKeyTable
// (framework/save_key_table.h); the store reads and writes only through
// SaveKeys. Two writes are throttled because they happen on every hit: money
// and black bricks (rows Money and BlackBricks). Both are also written when the
// app is paused, loses focus or quits, so a normal exit loses nothing.
//
// The rules live in one file each: start-up and progress (data_manager.cpp),
// currencies and their throttles (store_currencies.cpp), ball catalogue and
// counts (store_balls.cpp), brick counters, taps and lasers
// (store_counters.cpp), power-ups (store_power_ups.cpp), prestige and the
// claim (store_prestige.cpp), skills (store_skills.cpp) and the formulas
// (store_formulas.cpp) and the boss of a boss level (store_boss.cpp).
//
// The boss level, power-ups, counters and currencies are states of their own
// (Bosses(), PowerUps(), Counters(), Currencies()). The other fields are still
// public so that the field and the panels read them directly, but
// `Instance()` hands out reads only: the one writable reference is
// `MutableStore()` (game/state/store_write_access.h), which only game/ may
// include, so a panel or the app changes the store through an operation.
// Calls into the parts above the store go through `hooks`.
class DataManager : public Singleton<DataManager> {
 public:
  static const DataManager& Instance() { return Singleton<DataManager>::Instance(); }

  static constexpr float kMoneyEventInterval = 0.9f;

  // Filled by the scene assembly before Init.
  DataManagerHooks hooks;

  // Catalogues and live records.
  std::vector<PrestigeData> prestigeDataList;
  std::vector<PowerUpData> powerUpsDataList;
  std::vector<BaseBallData> baseBallDataList;
  std::vector<TempBallData> tempBallDataList;
  std::vector<SkillData> skillDataList;
  TempBallData snowBallData{BallType::SnowBall};

  // Per-kind dictionaries.
  std::map<BallType, int> ballCountDic;
  std::map<BallType, bool> BallAlwaysDamageBlackBrickDic;
  std::map<BallType, bool> Retain2BallAfterClaimDic;

  // Skill flags.
  bool retainBlackBricksAfterPrestige = false;
  bool splashDamage4X = false;
  bool extraBallDamage2X = false;
  bool longPressDamage = false;
  bool offlineCase10x = false;
  bool powerUpTimex2 = false;
  bool basicBallPowerx2 = false;
  bool speedLimit = false;
  bool laserAlwaysDamageBlackBrick = false;

  // Values derived from the prestige upgrades.
  int ballMaxCount = UConst::Value_DefaultMaxBallCount;
  int prestigeLevelCompleteCashBonus = 0;
  int prestigeBallSpeedIncrease = 1;
  int prestigeBallPowerMultiplier = 1;
  int laserCount = 0;

  // Progress, as a fresh install starts it.
  int curLevel = SaveKeys::Default<SaveKey::GameLevel>();
  int prestigeCount = SaveKeys::Default<SaveKey::PrestigeCount>();
  int totalBallCount = 0;
  int showBallIndex = SaveKeys::Default<SaveKey::ShowBallIndex>();
  bool reach101Level = SaveKeys::Default<SaveKey::Reach101>();
  bool showRateTip = SaveKeys::Default<SaveKey::RateTip>();
  bool showTrail = SaveKeys::Default<SaveKey::ShowTrail>();

  // When the money event was last pushed, on the game clock.
  float updateMoneyEventTime = 0;
  // The highest level reached since whoever reads it last set it back to the
  // current level: a claim sets the level back to 1, and a reader that looks
  // once a minute would miss the level it was claimed at. Not saved.
  int highestLevel = 0;

  // Start-up, in eight steps: prestige records, derived prestige values,
  // power-ups, ball catalogue, ball counts, live ball records, player values,
  // skills. Each step relies on the ones before it.
  void Init();
  bool IsInitialized() const { return initialized_; }

  engine::PrefsStore& Prefs() const;

  // The state of each domain, read through its named reads; written only
  // through the store's operations below.
  const BossState& Bosses() const { return bosses_; }
  const PowerUpsState& PowerUps() const { return powerUps_; }
  const CountersState& Counters() const { return counters_; }
  const CurrenciesState& Currencies() const { return currencies_; }

  // Named reads for readers outside game/ (the autoplayer reads only these):
  // the currencies, kept as they were before they moved into their state,
  const BigNumber& Money() const { return currencies_.Money(); }
  const BigNumber& BlackBricks() const { return currencies_.BlackBricks(); }
  int RunGold() const { return currencies_.RunGold(); }  // what the next claim pays
  int SpendableGold() const { return currencies_.SpendableGold(); }
  int SkillPoints() const { return currencies_.SkillPoints(); }
  // The field's level, the balls on it and the room it has for balls:
  int Level() const { return curLevel; }
  int BallsOnField() const { return totalBallCount; }
  int BallRoom() const { return ballMaxCount; }
  // The skills in tree order, each tree from the top, and the prestige rows:
  const std::vector<SkillData>& Skills() const { return skillDataList; }
  const std::vector<PrestigeData>& PrestigeRows() const { return prestigeDataList; }

  // --- Store values -------------------------------------------------------
  void UpdateCurLevel(int level);
  void UpdatePrestigeSkillAtt();
  void UpdateCurBossLevel(int bossLevel);
  void UpdateShowBallIndex(int index);
  void UpdateReach101Level();
  void UpdateShowTrail(bool show);
  void ShowRateTip();

  // --- Formulas -----------------------------------------------------------
  BigNumber NewBallCost(BallType bt, int owned) const;
  int BallMaxPowerLevel(BallType bt) const;
  int BallMaxSpeedLevel(BallType bt) const;  // +2 with the speed-limit skill
  int BallSpeed(BallType bt, int level, int baseSpeed) const;
  int BallPower(BallType bt, int level, int basePower) const;
  BigNumber SpeedUpgradeCost(BallType bt, int level, int baseCost) const;
  BigNumber PowerUpgradeCost(BallType bt, int level, int baseCost) const;
  BigNumber ClickDamageUpgradeCost() const;
  BigNumber LaserDamageUpgradeCost() const;
  BigNumber FightBossUseBB(int bossLevel) const;
  // A new record of the boss of a boss level, its skills' texts translated.
  BossBrickData GetBossBrickData(int bossLevel) const;
  int GetGoldCount(int level) const;
  TempBallData* GetTempBallData(BallType bt);
  const TempBallData* GetTempBallData(BallType bt) const;

  // --- Currencies and counters ---------------------------------------------
  // A ball hit: money x the cashed-up factor. Runs on every hit, so it formats
  // and writes nothing unless the 5 s save is due.
  void AddMoney(int money);
  void AddMoney(const BigNumber& money);
  // A reward the player earned once (a video's money): written at once, not
  // with the play money's throttled writes.
  void AddMoneyAndSave(const BigNumber& money);
  // The damage of several hits summed by the caller (a laser beam, a demon-core
  // pulse), paid at once and doubled while cash-up runs as a hit's money is;
  // a sum past what an int holds is paid as a large number.
  void AddMoneySum(std::int64_t sum);
  void LevelCompleteAddMoney(const BigNumber& money);
  // Offline earnings taken: the money and `paidUntil`, the moment (seconds
  // since year 1) from which the next absence counts, reach the save at
  // once and in one batch. The absence stays stored until it is taken, so a
  // kill right after the press (inside the 5 s money throttle) loses neither
  // the pay nor the absence it paid for, and never keeps one without the other.
  void CollectOfflineEarnings(const BigNumber& money, std::int64_t paidUntil);
  bool UseMoney(const BigNumber& money);
  void SaveMoney();
  // Money earned since the last call, cleared for the next reader: hits,
  // summed hits, level rewards, offers and offline pay; spending and a
  // claim's reset leave it alone. Not saved.
  BigNumber TakeMoneyEarned();
  void UpdateMoneyEvent();
  void AddBlackBrick(int count);
  bool UseBlackBrick(const BigNumber& bbC);
  void ResetBBCount();
  void AddGold(int gold);
  void ResetGold();
  void AddCanUseGold(int gc);
  bool UseCanUseGold(int gc);
  void AddSkillPoint(int sp);
  bool UseSkillPoint(int count);
  void UpdateDefeatBrickCount(int count);
  // The two lifetime brick counts, written when the achievements that count
  // them save their progress.
  void SaveBricksBroken();
  void SaveBlackBricksBroken();
  void AddBallCount(BallType bt, int count);
  void RemoveBallCount(BallType bt, int count);
  int GetBallCount(BallType bt) const;
  void ResetBallCount();
  void ClickDamageUpgrade(int damage);  // +1 whatever the argument
  void LaserLevelUpgrade();
  bool DoubleGold() const { return currencies_.DoubleGold(); }
  void DoubleGold(bool value);

  // The texts the records keep from the string tables (ball, power-up and
  // prestige names and descriptions), read again after a language switch.
  void UpdateRecordTexts();

  // --- Power-ups ----------------------------------------------------------
  void InitPowerUpData();
  void InitPowerUpState();
  int GetPowerUpState(PowerUpType put) const;
  void UsePowerUp(PowerUpType put);
  void AddPowerUpsCount(int count);
  void ResetPowerUpState();
  void PowerUpAddDur(bool add);
  void DemonCoreDamagex2(bool x2);
  // 30 s, doubled by the skill, then 60 s more with the bought bonus.
  int PowerUpDuration() const;
  // The offering rules of the power-up panel.
  bool CanOfferPowerUp(PowerUpType put) const;
  bool CanOfferDemonCoreBonus() const;
  bool CanOfferDurationBonus() const;

  // --- Prestige -----------------------------------------------------------
  // The store's side of a claim, saved as one whole.
  void PrestigeClaim();
  // One level of the upgrade for its price in spendable gold, saved as one
  // whole; false (nothing changed) at the top or when the gold is short.
  bool BuyPrestige(PrestigeType type);
  void AddPrestigeCount();
  void ResetMoneyOnClaim();

  // --- Skills -------------------------------------------------------------
  void InitSkillData();
  // The record of that tree and position, or an empty record (tree -1).
  SkillData& GetSkillData(int treeId, int id);
  SkillData GetSkillData(int treeId, int id) const;

  // The save-on-leave: money and black bricks are written whatever the
  // throttles say, so the last gains survive a pause or a normal exit.
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  void SaveThrottledValues();

 private:
  void InitPrestigeData();
  void InitBaseBallData();
  void InitBallCount();
  void InitTempBallData();
  void InitPlayerValues();
  void LoadCurrencies();

  float Now() const;

  bool initialized_ = false;
  BossState bosses_;
  PowerUpsState powerUps_;
  CountersState counters_;
  CurrenciesState currencies_;
  const std::vector<std::any> noArgs_{};  // the events carry no payload
  SkillData noSkillData_;
};

}  // namespace pellmire
