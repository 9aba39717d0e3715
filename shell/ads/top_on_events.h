#pragma once

#include <string_view>

namespace pellmire {

// Every event the ad-mediation SDK sends for a rewarded-video placement.
enum class RewardVideoEvent {
  Loaded,
  LoadFailed,
  Reward,
  Closed,
  PlayStart,
  PlayEnd,
  Click,
  PlayFailed,
  AgainPlayStart,
  AgainPlayFailed,
  AgainPlayEnd,
  AgainClick,
  AgainReward,
  SourceAttempt,
  SourceFilled,
  SourceLoadFailed,
  BiddingAttempt,
  BiddingFilled,
  BiddingFailed,
};

// Every event the SDK sends for an interstitial placement.
enum class InterEvent {
  Loaded,
  Click,
  Close,
  Show,
  LoadFailed,
  ShowFailed,
  VideoStart,
  VideoEnd,
  VideoFailed,
  SourceAttempt,
  SourceFilled,
  SourceLoadFailed,
  BiddingAttempt,
  BiddingFilled,
  BiddingFailed,
};

std::string_view EventName(RewardVideoEvent event);
std::string_view EventName(InterEvent event);

}  // namespace pellmire
