// The prestige upgrades, the values the store derives from them, and the
// claim that starts a new run.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "framework/save_batch.h"
#include "game/state/ball_formulas.h"
#include "game/state/counter_math.h"
#include "game/state/data_manager.h"

namespace pellmire {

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

void DataManager::PrestigeClaim() {
  // A save with half a claim would have paid the gold out and kept the run.
  const SaveBatch batch(Prefs());
  const PrestigeAdType adType = hooks.CurrentPrestigeAdType();
  ResetMoneyOnClaim();
  PowerUpAddDur(false);
  DemonCoreDamagex2(false);

  std::int64_t paid = currencies_.RunGold();
  if (adType == PrestigeAdType::MoreGold) {
    const float bonus = static_cast<float>(currencies_.RunGold()) * 0.2f;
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
  SaveKeys::Write<SaveKey::GameLevel>(Prefs(), curLevel);
  CallHook(hooks.achievementUpdateReachLevel);

  counters_.ResetRun(Prefs());
  ResetPowerUpState();
  ResetBallCount();
  for (TempBallData& ball : tempBallDataList)
    ball.ResetTempBallData();

  // A claim counts as having reached level 101: the next start would say so
  // from the claim count, and this session must not keep the skills hidden.
  UpdateReach101Level();
  CallHook(hooks.mainPanelUpdateSystemBtnShow);
}

bool DataManager::BuyPrestige(PrestigeType type) {
  PrestigeData& upgrade = prestigeDataList.at(static_cast<std::size_t>(ToInt(type)));
  if (upgrade.IsMaxLevel()) return false;
  // The gold spent and the level bought are saved together or not at all.
  const SaveBatch batch(Prefs());
  if (!UseCanUseGold(upgrade.upgradeCost)) return false;
  upgrade.LevelUp();
  return true;
}

void DataManager::AddPrestigeCount() {
  prestigeCount = SaturatingAdd(prestigeCount, 1);
  SaveKeys::Write<SaveKey::PrestigeCount>(Prefs(), prestigeCount);
  CallHook(hooks.achievementUpdatePrestigeTime);
}

void DataManager::ResetMoneyOnClaim() {
  const bool tenfold = hooks.CurrentPrestigeAdType() == PrestigeAdType::Money10X;
  currencies_.ResetMoney(Prefs(), BigNumber(static_cast<double>(UConst::Value_PrestigeDefaultMoney *
                                                                (tenfold ? 10 : 1))));
}

}  // namespace pellmire
