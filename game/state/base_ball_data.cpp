/*
 * Fills a ball kind's catalogue row and looks up its two display texts, whose keys are built from
 * the kind's name. The constructor and a later language change share the same lookup, so the
 * numbers stay untouched when the texts are refreshed.
 */
#include "game/state/base_ball_data.h"

#include "game/state/data_manager_hooks.h"

namespace pellmire {

BaseBallData::BaseBallData(BallType ballType, int baseSpeed, int basePower, int baseExtraBalls,
                           int baseRange, int basePowerUpgradeCost, int baseSpeedUpgradeCost,
                           int baseRangeUpgradeCost, int baseExtraBallUpgreadeCost,
                           const DataManagerHooks& texts)
    : ballType(ballType),
      basePower(basePower),
      baseSpeed(baseSpeed),
      baseExtraBalls(baseExtraBalls),
      baseRange(baseRange),
      basePowerUpgradeCost(basePowerUpgradeCost),
      baseSpeedUpgradeCost(baseSpeedUpgradeCost),
      baseRangeUpgradeCost(baseRangeUpgradeCost),
      baseExtraBallUpgreadeCost(baseExtraBallUpgreadeCost) {
  // Must follow the initializers, since the lookup reads the ballType member.
  UpdateTexts(texts);
}

void BaseBallData::UpdateTexts(const DataManagerHooks& texts) {
  const std::string kind(Name(ballType));
  ballName = texts.GetString(kind + "_n");
  ballDesc = texts.GetString(kind + "_d");
}

}  // namespace pellmire
