#pragma once

#include <string>

#include "game/state/game_types.h"

namespace pellmire {

struct DataManagerHooks;

// The fixed catalogue row of one ball kind: base stats and first upgrade
// prices. Built at start-up, never changed.
struct BaseBallData {
  BallType ballType = BallType::None;
  int basePower = 0;
  int baseSpeed = 0;
  int baseExtraBalls = 0;
  int baseRange = 0;
  int basePowerUpgradeCost = 0;
  int baseSpeedUpgradeCost = 0;
  int baseRangeUpgradeCost = 0;
  int baseExtraBallUpgreadeCost = 0;
  std::string ballName;  // text of "<kind>_n"
  std::string ballDesc;  // text of "<kind>_d"

  BaseBallData() = default;
  // Arguments in catalogue order: kind, speed, power, extra balls, range, power
  // cost, speed cost, range cost, extra-ball cost; the texts come from the
  // string tables through the hooks.
  BaseBallData(BallType ballType, int baseSpeed, int basePower, int baseExtraBalls, int baseRange,
               int basePowerUpgradeCost, int baseSpeedUpgradeCost, int baseRangeUpgradeCost,
               int baseExtraBallUpgreadeCost, const DataManagerHooks& texts);

  // Looks the two texts up again (after a language change).
  void UpdateTexts(const DataManagerHooks& texts);
};

}  // namespace pellmire
