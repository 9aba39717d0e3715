#include "shell/ads/ad_service.h"

#include <utility>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "shell/ads/ad_settings.h"
#include "shell/ads/placeholder_ad_networks.h"
#include "shell/ads/sdk_manager_v2.h"
#include "shell/ads/sponsor_screen.h"
#include "shell/ads/top_on_inter.h"
#include "shell/ads/top_on_reward_video.h"
#include "shell/ads/top_on_sdk.h"
#include "shell/ads/top_on_stand_in.h"

namespace pellmire {

namespace {

// The node is switched off before the component is added, so the wrapper never sits on an active
// node during the build.
template <class Wrapper>
Wrapper& InactiveChild(engine::Node& parent, const char* name) {
  engine::Node& node = parent.CreateChild(name);
  node.SetActive(false);
  return node.AddComponent<Wrapper>();
}

}  // namespace

SDKManagerV2& BuildAdService(engine::Context& ctx) {
  // A later call returns here, so settings changed after the first build are not applied.
  if (SDKManagerV2::HasInstance()) return SDKManagerV2::Instance();
  const AdSettings& settings = AdSettings::Of(ctx);
  engine::Node& node = ctx.CurrentScene().CreateNode("SDKManagerV2");
  ctx.DontDestroyOnLoad(node);

  // The network stands outside the game's wrappers and is always there.
  TopOnStandIn& network = node.CreateChild("TopOnStandIn").AddComponent<TopOnStandIn>();
  TopOnStandIn::SetInstance(&network);
  if (settings.script) network.SetScript(*settings.script);

  SDKManagerV2& service = node.AddComponent<SDKManagerV2>();
  SDKManagerV2::SetInstance(&service);
  // Assigns only the SdkBuildSettings base part; the service's other members keep their values.
  static_cast<SdkBuildSettings&>(service) = settings.build;

  TopOnSDK& topOn = InactiveChild<TopOnSDK>(node, "TopOnSDK");
  // Created under the inactive TopOnSDK node, so both placements are inactive with it.
  topOn.inter = &topOn.GetNode().CreateChild("TopOnInter").AddComponent<TopOnInter>();
  topOn.rewardVideo =
      &topOn.GetNode().CreateChild("TopOnRewardVideo").AddComponent<TopOnRewardVideo>();
  service.topOnSDK = &topOn;
  service.admobSDK = &InactiveChild<AdmobSDK>(node, "AdmobSDK");
  service.tapAdnSDK = &InactiveChild<TapAdn>(node, "TapAdn");
  service.game4399SDK = &InactiveChild<Game4399SDK>(node, "Game4399SDK");
  return service;
}

// Needs BuildAdService to have run, since that registers the network used here.
void PlaySponsorScreenInWindow(engine::Node& canvasRoot) {
  SponsorScreen& screen = BuildSponsorScreen(canvasRoot);
  // The callback holds the screen by reference, so it must not be called once the screen is gone.
  TopOnStandIn::Instance().sponsorPlayer = [&screen](std::function<void(bool)> done) {
    screen.Play(std::move(done));
  };
}

}  // namespace pellmire
