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

bool TopOnRewardVideo::ShowRewardVideo(RewardVideoCallBack callBack) {
  if (!IsReady()) {
    // A video already playing keeps the reward it was shown for, and its
    // reward event still pays it. A second press while it plays is dropped
    // (it would pay the same offer twice); a press before any video has
    // loaded waits for the load.
    if (!playing_) waitingCallBack = std::move(callBack);
    LoadRewardVideo();
    return playing_;
  }
  rewardCallBack = std::move(callBack);
  playing_ = true;
  TopOnStandIn::Instance().ShowRewardVideo(placementId);
  return true;
}

void TopOnRewardVideo::ShowWaitingRequest(bool loadEnded) {
  // A video still playing: the waiting one follows when it closes, never on
  // top of it.
  if (!waitingCallBack || playing_) return;
  if (!IsReady()) {
    // Closed while the load still runs: its end shows the request. A load that
    // ended without a video the network would play drops it: once only, so a
    // network without fill is not asked again and again.
    if (loadEnded) {
      spdlog::debug("rewarded video ***: loaded but not ready; the request is dropped");
      waitingCallBack = nullptr;
    }
    return;
  }
  rewardCallBack = std::exchange(waitingCallBack, nullptr);
  playing_ = true;
  TopOnStandIn::Instance().ShowRewardVideo(placementId);
}

void TopOnRewardVideo::OnEvent(RewardVideoEvent event, const std::string& placement) {
  // The placement is a build setting, masked as every id in the log is.
  spdlog::debug("rewarded video ***: {}", EventName(event));
  switch (event) {
    case RewardVideoEvent::Reward:
      if (rewardCallBack) {
        const RewardVideoCallBack reward = std::exchange(rewardCallBack, nullptr);
        reward();
      }
      return;
    case RewardVideoEvent::LoadFailed:
      if (placement != placementId || !waitingCallBack) return;
      spdlog::debug("rewarded video ***: the load failed; the waiting request is dropped");
      waitingCallBack = nullptr;
      return;
    case RewardVideoEvent::Closed:
    case RewardVideoEvent::PlayFailed:
      if (placement != placementId) return;
      playing_ = false;
      ShowWaitingRequest(false);
      return;
    case RewardVideoEvent::Loaded:
      if (placement == placementId) ShowWaitingRequest(true);
      return;
    default:
      return;
  }
}

}  // namespace pellmire
