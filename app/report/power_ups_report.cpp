/*
 * Asks the field about each power-up type and stores the answers under the type's name, with the
 * countdown flag beside them.
 */
#include "app/report/power_ups_report.h"

#include <cstdint>
#include <string>

#include "game/field/game_play_manager.h"
#include "game/state/game_types.h"

namespace pellmire {

nlohmann::json BuildPowerUpsReport(const GamePlayManager& field) {
  nlohmann::json report = nlohmann::json::object();
  for (const PowerUpType type : kAllPowerUpTypes) {
    // Reset for each type, so one type's seconds cannot carry over into the next.
    std::int64_t remaining = 0;
    const bool running = field.PowerUpRunning(type, &remaining);
    report[std::string(Name(type))] = {
        {"running", running},
        {"remainingSeconds", remaining},
        {"usesThisRun", field.powerUpUses[static_cast<std::size_t>(ToInt(type))]},
    };
  }
  report["countdownArmed"] = field.powerCDIng;
  return report;
}

}  // namespace pellmire
