/*
 * Starts the ad network with the build's ids and passes loads and shows on to the two placement
 * components. InitTopOn copies the ids into this object's fields first, because both the network's
 * start and the placements read them from there. A placement that is not set is skipped.
 */
#include "shell/ads/top_on_sdk.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "shell/ads/ad_settings.h"
#include "shell/ads/sdk_manager_v2.h"
#include "shell/ads/top_on_inter.h"
#include "shell/ads/top_on_reward_video.h"
#include "shell/ads/top_on_stand_in.h"

namespace pellmire {

void TopOnSDK::InitTopOn() {
  InitId();
  const AdSettings& settings = AdSettings::Of(Ctx());
  TopOnStandIn& network = TopOnStandIn::Instance();
  network.SetChannel(settings.channelName);
  network.SetSubChannel(kTestSubChannel);
  network.SetCustomMap({{kTestCustomKey, kTestCustomValue}});
  network.SetDebugLog(settings.debugLog);
  spdlog::debug("ad network consent level {}, EU traffic {}",
                static_cast<int>(network.GetGdprLevel()), network.IsEuTraffic());
  // The answer comes on a later frame, so the consent level is read again then, not taken from the
  // one logged above.
  network.GetUserLocation([&network](bool inEu) {
    if (inEu && network.GetGdprLevel() == TopOnStandIn::GdprLevel::Unknown) network.ShowGdprAuth();
  });
  network.SetDownloadListener(
      [](std::string_view event) { spdlog::debug("ad network download: {}", event); });
  network.InitSdk(appId, appKey, [](bool ok, std::string_view message) {
    if (ok) {
      spdlog::debug("ad network started");
    } else {
      spdlog::debug("ad network did not start: {}", message);
    }
  });
  // The placements get their ids without waiting for the start's answer, which is only logged.
  InitInter();
  InitRewardVideo();
}

void TopOnSDK::InitId() {
  const SDKDataV2& data = SDKManagerV2::Instance().SdkData();
  appId = data.topOnAndroidAppId;
  appKey = data.topOnAndroidAppKey;
  interId = data.topOnAndroidInterPlacementId;
  rewardVideoId = data.topOnAndroidRewardVideoPlacementId;
}

void TopOnSDK::InitInter() {
  if (inter != nullptr) inter->Init(interId, scenarioId);
}

void TopOnSDK::InitRewardVideo() {
  if (rewardVideo != nullptr) rewardVideo->Init(rewardVideoId, scenarioId);
}

void TopOnSDK::LoadRewardVideo() {
  if (rewardVideo != nullptr) rewardVideo->LoadRewardVideo();
}

bool TopOnSDK::ShowRewardVideo(RewardVideoCallBack callBack) {
  // False means a request is waiting for its load; with no placement nothing waits, so the answer
  // is true.
  return rewardVideo == nullptr || rewardVideo->ShowRewardVideo(std::move(callBack));
}

void TopOnSDK::LoadInter() {
  if (inter != nullptr) inter->LoadInter();
}

void TopOnSDK::ShowInter() {
  if (inter != nullptr) inter->ShowInter();
}

}  // namespace pellmire
