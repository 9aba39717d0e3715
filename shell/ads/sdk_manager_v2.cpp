/*
 * Starts the SDK wrappers a build switches on and routes ad requests to a single network. The
 * start flags are independent, so several wrappers can start, but loads and shows go to the first
 * enabled of AdMob, TopOn and the Tap ad network. A rewarded request is answered either by the
 * thank-you letter or by that network, with the caller's callback wrapped so that grants are
 * counted.
 */
#include "shell/ads/sdk_manager_v2.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "engine/core/node.h"
#include "framework/call_hook.h"
#include "shell/ads/ad_settings.h"
#include "shell/ads/placeholder_ad_networks.h"
#include "shell/ads/top_on_sdk.h"

namespace pellmire {

namespace {

// Makes a wrapper's object active so that it wakes before its start runs.
template <class Wrapper>
Wrapper* WakeWrapper(Wrapper* wrapper) {
  if (wrapper != nullptr) wrapper->GetNode().SetActive(true);
  return wrapper;
}

}  // namespace

void SDKManagerV2::InitSdk() {
  if (sdkStarted_) {
    spdlog::debug("the SDKs are already started this launch");
    return;
  }
  // Set before any wrapper starts, so a call made during the start returns early too.
  sdkStarted_ = true;
  if (TopOn) {
    if (TopOnSDK* topOn = WakeWrapper(topOnSDK)) topOn->InitTopOn();
  }
  if (HYKB) CallHook(hooks.initHykb);
  if (Game4399) {
    if (Game4399SDK* store = WakeWrapper(game4399SDK)) store->InitSDK();
  }
  if (TapTap) CallHook(hooks.initTap);
  if (Admob) {
    if (AdmobSDK* admob = WakeWrapper(admobSDK)) admob->InitAdmob(AdmobTest);
  }
  if (tapAdn) {
    if (TapAdn* tap = WakeWrapper(tapAdnSDK)) tap->Init();
  }
  if (tapFcm) {
    CallHook(hooks.initTapFcm, SdkData().tapClientId, false);
    CallHook(hooks.callTapFcm, false);
  }
}

void SDKManagerV2::LoadRewardVideo() {
  // The flag alone picks the network. If its wrapper is null the request ends there and does not
  // fall through to the next one.
  if (Admob) {
    if (admobSDK != nullptr && !admobSDK->IsRewardVideoReady()) admobSDK->LoadRewardVideo();
  } else if (TopOn) {
    if (topOnSDK != nullptr) topOnSDK->LoadRewardVideo();
  } else if (tapAdn) {
    if (tapAdnSDK != nullptr) tapAdnSDK->LoadRewardVideo();
  }
}

void SDKManagerV2::ShowRewardVideo(RewardVideoCallBack callback, bool notUseThanks) {
  ++rewardRequests;
  // With thankShowAdCount at 2, the letter needs a curShowAdCount of at least 2. A caller passing
  // notUseThanks skips the letter and leaves the count untouched.
  if (!notUseThanks && useThanks && curShowAdCount >= thankShowAdCount) {
    // Reset when the letter is shown, not when it grants, so an unanswered letter also starts the
    // count again.
    curShowAdCount = 0;
    ++lettersShown;
    CallHook(hooks.showThanks, [this, callback = std::move(callback)] {
      ++rewardsGranted;
      callback();
    });
    return;
  }
  // Unlike the letter's callback, this one also calls AddRewardVideoCount, after the reward has
  // been paid. It captures this, so the manager must outlive a pending show.
  RewardVideoCallBack granted = [this, callback = std::move(callback)] {
    ++rewardsGranted;
    callback();
    AddRewardVideoCount();
  };
  if (Admob) {
    if (admobSDK != nullptr) admobSDK->ShowRewardVideo(std::move(granted));
  } else if (TopOn) {
    // A press before the video has loaded plays it once loaded; the player
    // hears that it is coming instead of seeing nothing happen.
    if (topOnSDK != nullptr && !topOnSDK->ShowRewardVideo(std::move(granted))) {
      CallHook(hooks.videoLoading);
    }
  } else if (tapAdn) {
    if (tapAdnSDK != nullptr) tapAdnSDK->ShowRewardVideo(std::move(granted));
  }
}

void SDKManagerV2::LoadInterAd() {
  if (Admob) {
    if (admobSDK != nullptr) admobSDK->LoadInterAd();
  } else if (TopOn) {
    if (topOnSDK != nullptr) topOnSDK->LoadInter();
  } else if (tapAdn) {
    if (tapAdnSDK != nullptr) tapAdnSDK->LoadInterstitialAd();
  }
}

void SDKManagerV2::ShowInterAd() {
  if (Admob) {
    if (admobSDK != nullptr) admobSDK->ShowInterAd();
  } else if (TopOn) {
    if (topOnSDK != nullptr) topOnSDK->ShowInter();
  }
}

const SDKDataV2& SDKManagerV2::SdkData() {
  // Filled on first use and then kept: ids already set here win, and later changes to AdSettings
  // are not picked up.
  if (!sdkData) sdkData = AdSettings::Of(Ctx()).sdkData;
  return *sdkData;
}

void SDKManagerV2::SetParent(engine::Node& child) {
  child.SetParent(&GetNode());
}

}  // namespace pellmire
