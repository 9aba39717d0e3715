#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/singleton.h"
#include "shell/ads/reward_video_callback.h"
#include "shell/ads/sdk_build_settings.h"
#include "shell/ads/sdk_data_v2.h"

namespace engine {
class Node;
}

namespace pellmire {

class AdmobSDK;
class Game4399SDK;
class TapAdn;
class TopOnSDK;

// The ad service: every bonus bought with a video goes through
// ShowRewardVideo, which answers it with a rewarded video of the network the
// build enables or, every few requests, with the thank-you letter, which
// grants the same reward without an ad. Its build settings are its own
// fields (SdkBuildSettings); it starts the enabled SDK wrappers once per launch.
class SDKManagerV2 : public Singleton<SDKManagerV2>, public SdkBuildSettings {
 public:
  // Calls up to the interface and to the store SDKs, filled by the scene
  // assembly; an empty slot does nothing.
  struct Hooks {
    // The thank-you letter: shows it; it runs the reward when the player closes it.
    std::function<void(RewardVideoCallBack rewardCallBack)> showThanks;
    // A request came before its video had loaded: it plays once loaded.
    std::function<void()> videoLoading;
    std::function<void()> initHykb;
    std::function<void()> initTap;
    std::function<void(const std::string& clientId, bool)> initTapFcm;
    std::function<void(bool)> callTapFcm;
  };
  Hooks hooks;

  // Rewarded ads granted since the last letter; in memory only, 0 at every launch.
  int curShowAdCount = 0;

  // The wrappers, children of the service's object, inactive until started.
  TopOnSDK* topOnSDK = nullptr;
  AdmobSDK* admobSDK = nullptr;
  TapAdn* tapAdnSDK = nullptr;
  Game4399SDK* game4399SDK = nullptr;

  // What happened this launch, for the report.
  int rewardRequests = 0;
  int rewardsGranted = 0;  // by an ad or by a letter
  int lettersShown = 0;

  // Starts the enabled wrappers in order: TopOn, HYKB, 4399, TapTap, AdMob,
  // the Tap ad network, and last the Tap anti-addiction service. Once per launch.
  void InitSdk();
  void InitSDKManager() { InitSdk(); }
  // Preloads a rewarded video on the first enabled of AdMob, TopOn, tapAdn.
  void LoadRewardVideo();
  // The rewarded request. The letter replaces it when it may (notUseThanks
  // false, useThanks on) and curShowAdCount has reached thankShowAdCount: the
  // count goes back to 0 and the letter grants the caller's reward. Otherwise
  // the first enabled of AdMob, TopOn, tapAdn plays an ad, and a granted ad
  // adds one to the count. With none enabled nothing happens.
  void ShowRewardVideo(RewardVideoCallBack callback, bool notUseThanks);
  void AddRewardVideoCount() { ++curShowAdCount; }
  // Preloads an interstitial on the first enabled of AdMob, TopOn, tapAdn.
  void LoadInterAd();
  // Shows an interstitial on the first enabled of AdMob, TopOn.
  void ShowInterAd();
  // The build's ids, read from the settings the first time they are asked for.
  const SDKDataV2& SdkData();
  void SetParent(engine::Node& child);
  bool SdkStarted() const { return sdkStarted_; }

 protected:
  void Awake() override { SetInstance(this); }

 private:
  std::optional<SDKDataV2> sdkData;
  bool sdkStarted_ = false;
};

}  // namespace pellmire
