/*
 * Turns a saved upgrade level into its value, its price and its row text. Construction reads the
 * level and derives the three from it; LevelUp derives them again one level on, saves, then passes
 * the change to the store, the live balls and the hooks. The text is built from the stored values,
 * so UpdateValue has to run before UpdateDesc. No gold is taken here.
 */
#include "game/state/prestige_data.h"
#include "framework/save_key_range.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "framework/save_key_range.h"
#include "framework/save_keys.h"
#include "framework/uconst.h"
#include "game/state/ball_formulas.h"
#include "game/state/data_manager.h"

namespace pellmire {

namespace {

// The 64-bit factor makes the product 64-bit too, so a large level cannot overflow before the
// result is saturated to an int.
int Linear(std::int64_t a, int level, std::int64_t b) {
  return ball_formulas::SaturateToInt(a * level + b);
}

}  // namespace

PrestigeData::PrestigeData(DataManager& store, PrestigeType pType, int maxLevel)
    : pType(pType), maxLevel(maxLevel), store_(&store) {
  // The level is held to 0..maxLevel before anything is derived from it.
  curLevel = BringIntoRange(SaveKeys::Name(SaveKey::PrestigeLevel, ToInt(pType)),
                            SaveKeys::Read<SaveKey::PrestigeLevel>(store.Prefs(), ToInt(pType)), 0,
                            maxLevel);
  UpdateCost();
  UpdateValue();
  // The text comes through the store's hooks, so with the format slot still empty the row shows
  // its bare key.
  UpdateDesc();
  if (pType == PrestigeType::UnlockVausLaser) store.laserCount = curLevel;
}

int PrestigeData::GetLevelValue(int level) const {
  switch (pType) {
    case PrestigeType::LevelCompleteReward:
      return Linear(50, level, 0);
    case PrestigeType::BallSpeed:
      return Linear(1, level, 1);
    case PrestigeType::BallPower:
      // Level 0 would give a power of 0 by the formula, hence the 1: the values run 1, 10, 20.
      return level == 0 ? 1 : Linear(10, level, 0);
    case PrestigeType::UnlockVausLaser:
      return level;
    case PrestigeType::MaxNumberOfBalls:
      return Linear(5, level, UConst::Value_DefaultMaxBallCount);
  }
  return 0;
}

int PrestigeData::GetUpgradeCost(int level) const {
  switch (pType) {
    case PrestigeType::LevelCompleteReward:
    case PrestigeType::BallPower:
      return Linear(5, level, 5);
    case PrestigeType::BallSpeed: {
      // 5, 10, 20, ...; computed in double so a hand-edited level cannot shift out of range.
      const double cost = 5.0 * std::exp2(static_cast<double>(level));
      constexpr double kMax = std::numeric_limits<int>::max();
      // The comparison comes before the cast because casting a double beyond int's range is
      // undefined. Level 28 still fits at 1342177280; level 29 gives the int maximum.
      return cost >= kMax ? std::numeric_limits<int>::max() : static_cast<int>(cost);
    }
    case PrestigeType::UnlockVausLaser:
      return Linear(10, level, 10);
    case PrestigeType::MaxNumberOfBalls:
      return Linear(6, level, 5);
  }
  return 0;
}

std::int64_t PrestigeData::GoldOfLevels() const {
  std::int64_t gold = 0;
  // Level L is the price of going from L to L + 1, so curLevel itself is not yet paid for: ball
  // speed at level 3 sums 5 + 10 + 20 = 35.
  for (int level = 0; level < curLevel; ++level)
    gold += GetUpgradeCost(level);
  return gold;
}

void PrestigeData::UpdateValue() {
  curValue = GetLevelValue(curLevel);
  // At the int maximum the next value repeats the current one, as adding 1 would overflow.
  nextValue = GetLevelValue(curLevel < std::numeric_limits<int>::max() ? curLevel + 1 : curLevel);
}

void PrestigeData::UpdateCost() {
  upgradeCost = GetUpgradeCost(curLevel);
}

void PrestigeData::UpdateDesc() {
  std::string key = "pD" + std::string(Name(pType));
  std::vector<std::string> args{std::to_string(curValue)};
  // The laser text takes the current value alone at every level and has no "Max" form.
  if (pType != PrestigeType::UnlockVausLaser) {
    // A sold-out row has nothing next to buy: "x4 >> x5" beside SOLD OUT would
    // promise a level that cannot be had, so the top level names its value only.
    if (IsMaxLevel())
      key += "Max";
    else
      args.push_back(std::to_string(nextValue));
  }
  desc = store_->hooks.GetFormatString(key, args);
}

void PrestigeData::LevelUp() {
  if (curLevel < std::numeric_limits<int>::max()) ++curLevel;
  UpdateValue();
  UpdateCost();
  UpdateDesc();
  SaveKeys::Write<SaveKey::PrestigeLevel>(store_->Prefs(), curLevel, ToInt(pType));
  store_->UpdatePrestigeSkillAtt();
  switch (pType) {
    case PrestigeType::BallSpeed:
      for (TempBallData& ball : store_->tempBallDataList)
        ball.UpdateFinalSpeed();
      break;
    case PrestigeType::BallPower:
      for (TempBallData& ball : store_->tempBallDataList)
        ball.UpdateFinalPower();
      break;
    case PrestigeType::UnlockVausLaser:
      // Set before the hooks run: they carry no arguments, so a slot that reads the count from the
      // store finds the new one.
      store_->laserCount = curLevel;
      CallHook(store_->hooks.laserManagerUpdateShowLaser);
      CallHook(store_->hooks.achievementUpdateUnLockLaserCount);
      break;
    case PrestigeType::MaxNumberOfBalls:
      CallHook(store_->hooks.mainPanelUpdateBallCount);
      break;
    case PrestigeType::LevelCompleteReward:
      break;
  }
}

}  // namespace pellmire
