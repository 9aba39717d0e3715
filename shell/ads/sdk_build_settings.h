#pragma once

namespace pellmire {

// Which networks and store SDKs a build uses; chosen per distribution build,
// never from the channel detected at run time. All off by default; the
// desktop and headless builds switch on TopOn and useThanks in
// assets/config/build.json.
struct SdkBuildSettings {
  // The thank-you letter may stand in for a rewarded video.
  bool useThanks = false;
  // Rewarded ads granted after which the next letter-eligible request gets the letter.
  int thankShowAdCount = 2;
  // Which wrappers InitSdk starts; Admob, TopOn and tapAdn also choose the
  // rewarded-video network, first enabled in that order.
  bool TopOn = false;
  bool HYKB = false;
  bool Game4399 = false;
  bool TapTap = false;
  bool Admob = false;
  bool tapAdn = false;
  bool tapFcm = false;
  // Passed to the AdMob wrapper's start.
  bool AdmobTest = false;
  // Read by nobody; kept so that a build's settings load as they are written.
  bool Umeng = false;
  bool noSDK = false;
};

}  // namespace pellmire
