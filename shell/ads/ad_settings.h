#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/frame_system.h"
#include "shell/ads/ad_outcome.h"
#include "shell/ads/sdk_build_settings.h"
#include "shell/ads/sdk_data_v2.h"

namespace pellmire {

// What the program tells the ad service before the game scene is made: the
// build settings and ids from the build file, what the stand-in network
// plays, and the facts of this launch. Set by the app, by the fixture in tests.
class AdSettings : public engine::Service {
 public:
  explicit AdSettings(engine::Context& /*ctx*/) {}

  static AdSettings& Of(engine::Context& ctx) { return ctx.GetService<AdSettings>(); }

  SdkBuildSettings build;
  SDKDataV2 sdkData;
  // --ad-script: the stand-in's answers in order; none: every request is
  // granted after a second.
  std::optional<std::vector<AdOutcome>> script;
  // The name of the distribution channel handed to the ad network.
  std::string channelName = "None";
  // The ad network's own debug logging follows the game's.
  bool debugLog = false;
  // In a window the stand-in plays the sponsor screen for every show no
  // script answers.
  bool sponsorScreen = false;
};

}  // namespace pellmire
