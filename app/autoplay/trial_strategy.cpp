/*
 * Looks at the settings button at most once every kLookSeconds; a look that finds it hidden still
 * uses up the interval.
 */
#include "app/autoplay/trial_strategy.h"

#include "app/autoplay/autoplay_panels.h"
#include "ui/main_panel.h"

namespace pellmire {

void TrialStrategy::Think(double now) {
  if (now < nextLook_) return;
  nextLook_ = now + kLookSeconds;
  if (panels_.main->settingBtn.shown) ++trialLooks;
}

void TrialStrategy::AddReport(nlohmann::json& report) const {
  report["trialLooks"] = trialLooks;
}

}  // namespace pellmire
