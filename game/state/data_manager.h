#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/prefs_store.h"
#include "framework/singleton.h"
#include "game/state/base_ball_data.h"
#include "game/state/big_number.h"
#include "game/state/data_manager_hooks.h"
#include "game/state/game_types.h"
#include "game/state/power_up_data.h"
#include "game/state/prestige_data.h"
#include "game/state/skill_data.h"
#include "game/state/temp_ball_data.h"

namespace pellmire {

// The one store of the player's progress: every counter, currency, level and
// bonus, loaded from the preferences when the game scene starts and written
// back by the operation that changes it. Two writes are throttled because they
// happen on every hit: money at most once per 5 s of game clock, black bricks
// on the second addition and then on every 52nd (a countdown from
// kBlackBrickWriteCountdown that writes when it has passed zero). Both are also written when the
// app is paused, loses focus or quits, so a normal exit loses nothing.
//
// Fields are public: the field and the panels read them directly. Calls into
// the parts above the store go through `hooks`.
class DataManager : public Singleton<DataManager> {
 public:
  static constexpr float kSaveMoneyInterval = 5.0f;
  static constexpr float kMoneyEventInterval = 0.9f;
  static constexpr int kBlackBrickWriteCountdown = 50;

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
  std::map<PowerUpType, int> powerUpStateDic;  // 1 used this run, -1 not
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
  int ballMaxCount = 30;
  int prestigeLevelCompleteCashBonus = 0;
  int prestigeBallSpeedIncrease = 1;
  int prestigeBallPowerMultiplier = 1;
  int laserCount = 0;

  // Progress.
  int curLevel = 1;
  int curBossLevel = 1;
  int clickDamage = 1;
  int laserLevel = 1;
  int laserDamage = 50;
  BigNumber moneyCount{20};
  BigNumber blackBricksCount;
  int goldCount = 0;
  int canUseGoldCount = 0;
  int skillPointsCount = 0;
  int defeatBrickCount = 0;
  int defeatBlackBrickCount = 0;
  int defeatBrickTotalCount = 0;
  int powerUpsCount = 0;
  int prestigeCount = 0;
  int totalBallCount = 0;
  int showBallIndex = 0;
  bool reach101Level = false;
  bool showRateTip = true;
  bool showTrail = false;
  bool powerUpAddDur = false;
  bool demonCoreDamageX2 = false;
  bool doubleGold = false;

  // Throttle bookkeeping, on the game clock.
  float saveMoneyTime = 0;
  float updateMoneyEventTime = 0;
  int updateBlackBricksCount = 0;

  // Start-up, in eight steps: prestige records, derived prestige values,
  // power-ups, ball catalogue, ball counts, live ball records, player values,
  // skills. Each step relies on the ones before it.
  void Init();
  bool IsInitialized() const { return initialized_; }

  engine::PrefsStore& Prefs() const;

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
  int GetGoldCount(int level) const;
  TempBallData* GetTempBallData(BallType bt);
  const TempBallData* GetTempBallData(BallType bt) const;

  // --- Currencies and counters ---------------------------------------------
  // A ball hit: money x the cashed-up factor. Runs on every hit, so it formats
  // and writes nothing unless the 5 s save is due.
  void AddMoney(int money);
  void AddMoney(const BigNumber& money);
  void LevelCompleteAddMoney(const BigNumber& money);
  bool UseMoney(const BigNumber& money);
  void SaveMoney();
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
  void AddBallCount(BallType bt, int count);
  void RemoveBallCount(BallType bt, int count);
  int GetBallCount(BallType bt) const;
  void ResetBallCount();
  void ClickDamageUpgrade(int damage);  // +1 whatever the argument
  void LaserLevelUpgrade();
  bool DoubleGold() const { return doubleGold; }
  void DoubleGold(bool value);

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
  void PrestigeClaim();
  void AddPrestigeCount();
  void ResetMoneyOnClaim();

  // --- Skills -------------------------------------------------------------
  void InitSkillData();
  // The record of that tree and position, or an empty record (tree -1).
  SkillData& GetSkillData(int treeId, int id);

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

  void WriteMoney();
  void WriteBlackBricks();
  void WriteFlag(std::string_view key, bool value) const;
  bool ReadFlag(std::string_view key, int defaultValue) const;
  float Now() const;

  bool initialized_ = false;
  std::string saveText_;  // reused by the throttled writes
  // Changes the throttles have not written yet. Leaving the app writes only
  // these: the save form loses precision once per write, so writing an
  // unchanged value at every exit would shrink it launch after launch.
  bool moneyUnsaved_ = false;
  bool blackBricksUnsaved_ = false;
  const std::vector<std::any> noArgs_{};  // the events carry no payload
  SkillData noSkillData_;
};

}  // namespace pellmire
