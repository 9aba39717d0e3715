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
  // Ready: keeps the reward pending and shows the ad. Not ready: drops the
  // request (and any reward still pending) and starts a load instead.
  void ShowRewardVideo(RewardVideoCallBack callBack);
  bool HasPendingReward() const { return static_cast<bool>(rewardCallBack); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnEvent(RewardVideoEvent event, const std::string& placement);

  // At most one reward waits for the network's reward event; it is cleared
  // before it runs, so a second reward event of the same show, or one
  // arriving late, grants nothing.
  RewardVideoCallBack rewardCallBack;
};

}  // namespace pellmire
