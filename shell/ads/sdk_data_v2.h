#pragma once

#include <string>

namespace pellmire {

// The build's ids for the ad networks and store SDKs, read from the build
// settings (assets/config/build.json or --config FILE). Every id is empty
// unless a build gives it: the stand-in ad network accepts empty ids, and a
// real build keeps its ids out of the repository and out of the log.
struct SDKDataV2 {
  std::string appName;
  int appOri = 0;
  std::string umAndroidKey;
  std::string umIOSKey;
  std::string hykbGameId;
  std::string game4399Id;
  std::string tapClientId;
  std::string tapClientToken;
  std::string tapServerUrl;
  std::string topOnAndroidAppId;
  std::string topOnAndroidAppKey;
  std::string topOnAndroidInterPlacementId;
  std::string topOnAndroidRewardVideoPlacementId;
  std::string topOnIOSAppId;
  std::string topOnIOSAppKey;
  std::string topOnIOSInterPlacementId;
  std::string topOnIOSRewardVideoPlacementId;
  std::string admobAndroidAppID;
  std::string admobAndroidBannerID;
  std::string admobAndroidInterstitialID;
  std::string admobAndroidRewardVideoID;
  std::string admobAndroidNatieID;
  std::string admobIOSAppID;
  std::string admobIOSBannerID;
  std::string admobIOSInterstitialID;
  std::string admobIOSRewardVideoID;
  std::string admobIOSNatieID;
  int tapAdnMediaId = 0;
  int tapAdnRewardId = 0;
  int tapAdnSplashId = 0;
  int tapAdnInterId = 0;
  std::string tapAdnMediaKey;
};

}  // namespace pellmire
