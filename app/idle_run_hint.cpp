/*
 * Logs one hint after a run that left no trace, and returns silently in every other case.
 */
#include "app/idle_run_hint.h"

#include "engine/core/log.h"
#include "game/state/data_manager.h"

namespace pellmire {

void SayWhenNothingHappened(const AppOptions& options, bool windowed, double gameSeconds) {
  const bool asksForOutput = options.autoplay || !options.script.empty() ||
                             !options.screenshotPath.empty() || !options.reportPath.empty() ||
                             !options.curvePath.empty() || !options.plotPath.empty();
  // HasInstance is tested before Instance is used below, so a run without game data ends here.
  if (windowed || options.quiet || asksForOutput || !DataManager::HasInstance()) return;
  const DataManager& store = DataManager::Instance();
  // A single counted ball is enough to keep the hint back.
  if (store.totalBallCount > 0) return;
  spdlog::info(
      "nothing happened: {:.0f} s at level {} with no balls and no taps; --autoplay plays for "
      "you, --screenshot FILE.png draws the field, and a window lets you tap",
      gameSeconds, store.curLevel);
}

}  // namespace pellmire
