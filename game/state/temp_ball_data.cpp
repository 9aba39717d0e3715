/*
 * Turns the saved upgrade levels of one ball kind into the numbers the game uses. A level gives
 * the base stat, the value after the next upgrade and the upgrade's price; the store's prestige
 * factors then turn the base stat into the final one. Each upgrade raises and saves the level,
 * moves the next value into the current one and works out a new next value. The final stats have
 * to be updated after the base stats or the store's factors change. Records without a store skip
 * upgrades, updates and resets.
 */
#include "game/state/temp_ball_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/save_key_range.h"
#include "framework/save_keys.h"
#include "game/state/ball_formulas.h"
#include "game/state/data_manager.h"

namespace pellmire {

namespace {

// Stays at the largest int, since adding 1 there would be undefined behaviour.
int NextLevel(int level) {
  return level < std::numeric_limits<int>::max() ? level + 1 : level;
}

// Widened before multiplying: 50000 * 50000 is 2500000000, which fits 64 bits but not an int.
int Product(int a, int b) {
  return ball_formulas::SaturateToInt(static_cast<std::int64_t>(a) * b);
}

}  // namespace

// store_ and baseBallData stay null, which is why the public upgrade and update methods test
// store_ first.
TempBallData::TempBallData(BallType ballType) : ballType(ballType), finalPower(1), finalSpeed(1) {
  finalSpeedSqr = 1;
}

// Keeps the addresses of the store and the row, so both have to outlive the record. The store's
// prestige factors, basic ball skill and ball counts are read during construction and should be
// set by then.
TempBallData::TempBallData(DataManager& store, const BaseBallData& row, int index)
    : ballIndex(index), baseBallData(&row), ballType(row.ballType), store_(&store) {
  const engine::PrefsStore& prefs = store.Prefs();
  const int kind = ToInt(ballType);
  speedLevel = SaveKeys::Read<SaveKey::SpeedLevel>(prefs, kind);
  powerLevel = SaveKeys::Read<SaveKey::PowerLevel>(prefs, kind);
  // The base stat comes before the final one, which is calculated from it; the same holds for
  // power below.
  ComputeSpeed();
  UpdateFinalSpeed();
  ComputePower();
  UpdateFinalPower();
  if (ballType == BallType::SCATTER) {
    extraBallLevel = SaveKeys::Read<SaveKey::ExtraBallLevel>(prefs, kind);
    ComputeExtraBall();
  }
  if (ballType == BallType::PLASMA) {
    rangeLevel = SaveKeys::Read<SaveKey::RangeLevel>(prefs, kind);
    ComputeRange();
  }
  UpdateNewBallCost();
}

// Only for records made from a store and a row, as the recalculation reads both without a null
// test. The limits come from the caller.
void TempBallData::KeepLevelsWithin(int maxSpeedLevel, int maxPowerLevel) {
  const int kind = ToInt(ballType);
  const int speedWas = speedLevel;
  const int powerWas = powerLevel;
  // The inner max keeps the range valid, 1 to 1, even if the top passed in is below 1.
  speedLevel = BringIntoRange(SaveKeys::Name(SaveKey::SpeedLevel, kind), speedLevel, 1,
                              std::max(1, maxSpeedLevel));
  powerLevel = BringIntoRange(SaveKeys::Name(SaveKey::PowerLevel, kind), powerLevel, 1,
                              std::max(1, maxPowerLevel));
  // Levels already in range leave the stats and prices correct, so there is nothing to
  // recalculate.
  if (speedLevel == speedWas && powerLevel == powerWas) return;
  ComputeSpeed();
  UpdateFinalSpeed();
  ComputePower();
  UpdateFinalPower();
}

void TempBallData::ComputeSpeed() {
  speed = ball_formulas::BallSpeed(ballType, speedLevel, baseBallData->baseSpeed);
  nextSpeed = ball_formulas::BallSpeed(ballType, NextLevel(speedLevel), baseBallData->baseSpeed);
  speedUpgradeCost =
      store_->SpeedUpgradeCost(ballType, speedLevel, baseBallData->baseSpeedUpgradeCost);
}

void TempBallData::ComputePower() {
  power = ball_formulas::BallPower(ballType, powerLevel, baseBallData->basePower);
  nextPower = ball_formulas::BallPower(ballType, NextLevel(powerLevel), baseBallData->basePower);
  powerUpgradeCost =
      store_->PowerUpgradeCost(ballType, powerLevel, baseBallData->basePowerUpgradeCost);
}

void TempBallData::ComputeExtraBall() {
  // Levels count from 1, so level 1 gives exactly the base: with base 3, level 1 has 3 extra balls
  // and the next level 4. The sum is made in 64 bits to keep it from overflowing.
  extraBall =
      ball_formulas::SaturateToInt(std::int64_t{baseBallData->baseExtraBalls} + extraBallLevel - 1);
  nextExtraBall =
      ball_formulas::SaturateToInt(std::int64_t{baseBallData->baseExtraBalls} + extraBallLevel);
  extraBallUpgradeCost = ball_formulas::RangeOrExtraBallUpgradeCost(
      extraBallLevel, baseBallData->baseExtraBallUpgreadeCost);
}

void TempBallData::ComputeRange() {
  range = ball_formulas::SaturateToInt(std::int64_t{baseBallData->baseRange} + rangeLevel - 1);
  nextRange = ball_formulas::SaturateToInt(std::int64_t{baseBallData->baseRange} + rangeLevel);
  rangeUpgradeCost =
      ball_formulas::RangeOrExtraBallUpgradeCost(rangeLevel, baseBallData->baseRangeUpgradeCost);
}

template <SaveKey K>
void TempBallData::WriteLevel(int level) const {
  SaveKeys::Write<K>(store_->Prefs(), level, ToInt(ballType));
}

// Takes no payment and does not look at the top level; both are left to the caller.
void TempBallData::SpeedUp() {
  if (store_ == nullptr) return;
  speedLevel = NextLevel(speedLevel);
  WriteLevel<SaveKey::SpeedLevel>(speedLevel);
  // nextSpeed was calculated for exactly the level just reached, so it can move over as it is.
  speed = nextSpeed;
  nextSpeed = ball_formulas::BallSpeed(ballType, NextLevel(speedLevel), baseBallData->baseSpeed);
  speedUpgradeCost =
      store_->SpeedUpgradeCost(ballType, speedLevel, baseBallData->baseSpeedUpgradeCost);
  UpdateFinalSpeed();
}

void TempBallData::PowerUp() {
  if (store_ == nullptr) return;
  powerLevel = NextLevel(powerLevel);
  WriteLevel<SaveKey::PowerLevel>(powerLevel);
  power = nextPower;
  nextPower = ball_formulas::BallPower(ballType, NextLevel(powerLevel), baseBallData->basePower);
  powerUpgradeCost =
      store_->PowerUpgradeCost(ballType, powerLevel, baseBallData->basePowerUpgradeCost);
  UpdateFinalPower();
}

void TempBallData::RangeUp() {
  // Only PLASMA has a range; the other kinds keep 0 and save nothing.
  if (store_ == nullptr || ballType != BallType::PLASMA) return;
  rangeLevel = NextLevel(rangeLevel);
  WriteLevel<SaveKey::RangeLevel>(rangeLevel);
  // With base 5, going from level 1 to 2 makes the range 6 and the next one 5 + 2 = 7; the level
  // is already raised, so no further 1 is added.
  range = nextRange;
  nextRange = ball_formulas::SaturateToInt(std::int64_t{baseBallData->baseRange} + rangeLevel);
  rangeUpgradeCost =
      ball_formulas::RangeOrExtraBallUpgradeCost(rangeLevel, baseBallData->baseRangeUpgradeCost);
}

void TempBallData::ExtraCountUp() {
  // Only SCATTER has extra balls.
  if (store_ == nullptr || ballType != BallType::SCATTER) return;
  extraBallLevel = NextLevel(extraBallLevel);
  WriteLevel<SaveKey::ExtraBallLevel>(extraBallLevel);
  extraBall = nextExtraBall;
  nextExtraBall =
      ball_formulas::SaturateToInt(std::int64_t{baseBallData->baseExtraBalls} + extraBallLevel);
  extraBallUpgradeCost = ball_formulas::RangeOrExtraBallUpgradeCost(
      extraBallLevel, baseBallData->baseExtraBallUpgreadeCost);
}

// The displayed speed is the plain product, 5 * 3 = 15 for speed 5 and factor 3, while the speed
// in play comes from FinalSpeed and need not be the same number. The square is renewed here so
// that it matches finalSpeed.
void TempBallData::UpdateFinalSpeed() {
  if (store_ == nullptr) return;
  const int factor = store_->prestigeBallSpeedIncrease;
  uiShowSpeed = Product(speed, factor);
  finalSpeed = ball_formulas::FinalSpeed(speed, factor);
  finalSpeedSqr = Product(finalSpeed, finalSpeed);
}

void TempBallData::UpdateFinalPower() {
  if (store_ == nullptr) return;
  finalPower = Product(power, store_->prestigeBallPowerMultiplier);
  // The skill doubles the power after the prestige multiplier: power 4 with multiplier 3 gives 12,
  // then 24.
  if (ballType == BallType::BASIC && store_->basicBallPowerx2) finalPower = Product(finalPower, 2);
}

// The price depends on how many balls of the kind are owned, so it has to be renewed whenever that
// count changes.
void TempBallData::UpdateNewBallCost() {
  if (store_ == nullptr) return;
  newBallCost = store_->NewBallCost(ballType, store_->GetBallCount(ballType));
}

// PrestigeClaim calls ResetBallCount before this, so the new ball price is worked out from the
// reset count. The prestige factors are not reset and go into the final stats again.
void TempBallData::ResetTempBallData() {
  if (store_ == nullptr) return;
  speedLevel = SaveKeys::Default<SaveKey::SpeedLevel>();
  powerLevel = SaveKeys::Default<SaveKey::PowerLevel>();
  WriteLevel<SaveKey::SpeedLevel>(speedLevel);
  WriteLevel<SaveKey::PowerLevel>(powerLevel);
  ComputeSpeed();
  ComputePower();
  if (ballType == BallType::SCATTER) {
    extraBallLevel = SaveKeys::Default<SaveKey::ExtraBallLevel>();
    WriteLevel<SaveKey::ExtraBallLevel>(extraBallLevel);
    ComputeExtraBall();
  }
  if (ballType == BallType::PLASMA) {
    rangeLevel = SaveKeys::Default<SaveKey::RangeLevel>();
    WriteLevel<SaveKey::RangeLevel>(rangeLevel);
    ComputeRange();
  }
  UpdateNewBallCost();
  UpdateFinalPower();
  UpdateFinalSpeed();
}

}  // namespace pellmire
