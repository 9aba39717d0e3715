#pragma once

#include <string>
#include <utility>

#include "framework/singleton.h"
#include "shell/ads/reward_video_callback.h"

namespace pellmire {

// The networks a build may switch on that show no ads yet: a request through
// one of them grants nothing, so a build that wants rewards without the
// TopOn route relies on the thank-you letter alone. No wrapper retries, waits
// or shows a message.

// AdMob: nothing is shown, nothing is ever ready, and a request drops its reward.
class AdmobSDK : public Singleton<AdmobSDK> {
 public:
  void InitAdmob(bool /*test*/) {}
  void LoadRewardVideo() {}
  bool IsRewardVideoReady() const { return false; }
  void ShowRewardVideo(RewardVideoCallBack /*callBack*/) { rewardCallBack = nullptr; }
  void LoadInterAd() {}
  void ShowInterAd() {}
  bool IsInterReady() const { return false; }
  bool HasPendingReward() const { return static_cast<bool>(rewardCallBack); }

 private:
  RewardVideoCallBack rewardCallBack;
};

// The Tap ad network: takes its ids at start; a request keeps its reward
// pending, and nothing ever grants it.
class TapAdn : public Singleton<TapAdn> {
 public:
  std::string clientId;
  int mediaId = 0;
  std::string appName;
  std::string mediaKey;
  int rewardId = 0;
  int interId = 0;
  int splashId = 0;

  void Init();
  void LoadRewardVideo() {}
  void ShowRewardVideo(RewardVideoCallBack callBack) { rewardCallBack = std::move(callBack); }
  void LoadInterstitialAd() {}
  void ShowInterstitialAd() {}
  bool HasPendingReward() const { return static_cast<bool>(rewardCallBack); }

 private:
  RewardVideoCallBack rewardCallBack;
};

// The 4399 store's SDK: takes its game key and screen orientation at start.
class Game4399SDK : public Singleton<Game4399SDK> {
 public:
  std::string gameId;
  int appOri = 0;

  void InitSDK();
};

}  // namespace pellmire
