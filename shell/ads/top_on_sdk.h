#pragma once

#include <string>

#include "framework/singleton.h"
#include "shell/ads/reward_video_callback.h"

namespace pellmire {

class TopOnInter;
class TopOnRewardVideo;

// The TopOn route: starts the ad-mediation network and holds its two
// placements. The only network of the game that shows ads and grants rewards.
class TopOnSDK : public Singleton<TopOnSDK> {
 public:
  // What the network is told at start besides the build's ids.
  static constexpr const char* kTestSubChannel = "pellmire_test";
  static constexpr const char* kTestCustomKey = "pellmire_test_key";
  static constexpr const char* kTestCustomValue = "pellmire_test_value";

  std::string appId;
  std::string appKey;
  std::string interId;
  std::string rewardVideoId;
  std::string scenarioId = "Default";
  TopOnInter* inter = nullptr;
  TopOnRewardVideo* rewardVideo = nullptr;

  // The ids, the channel, the test values, debug logging, the location
  // question (an EU player whose consent is undetermined gets the network's
  // consent dialog), the network's start, then the placements.
  void InitTopOn();
  void InitId();
  void InitInter();
  void InitRewardVideo();
  void LoadRewardVideo();
  // False when no video was ready: the request waits for the load it started.
  bool ShowRewardVideo(RewardVideoCallBack callBack);
  void LoadInter();
  void ShowInter();

 protected:
  void Awake() override { SetInstance(this); }
};

}  // namespace pellmire
