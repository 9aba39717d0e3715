/*
 * Passes one interstitial placement's loads and shows to the ad network and logs the events that
 * come back. The listener is keyed by this component, added in Awake and removed in OnDestroy.
 */
#include "shell/ads/top_on_inter.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "shell/ads/top_on_stand_in.h"

namespace pellmire {

void TopOnInter::Init(std::string placement, std::string scenario) {
  placementId = std::move(placement);
  scenarioId = std::move(scenario);
}

void TopOnInter::Awake() {
  TopOnStandIn::Instance().AddInterListener(
      this, [](InterEvent event, const std::string& /*placement*/) {
        // The placement is a build setting, masked as every id in the log is.
        spdlog::debug("interstitial ***: {}", EventName(event));
      });
}

void TopOnInter::OnDestroy() {
  // At teardown the network may already be gone, and its listeners with it.
  if (TopOnStandIn::HasInstance()) TopOnStandIn::Instance().RemoveListeners(this);
}

void TopOnInter::LoadInter() {
  // A ready ad is kept for the next show instead of being requested again.
  if (IsReady()) return;
  TopOnStandIn::Instance().LoadInter(placementId, {{"UseRewardedVideoAsInterstitial", "0"}});
}

bool TopOnInter::IsReady() const {
  return TopOnStandIn::Instance().HasInterReady(placementId);
}

void TopOnInter::ShowInter() {
  TopOnStandIn::Instance().ShowInter(placementId);
}

}  // namespace pellmire
