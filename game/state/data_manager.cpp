#include "game/state/data_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/context.h"
#include "framework/event_manager.h"
#include "framework/uconst.h"
#include "game/state/ball_formulas.h"
#include "game/state/unlock_levels.h"

namespace pellmire {

namespace {

constexpr int kMaxInt = UConst::Value_MaxInt;

// The capped adds: the sum, or 999999999 once it is not below it.
int CappedAdd(int value, int add) {
  const std::int64_t sum = std::int64_t{value} + add;
  return sum >= kMaxInt ? kMaxInt : static_cast<int>(sum);
}

// Plain counters without a cap still must not overflow.
int SaturatingAdd(int value, int add) {
  return ball_formulas::SaturateToInt(std::int64_t{value} + add);
}

// A stored negative gold, spendable-gold or skill-point count reads as the cap.
int NonNegativeOrCap(int stored) {
  return stored < 0 ? kMaxInt : stored;
}

struct SkillRow {
  SkillType skillType;
  bool ownKind;  // the skill applies to its tree's kind (else to no kind)
};

// Skills 1 to 4 of each tree, trees 1 to 6 in catalogue order of the kinds.
constexpr SkillRow kSkillTable[6][4] = {
    {{SkillType::AlwaysDamageBlackBricks, true},
     {SkillType::RetainBlackBricksAfterPrestige, false},
     {SkillType::Retain2BallAfterClaim, true},
     {SkillType::BasicBallsPowerMultiplies, true}},
    {{SkillType::AlwaysDamageBlackBricks, true},
     {SkillType::SplashDamage4x, true},
     {SkillType::Retain2BallAfterClaim, true},
     {SkillType::BossBricksLoseLaserProtection, true}},
    {{SkillType::AlwaysDamageBlackBricks, true},
     {SkillType::OfflineCash10x, true},
     {SkillType::Retain2BallAfterClaim, true},
     {SkillType::SpeedLimit, true}},
    {{SkillType::AlwaysDamageBlackBricks, true},
     {SkillType::ExtraBallDamage2x, true},
     {SkillType::Retain2BallAfterClaim, true},
     {SkillType::PowerUpsTime2x, true}},
    {{SkillType::AlwaysDamageBlackBricks, true},
     {SkillType::LasersAlwaysDamageBlackBrick, true},
     {SkillType::Retain2BallAfterClaim, true},
     {SkillType::HoldClickDamage, true}},
    {{SkillType::AlwaysDamageBlackBricks, true},
     {SkillType::PoisonedBricksTakeDamageOverTime, true},
     {SkillType::Retain2BallAfterClaim, true},
     {SkillType::PoisonedBricksInfectNearbyBricks, true}},
};
constexpr int kSkillCosts[4] = {1, 2, 4, 8};

}  // namespace

engine::PrefsStore& DataManager::Prefs() const {
  return Ctx().Prefs();
}

float DataManager::Now() const {
  return static_cast<float>(Ctx().Time().Now());
}

void DataManager::WriteFlag(std::string_view key, bool value) const {
  Prefs().SetInt(key, value ? 1 : -1);
}

bool DataManager::ReadFlag(std::string_view key, int defaultValue) const {
  return Prefs().GetInt(key, defaultValue) > 0;
}

// ---------------------------------------------------------------------------
// Start-up

void DataManager::Init() {
  InitPrestigeData();        // 1
  UpdatePrestigeSkillAtt();  // 2
  InitPowerUpData();         // 3 (with the use state)
  InitBaseBallData();        // 4
  InitBallCount();           // 5
  InitTempBallData();        // 6
  InitPlayerValues();        // 7
  InitSkillData();           // 8
  for (TempBallData& ball : tempBallDataList)
    ball.UpdateFinalPower();
  initialized_ = true;
}

void DataManager::InitPrestigeData() {
  prestigeDataList.clear();
  prestigeDataList.reserve(kAllPrestigeTypes.size());
  prestigeDataList.emplace_back(*this, PrestigeType::LevelCompleteReward, 1000);
  prestigeDataList.emplace_back(*this, PrestigeType::BallSpeed, 3);
  prestigeDataList.emplace_back(*this, PrestigeType::BallPower, 1000);
  prestigeDataList.emplace_back(*this, PrestigeType::UnlockVausLaser, 4);
  prestigeDataList.emplace_back(*this, PrestigeType::MaxNumberOfBalls, 26);
}

void DataManager::UpdatePrestigeSkillAtt() {
  for (const PrestigeData& pd : prestigeDataList) {
    switch (pd.pType) {
      case PrestigeType::LevelCompleteReward:
        prestigeLevelCompleteCashBonus = pd.curValue;
        break;
      case PrestigeType::BallSpeed:
        prestigeBallSpeedIncrease = pd.curValue;
        break;
      case PrestigeType::BallPower:
        prestigeBallPowerMultiplier = pd.curValue;
        break;
      case PrestigeType::MaxNumberOfBalls:
        ballMaxCount = pd.curValue;
        break;
      case PrestigeType::UnlockVausLaser:
        break;  // the record sets laserCount itself
    }
  }
}

void DataManager::InitBaseBallData() {
  // The live records point into this list, so it is built once, in full.
  tempBallDataList.clear();
  baseBallDataList.clear();
  baseBallDataList.reserve(kShopBallTypes.size());
  //                            kind               speed power extra range power$  speed$ range$
  //                            extra$
  baseBallDataList.emplace_back(BallType::BASIC, 1, 1, 0, 0, 250, 100, 0, 0, hooks);
  baseBallDataList.emplace_back(BallType::PLASMA, 2, 3, 0, 1, 1250, 0, 1000, 0, hooks);
  baseBallDataList.emplace_back(BallType::SNIPER, 4, 5, 0, 0, 8000, 7500, 0, 0, hooks);
  baseBallDataList.emplace_back(BallType::SCATTER, 3, 10, 2, 0, 100000, 0, 0, 75000, hooks);
  baseBallDataList.emplace_back(BallType::CANNON, 4, 50, 0, 0, 150000, 10000, 0, 0, hooks);
  baseBallDataList.emplace_back(BallType::POISON, 5, 5, 0, 0, 50000, 120000, 0, 0, hooks);
}

void DataManager::InitBallCount() {
  ballCountDic.clear();
  totalBallCount = 0;
  for (const BaseBallData& row : baseBallDataList) {
    const int count = Prefs().GetInt(UConst::Key(UConst::Key_BallCount, ToInt(row.ballType)), 0);
    ballCountDic[row.ballType] = count;
    totalBallCount = SaturatingAdd(totalBallCount, count);
  }
}

void DataManager::InitTempBallData() {
  tempBallDataList.clear();
  tempBallDataList.reserve(baseBallDataList.size());
  for (std::size_t i = 0; i < baseBallDataList.size(); ++i) {
    tempBallDataList.emplace_back(*this, baseBallDataList[i], static_cast<int>(i));
  }
}

void DataManager::InitPlayerValues() {
  const engine::PrefsStore& prefs = Prefs();
  curLevel = prefs.GetInt(UConst::Key_GameLevel, 1);
  curBossLevel = prefs.GetInt(UConst::Key_BossLevel, 1);
  clickDamage = prefs.GetInt(UConst::Key_ClickDamage, 1);
  laserLevel = prefs.GetInt(UConst::Key_LaserLevel, 1);
  laserDamage =
      ball_formulas::SaturateToInt(std::int64_t{laserLevel} * UConst::Value_DefaultLaserDamage);
  showBallIndex = prefs.GetInt(UConst::Key_ShowBallIndex, 0);
  showRateTip = ReadFlag(UConst::Key_RateTip, 1);
  showTrail = ReadFlag(UConst::Key_ShowTrail, -1);
  defeatBlackBrickCount = prefs.GetInt(UConst::Key_BreakBlackBrickCount, 0);
  defeatBrickTotalCount = prefs.GetInt(UConst::Key_BreakBrickTotalCount, 0);
  powerUpsCount = prefs.GetInt(UConst::Key_PowerUpsCount, 0);
  powerUpAddDur = ReadFlag(UConst::Key_PowerUpAddDur, -1);
  demonCoreDamageX2 = ReadFlag(UConst::Key_DemonCoreDamageX2, -1);
  prestigeCount = prefs.GetInt(UConst::Key_PrestigeCount, 0);

  // A stored text that does not read as a number loads as zero and is
  // marked unsaved, so that leaving the app repairs it.
  moneyUnsaved_ = !BigNumber::TryParse(prefs.GetString(UConst::Key_Money, "20"), moneyCount);
  blackBricksUnsaved_ =
      !BigNumber::TryParse(prefs.GetString(UConst::Key_BlackBricks, "0"), blackBricksCount);
  CallHook(hooks.mainPanelUpdateMoneyText, moneyCount);
  CallHook(hooks.mainPanelUpdateBlackBrickCount, blackBricksCount);

  // Bricks of the levels already cleared: 100 per normal level, 1 per gold level.
  const std::int64_t goldLevels = curLevel / 20;
  const std::int64_t bricks = 100 * (std::int64_t{curLevel} - 1 - goldLevels) + goldLevels;
  defeatBrickCount = bricks >= kMaxInt ? kMaxInt : ball_formulas::SaturateToInt(bricks);

  reach101Level = ReadFlag(UConst::Key_Reach101, -1) || prestigeCount > 0;
  goldCount = NonNegativeOrCap(prefs.GetInt(UConst::Key_GoldCount, 0));
  canUseGoldCount = NonNegativeOrCap(prefs.GetInt(UConst::Key_CanUseGoldCount, 0));
  skillPointsCount = NonNegativeOrCap(prefs.GetInt(UConst::Key_SkillPointCount, 0));
  DoubleGold(ReadFlag(UConst::Key_DoubleGold, -1));
}

// ---------------------------------------------------------------------------
// Store values

void DataManager::UpdateCurLevel(int level) {
  curLevel = level;
  Prefs().SetInt(UConst::Key_GameLevel, curLevel);
  CallHook(hooks.achievementUpdateReachLevel);

  // The first run introduces the panels one by one; after a claim they are all known.
  if (prestigeCount == 0) {
    const auto showStep = [this](GuideType step) {
      CallHook(hooks.guideShowGuide, step);
      CallHook(hooks.mainPanelUpdateSystemBtnShow);
    };
    switch (curLevel) {
      case kPowerUpsUnlockLevel:
        showStep(GuideType::PowerUp);
        break;
      case kAchievementsUnlockLevel:
        showStep(GuideType::Achievement);
        break;
      case kPrestigeUnlockLevel:
        showStep(GuideType::Prestige);
        break;
      case kBossUnlockLevel:
        CallHook(hooks.guideShowGuide, GuideType::Boss);
        UpdateReach101Level();
        CallHook(hooks.mainPanelUpdateSystemBtnShow);
        break;
      default:
        break;
    }
  }

  if (showRateTip && curLevel == 120) {
    ShowRateTip();  // first, so the prompt is never offered again
    CallHook(
        hooks.showMessageTwoBtn, hooks.GetString("rate_tip"), hooks.GetString("rate_ok"),
        hooks.GetString("rate_cancel"), [this] { CallHook(hooks.openGameOnMarket); },
        std::function<void()>());
  }
}

void DataManager::UpdateCurBossLevel(int bossLevel) {
  curBossLevel = bossLevel;
  Prefs().SetInt(UConst::Key_BossLevel, curBossLevel);
}

void DataManager::UpdateShowBallIndex(int index) {
  if (index <= showBallIndex) return;
  showBallIndex = index;
  Prefs().SetInt(UConst::Key_ShowBallIndex, showBallIndex);
  CallHook(hooks.mainPanelUpdateShowBall);
}

void DataManager::UpdateReach101Level() {
  if (reach101Level) return;
  reach101Level = true;
  Prefs().SetInt(UConst::Key_Reach101, 1);
}

void DataManager::UpdateShowTrail(bool show) {
  showTrail = show;
  WriteFlag(UConst::Key_ShowTrail, show);
}

void DataManager::ShowRateTip() {
  showRateTip = false;
  Prefs().SetInt(UConst::Key_RateTip, -1);
}

// ---------------------------------------------------------------------------
// Formulas

BigNumber DataManager::NewBallCost(BallType bt, int owned) const {
  return ball_formulas::NewBallCost(bt, owned);
}

int DataManager::BallMaxPowerLevel(BallType bt) const {
  return ball_formulas::BallMaxPowerLevel(bt);
}

int DataManager::BallMaxSpeedLevel(BallType bt) const {
  return ball_formulas::BallMaxSpeedLevel(bt, speedLimit);
}

int DataManager::BallSpeed(BallType bt, int level, int baseSpeed) const {
  return ball_formulas::BallSpeed(bt, level, baseSpeed);
}

int DataManager::BallPower(BallType bt, int level, int basePower) const {
  return ball_formulas::BallPower(bt, level, basePower);
}

BigNumber DataManager::SpeedUpgradeCost(BallType bt, int level, int baseCost) const {
  return ball_formulas::SpeedUpgradeCost(bt, level, baseCost);
}

BigNumber DataManager::PowerUpgradeCost(BallType bt, int level, int baseCost) const {
  return ball_formulas::PowerUpgradeCost(bt, level, baseCost);
}

BigNumber DataManager::ClickDamageUpgradeCost() const {
  return ball_formulas::ClickDamageUpgradeCost(clickDamage);
}

BigNumber DataManager::LaserDamageUpgradeCost() const {
  return ball_formulas::LaserDamageUpgradeCost(laserLevel);
}

BigNumber DataManager::FightBossUseBB(int bossLevel) const {
  return ball_formulas::FightBossUseBB(bossLevel);
}

int DataManager::GetGoldCount(int level) const {
  return ball_formulas::GetGoldCount(level);
}

TempBallData* DataManager::GetTempBallData(BallType bt) {
  for (TempBallData& ball : tempBallDataList) {
    if (ball.ballType == bt) return &ball;
  }
  return nullptr;
}

const TempBallData* DataManager::GetTempBallData(BallType bt) const {
  for (const TempBallData& ball : tempBallDataList) {
    if (ball.ballType == bt) return &ball;
  }
  return nullptr;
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
  const float now = Now();
  if (now - saveMoneyTime > kSaveMoneyInterval) {
    WriteMoney();
    saveMoneyTime = now;
  }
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
  Prefs().SetString(UConst::Key_Money, saveText_);
  moneyUnsaved_ = false;
}

void DataManager::WriteBlackBricks() {
  saveText_.clear();
  blackBricksCount.AppendTo(saveText_);
  Prefs().SetString(UConst::Key_BlackBricks, saveText_);
  blackBricksUnsaved_ = false;
}

// ---------------------------------------------------------------------------
// Black bricks

void DataManager::AddBlackBrick(int count) {
  blackBricksCount += BigNumber(static_cast<double>(count));
  blackBricksUnsaved_ = true;
  defeatBlackBrickCount = SaturatingAdd(defeatBlackBrickCount, count);
  CallHook(hooks.achievementUpdateBlackBrickCount, defeatBlackBrickCount);
  CallHook(hooks.mainPanelUpdateBlackBrickCount, blackBricksCount);
  if (updateBlackBricksCount < 0) {
    WriteBlackBricks();
    updateBlackBricksCount = kBlackBrickWriteCountdown;
  } else {
    --updateBlackBricksCount;
  }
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

// ---------------------------------------------------------------------------
// Gold and skill points

void DataManager::AddGold(int gold) {
  goldCount = CappedAdd(goldCount, gold);
  Prefs().SetInt(UConst::Key_GoldCount, goldCount);
  CallHook(hooks.prestigePanelUpdateCanClaimGold);
}

void DataManager::ResetGold() {
  goldCount = 0;
  Prefs().SetInt(UConst::Key_GoldCount, goldCount);
}

void DataManager::AddCanUseGold(int gc) {
  canUseGoldCount = CappedAdd(canUseGoldCount, gc);
  Prefs().SetInt(UConst::Key_CanUseGoldCount, canUseGoldCount);
}

bool DataManager::UseCanUseGold(int gc) {
  if (canUseGoldCount < gc) return false;
  canUseGoldCount -= gc;
  Prefs().SetInt(UConst::Key_CanUseGoldCount, canUseGoldCount);
  return true;
}

void DataManager::AddSkillPoint(int sp) {
  skillPointsCount = CappedAdd(skillPointsCount, sp);
  Prefs().SetInt(UConst::Key_SkillPointCount, skillPointsCount);
}

bool DataManager::UseSkillPoint(int count) {
  if (skillPointsCount < count) return false;
  skillPointsCount -= count;
  Prefs().SetInt(UConst::Key_SkillPointCount, skillPointsCount);
  return true;
}

void DataManager::DoubleGold(bool value) {
  WriteFlag(UConst::Key_DoubleGold, value);
  doubleGold = value;
}

// ---------------------------------------------------------------------------
// Bricks, balls, taps and lasers

void DataManager::UpdateDefeatBrickCount(int count) {
  defeatBrickCount = SaturatingAdd(defeatBrickCount, count);
  // One power-up charge at each of the first five 600-brick marks of a run.
  switch (defeatBrickCount) {
    case 600:
    case 1200:
    case 1800:
    case 2400:
    case 3000:
      AddPowerUpsCount(1);
      break;
    default:
      break;
  }
  defeatBrickTotalCount = SaturatingAdd(defeatBrickTotalCount, count);
  if (defeatBlackBrickCount > kMaxInt) defeatBlackBrickCount = kMaxInt;
  if (defeatBrickCount > kMaxInt) defeatBrickCount = kMaxInt;
  CallHook(hooks.achievementAddBreackBrickCount, defeatBrickTotalCount);
}

void DataManager::AddBallCount(BallType bt, int count) {
  int& owned = ballCountDic[bt];
  owned = SaturatingAdd(owned, count);
  Prefs().SetInt(UConst::Key(UConst::Key_BallCount, ToInt(bt)), owned);
  totalBallCount = SaturatingAdd(totalBallCount, count);
  CallHook(hooks.mainPanelUpdateBallCount);
}

void DataManager::RemoveBallCount(BallType bt, int count) {
  int& owned = ballCountDic[bt];
  owned = SaturatingAdd(owned, -count);
  Prefs().SetInt(UConst::Key(UConst::Key_BallCount, ToInt(bt)), owned);
  totalBallCount = SaturatingAdd(totalBallCount, -count);
  CallHook(hooks.mainPanelUpdateBallCount);
}

int DataManager::GetBallCount(BallType bt) const {
  const auto found = ballCountDic.find(bt);
  return found == ballCountDic.end() ? 0 : found->second;
}

void DataManager::ResetBallCount() {
  for (const BaseBallData& row : baseBallDataList) {
    Prefs().SetInt(UConst::Key(UConst::Key_BallCount, ToInt(row.ballType)), 0);
    ballCountDic[row.ballType] = 0;
  }
  totalBallCount = 0;
}

void DataManager::ClickDamageUpgrade(int /*damage*/) {
  clickDamage = SaturatingAdd(clickDamage, 1);
  Prefs().SetInt(UConst::Key_ClickDamage, clickDamage);
}

void DataManager::LaserLevelUpgrade() {
  laserLevel = SaturatingAdd(laserLevel, 1);
  Prefs().SetInt(UConst::Key_LaserLevel, laserLevel);
  laserDamage =
      ball_formulas::SaturateToInt(std::int64_t{laserLevel} * UConst::Value_DefaultLaserDamage);
}

// ---------------------------------------------------------------------------
// Power-ups

void DataManager::InitPowerUpData() {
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
  powerUpStateDic.clear();
  for (const PowerUpType put : kAllPowerUpTypes) {
    powerUpStateDic[put] = Prefs().GetInt(UConst::Key(UConst::Key_PowerUpState, ToInt(put)), -1);
  }
}

int DataManager::GetPowerUpState(PowerUpType put) const {
  const auto found = powerUpStateDic.find(put);
  return found == powerUpStateDic.end() ? -1 : found->second;
}

void DataManager::UsePowerUp(PowerUpType put) {
  Prefs().SetInt(UConst::Key(UConst::Key_PowerUpState, ToInt(put)), 1);
  powerUpStateDic[put] = 1;
  powerUpsCount = SaturatingAdd(powerUpsCount, -1);
  Prefs().SetInt(UConst::Key_PowerUpsCount, powerUpsCount);
  EventManager::Instance().PushEvent(UConst::Event_OnPowerUpChange, nullptr, &noArgs_);
}

void DataManager::AddPowerUpsCount(int count) {
  powerUpsCount = SaturatingAdd(powerUpsCount, count);
  Prefs().SetInt(UConst::Key_PowerUpsCount, powerUpsCount);
  EventManager::Instance().PushEvent(UConst::Event_OnPowerUpChange, nullptr, &noArgs_);
}

void DataManager::ResetPowerUpState() {
  powerUpStateDic.clear();
  for (const PowerUpType put : kAllPowerUpTypes) {
    Prefs().SetInt(UConst::Key(UConst::Key_PowerUpState, ToInt(put)), -1);
    powerUpStateDic[put] = -1;
  }
  powerUpsCount = 0;
  Prefs().SetInt(UConst::Key_PowerUpsCount, 0);
}

void DataManager::PowerUpAddDur(bool add) {
  powerUpAddDur = add;
  WriteFlag(UConst::Key_PowerUpAddDur, add);
}

void DataManager::DemonCoreDamagex2(bool x2) {
  demonCoreDamageX2 = x2;
  WriteFlag(UConst::Key_DemonCoreDamageX2, x2);
}

int DataManager::PowerUpDuration() const {
  int duration = PowerUpData::kBaseDuration;
  if (powerUpTimex2) duration *= 2;
  if (powerUpAddDur) duration += 60;
  return duration;
}

bool DataManager::CanOfferPowerUp(PowerUpType put) const {
  return powerUpsCount > 0 && GetPowerUpState(put) < 0;
}

bool DataManager::CanOfferDemonCoreBonus() const {
  return !demonCoreDamageX2 && !(GetPowerUpState(PowerUpType::DemonCore) > 0);
}

bool DataManager::CanOfferDurationBonus() const {
  return !powerUpAddDur;
}

// ---------------------------------------------------------------------------
// Prestige

void DataManager::PrestigeClaim() {
  const PrestigeAdType adType = hooks.CurrentPrestigeAdType();
  ResetMoneyOnClaim();
  PowerUpAddDur(false);
  DemonCoreDamagex2(false);

  std::int64_t paid = goldCount;
  if (adType == PrestigeAdType::MoreGold) {
    const float bonus = static_cast<float>(goldCount) * 0.2f;
    paid += static_cast<std::int64_t>(std::ceil(bonus));
  }
  AddCanUseGold(ball_formulas::SaturateToInt(paid));
  ResetGold();
  ResetBBCount();
  AddPrestigeCount();

  // A tenth of the level, in single precision (105 -> 10). The field has no
  // level 0: a claim below level 10 starts again at level 1.
  const float tenth = static_cast<float>(curLevel) * 0.1f;
  curLevel =
      std::max(1, ball_formulas::SaturateToInt(static_cast<std::int64_t>(std::floor(tenth))));
  Prefs().SetInt(UConst::Key_GameLevel, curLevel);

  clickDamage = 1;
  Prefs().SetInt(UConst::Key_ClickDamage, clickDamage);
  defeatBrickCount = 0;
  ResetPowerUpState();
  ResetBallCount();
  for (TempBallData& ball : tempBallDataList)
    ball.ResetTempBallData();
}

void DataManager::AddPrestigeCount() {
  prestigeCount = SaturatingAdd(prestigeCount, 1);
  Prefs().SetInt(UConst::Key_PrestigeCount, prestigeCount);
  CallHook(hooks.achievementUpdatePrestigeTime);
}

void DataManager::ResetMoneyOnClaim() {
  const bool tenfold = hooks.CurrentPrestigeAdType() == PrestigeAdType::Money10X;
  moneyCount =
      BigNumber(static_cast<double>(UConst::Value_PrestigeDefaultMoney * (tenfold ? 10 : 1)));
  WriteMoney();
}

// ---------------------------------------------------------------------------
// Skills

void DataManager::InitSkillData() {
  skillDataList.clear();
  skillDataList.reserve(24);
  int uniqueId = 0;
  for (int tree = 1; tree <= 6; ++tree) {
    const BallType kind = kShopBallTypes[static_cast<std::size_t>(tree - 1)];
    for (int id = 1; id <= 4; ++id) {
      const SkillRow& row = kSkillTable[tree - 1][id - 1];
      skillDataList.emplace_back(*this, id, tree, row.skillType,
                                 row.ownKind ? kind : BallType::None, kSkillCosts[id - 1],
                                 uniqueId++);
    }
  }
}

SkillData& DataManager::GetSkillData(int treeId, int id) {
  for (SkillData& skill : skillDataList) {
    if (skill.treeId == treeId && skill.id == id) return skill;
  }
  noSkillData_ = SkillData();
  return noSkillData_;
}

// ---------------------------------------------------------------------------
// Leaving the app

void DataManager::SaveThrottledValues() {
  // Before Init the fields hold defaults, not the player's values: writing
  // them would overwrite the save.
  if (!initialized_) return;
  if (moneyUnsaved_) WriteMoney();
  if (blackBricksUnsaved_) WriteBlackBricks();
}

void DataManager::OnApplicationPause(bool paused) {
  if (paused) SaveThrottledValues();
}

void DataManager::OnApplicationFocus(bool focused) {
  if (!focused) SaveThrottledValues();
}

void DataManager::OnApplicationQuit() {
  SaveThrottledValues();
}

}  // namespace pellmire
