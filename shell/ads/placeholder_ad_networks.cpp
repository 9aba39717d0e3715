/*
 * Copies ids and settings from the service's data into the wrappers. SDKManagerV2 must have its
 * instance by then, and later changes to the data need another call to arrive here.
 */
#include "shell/ads/placeholder_ad_networks.h"

#include "shell/ads/sdk_manager_v2.h"

namespace pellmire {

void TapAdn::Init() {
  const SDKDataV2& data = SDKManagerV2::Instance().SdkData();
  clientId = data.tapClientId;
  mediaId = data.tapAdnMediaId;
  appName = data.appName;
  mediaKey = data.tapAdnMediaKey;
  rewardId = data.tapAdnRewardId;
  interId = data.tapAdnInterId;
  splashId = data.tapAdnSplashId;
}

void Game4399SDK::InitSDK() {
  const SDKDataV2& data = SDKManagerV2::Instance().SdkData();
  gameId = data.game4399Id;
  appOri = data.appOri;
}

}  // namespace pellmire
