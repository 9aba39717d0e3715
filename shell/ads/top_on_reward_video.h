#pragma once

#include <string>

#include "engine/core/component.h"
#include "shell/ads/reward_video_callback.h"
#include "shell/ads/top_on_events.h"

namespace pellmire {

// The rewarded-video placement of the TopOn route. It listens to every
// rewarded-video event of the network while it lives; only the reward event
// acts, running the pending reward.
class TopOnRewardVideo : public engine::Component {
 public:
  // Built in; the start overwrites it with the build's placement.
  std::string placementId = "b0123456789abc";
  std::string scenarioId = "Default";

  void Init(std::string placement, std::string scenario);
  // Asks for an ad unless one is ready.
  void LoadRewardVideo();
  bool IsReady();
  // Ready: keeps the reward pending and shows the ad; true. Not ready while
  // no video plays: the request waits for the load it starts and is shown
  // when that load ends (a later request waiting replaces it); false. Not
  // ready while a video plays: the request is dropped and a load started;
  // true (nothing to wait for). A reward still pending is kept either way.
  bool ShowRewardVideo(RewardVideoCallBack callBack);
  bool HasPendingReward() const { return static_cast<bool>(rewardCallBack); }
  bool HasWaitingRequest() const { return static_cast<bool>(waitingCallBack); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnEvent(RewardVideoEvent event, const std::string& placement);

  // At most one reward waits for the network's reward event; it is cleared
  // before it runs, so a second reward event of the same show, or one
  // arriving late, grants nothing.
  RewardVideoCallBack rewardCallBack;
  // A request that found no video ready: the player pressed Watch before the
  // load ended, and is shown the video once it has loaded rather than nothing.
  RewardVideoCallBack waitingCallBack;

  // Between a show and its close (or failure): a waiting request is not
  // shown over it.
  bool playing_ = false;

  void ShowWaitingRequest(bool loadEnded);
};

}  // namespace pellmire
