/*
 * Copies the ad service's counters and the network's count per outcome into one JSON object.
 */
#include "app/report/ads_report.h"

#include <string>

#include "shell/ads/ad_outcome.h"
#include "shell/ads/sdk_manager_v2.h"
#include "shell/ads/top_on_stand_in.h"

namespace pellmire {

nlohmann::json BuildAdsReport(const SDKManagerV2& ads, const TopOnStandIn* network) {
  nlohmann::json outcomes = nlohmann::json::object();
  for (std::size_t i = 0; i < kAdOutcomeCount; ++i) {
    // With no network each outcome is still listed, as 0, so readers find the same keys either
    // way.
    outcomes[std::string(kAdOutcomeNames[i])] = network != nullptr ? network->outcomeCounts[i] : 0;
  }
  return {{"curShowAdCount", ads.curShowAdCount},
          {"requests", ads.rewardRequests},
          {"granted", ads.rewardsGranted},
          {"letters", ads.lettersShown},
          {"outcomes", outcomes}};
}

}  // namespace pellmire
