// Brick counters (with the power-up charges of a run's first 3000 bricks), the
// tap damage and the laser level.
#include <cstdint>

#include "game/state/counter_math.h"
#include "game/state/data_manager.h"

namespace pellmire {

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
  if (defeatBlackBrickCount > UConst::Value_MaxInt) defeatBlackBrickCount = UConst::Value_MaxInt;
  if (defeatBrickCount > UConst::Value_MaxInt) defeatBrickCount = UConst::Value_MaxInt;
  CallHook(hooks.achievementAddBreackBrickCount, defeatBrickTotalCount);
}

void DataManager::ClickDamageUpgrade(int /*damage*/) {
  clickDamage = SaturatingAdd(clickDamage, 1);
  SaveKeys::Write<SaveKey::ClickDamage>(Prefs(), clickDamage);
}

void DataManager::LaserLevelUpgrade() {
  laserLevel = SaturatingAdd(laserLevel, 1);
  SaveKeys::Write<SaveKey::LaserLevel>(Prefs(), laserLevel);
  laserDamage = ball_formulas::LaserDamage(laserLevel);
}

}  // namespace pellmire
