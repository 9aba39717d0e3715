// Brick counters (with the power-up charges of a run's first 3000 bricks), the
// tap damage and the laser level.
#include <cstdint>

#include "game/state/counter_math.h"
#include "game/state/data_manager.h"

namespace pellmire {

void DataManager::UpdateDefeatBrickCount(int count) {
  counters_.AddBricks(count);
  // One power-up charge at each of the first five 600-brick marks of a run.
  switch (counters_.RunBricks()) {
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
  CallHook(hooks.achievementAddBreackBrickCount, counters_.BricksBroken());
}

void DataManager::SaveBricksBroken() {
  counters_.SaveBricksBroken(Prefs());
}

void DataManager::SaveBlackBricksBroken() {
  counters_.SaveBlackBricksBroken(Prefs());
}

void DataManager::ClickDamageUpgrade(int /*damage*/) {
  counters_.RaiseTapDamage(Prefs());
}

void DataManager::LaserLevelUpgrade() {
  counters_.RaiseLaserLevel(Prefs());
}

}  // namespace pellmire
