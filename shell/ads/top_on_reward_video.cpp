#include "shell/ads/top_on_reward_video.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "shell/ads/top_on_stand_in.h"

namespace pellmire {

void TopOnRewardVideo::Init(std::string placement, std::string scenario) {
  placementId = std::move(placement);
  scenarioId = std::move(scenario);
}

void TopOnRewardVideo::Awake() {
  TopOnStandIn::Instance().AddRewardVideoListener(
      this,
      [this](RewardVideoEvent event, const std::string& placement) { OnEvent(event, placement); });
}

void TopOnRewardVideo::OnDestroy() {
  if (TopOnStandIn::HasInstance()) TopOnStandIn::Instance().RemoveListeners(this);
}

void TopOnRewardVideo::LoadRewardVideo() {
  if (IsReady()) return;
  TopOnStandIn::Instance().LoadRewardVideo(placementId, {});
}

bool TopOnRewardVideo::IsReady() {
  return TopOnStandIn::Instance().HasRewardVideoReady(placementId);
}

void TopOnRewardVideo::ShowRewardVideo(RewardVideoCallBack callBack) {
  if (!IsReady()) {
    // Only this request is dropped: a video already playing keeps the
    // reward it was shown for, and its reward event still pays it.
    LoadRewardVideo();
    return;
  }
  rewardCallBack = std::move(callBack);
  TopOnStandIn::Instance().ShowRewardVideo(placementId);
}

void TopOnRewardVideo::OnEvent(RewardVideoEvent event, const std::string& /*placement*/) {
  // The placement is a build setting, masked as every id in the log is.
  spdlog::debug("rewarded video ***: {}", EventName(event));
  if (event != RewardVideoEvent::Reward || !rewardCallBack) return;
  const RewardVideoCallBack reward = std::exchange(rewardCallBack, nullptr);
  reward();
}

}  // namespace pellmire
