// The store's formulas: the prices and stats of game/state/ball_formulas.h,
// with the store's own values (speed-limit skill, tap and laser levels) put in.
#include "game/state/ball_formulas.h"
#include "game/state/data_manager.h"

namespace pellmire {

// The number owned comes from the caller; the store does not look up its own ball count here.
BigNumber DataManager::NewBallCost(BallType bt, int owned) const {
  return ball_formulas::NewBallCost(bt, owned);
}

int DataManager::BallMaxPowerLevel(BallType bt) const {
  return ball_formulas::BallMaxPowerLevel(bt);
}

int DataManager::BallMaxSpeedLevel(BallType bt) const {
  // speedLimit is the store's current value, so the top level for one kind can differ between two
  // calls.
  return ball_formulas::BallMaxSpeedLevel(bt, speedLimit);
}

int DataManager::BallSpeed(BallType bt, int level, int baseSpeed) const {
  // The level is a parameter and not read from the ball's record, so a caller can also ask about a
  // level not bought yet.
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
  // The price follows the present tap damage, so one fetched before ClickDamageUpgrade is out of
  // date after it.
  return ball_formulas::ClickDamageUpgradeCost(counters_.TapDamage());
}

BigNumber DataManager::LaserDamageUpgradeCost() const {
  // Likewise tied to the present laser level, which LaserLevelUpgrade raises.
  return ball_formulas::LaserDamageUpgradeCost(counters_.LaserLevel());
}

BigNumber DataManager::FightBossUseBB(int bossLevel) const {
  return ball_formulas::FightBossUseBB(bossLevel);
}

int DataManager::GetGoldCount(int level) const {
  return ball_formulas::GetGoldCount(level);
}

}  // namespace pellmire
