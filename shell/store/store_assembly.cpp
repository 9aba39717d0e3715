/*
 * Creates the store objects of a scene and connects them by callbacks, so they need not know each
 * other. Settings are copied into the update check and HykbSDK first; the work starts later, when
 * the trigger's Start runs or the ad service calls its hooks. Those callbacks hold references to
 * the components, the interface and the context, which must therefore outlive them.
 */
#include "shell/store/store_assembly.h"

#include <spdlog/spdlog.h>

#include "engine/core/application_quit.h"
#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/net/http_client.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/ui_image.h"
#include "engine/widgets/widget_builders.h"
#include "shell/ads/ad_settings.h"
#include "shell/ads/sdk_manager_v2.h"
#include "shell/store/hykb_manager_trigger.h"
#include "shell/store/hykb_sdk.h"
#include "shell/store/hykb_update_check.h"
#include "shell/store/kb_update_panel.h"
#include "shell/store/store_settings.h"
#include "shell/store/tap_fcm.h"
#include "shell/store/tap_sdk.h"
#include "ui/message_box_ui.h"
#include "ui/ui_manager.h"

namespace pellmire {

namespace {

// The comparison is exact, so the default channel "None" counts as a store channel and runs the
// update check.
bool IsStoreChannel(const std::string& channel) {
  return channel != "GooglePlay" && channel != "AppleStore";
}

// Shared by the HYKB and TapTap services, so both refusals use the same message box and the same
// quit request.
RefusalHooks RefusalThrough(UIManager& ui, engine::Context& ctx) {
  RefusalHooks hooks;
  hooks.showOneBtnBox = [&ui](std::string_view content, std::string_view button,
                              std::function<void()> onOk) {
    ui.ShowOneBtnBox(content, button, std::move(onOk));
  };
  hooks.quit = [&ctx] { ctx.GetService<engine::ApplicationQuit>().Request(); };
  return hooks;
}

// The launcher's overlay: a cover over the whole screen, and the prompt on it.
// It sits on the interface's canvas, over every panel but the message box,
// so that a refusal arriving while it is up can still be read.
HykbUpdateCheck& BuildUpdateCheck(engine::Scene& scene, UIManager& ui,
                                  const StoreSettings& settings, const SDKDataV2& ids) {
  engine::RectTransform& overlay = engine::MakeStretched(*ui.rootCanvas, "HYKBLauncher");
  auto& cover = overlay.GetNode().AddComponent<engine::UIImage>();
  cover.color = {0.06f, 0.07f, 0.11f, 1};
  KBUpdatePanel& prompt = BuildKBUpdatePanel(overlay.GetNode());
  // The overlay was just added to the same canvas, so the message box has to be moved behind it in
  // order, which draws it on top.
  if (ui.messageBoxUI != nullptr) ui.messageBoxUI->SetAsLast();

  // The check lives on its own node, not under the overlay, so hiding the overlay does not
  // deactivate the component.
  HykbUpdateCheck& check = scene.CreateNode("HYKBManager").AddComponent<HykbUpdateCheck>();
  check.uiRoot = &overlay.GetNode();
  check.kbUpdatePanel = &prompt;
  check.checkUpdateUrl = settings.checkUpdateUrl;
  check.signSecret = settings.hykbSignSecret;
  check.signDecoration = settings.hykbSignDecoration;
  check.curVersion = settings.curVersion;
  check.hykbGameId = ids.hykbGameId;
  // A pointer to the service itself, not a copy, so pages are recorded in the shared list and an
  // openPage set later is still used.
  StoreSettings* opened = &StoreSettings::Of(engine::Context::Current());
  check.hooks.openOnHYKB = [opened](const std::string& gameId) {
    // On the desktop the store app is its web page.
    opened->openedPages.push_back("https://www.3839.com/a/" + gameId + ".htm");
    // The address is listed first, so it is recorded even when no opener is set.
    if (opened->openPage) opened->openPage(opened->openedPages.back());
  };
  return check;
}

}  // namespace

void BuildStoreServices(engine::Scene& scene, UIManager& ui, SDKManagerV2& ads) {
  engine::Context& ctx = engine::Context::Current();
  const StoreSettings& settings = StoreSettings::Of(ctx);
  const SDKDataV2& ids = AdSettings::Of(ctx).sdkData;
  // The client gets its authority file and timeouts before the trigger can send the first request.
  ctx.GetService<engine::HttpClient>().Configure(settings.http);

  HykbUpdateCheck& check = BuildUpdateCheck(scene, ui, settings, ids);
  auto& trigger = scene.CreateNode("HYKBManagerTrigger").AddComponent<HYKBManagerTrigger>();
  // Copied into the trigger's callback, so a later change of the setting does not affect the
  // decision.
  const std::string channel = settings.channelName;
  trigger.isStoreChannel = [channel] { return IsStoreChannel(channel); };
  trigger.initUpdateCheck = [&check] { check.Init(); };
  if (!IsStoreChannel(channel)) {
    // These builds have no launcher: nothing would ever lift its overlay.
    check.uiRoot->SetActive(false);
  }

  HykbSDK& hykb = scene.CreateNode("HykbSDK").AddComponent<HykbSDK>();
  hykb.hykbGameId = ids.hykbGameId;
  hykb.appOri = ids.appOri;
  hykb.standInResult = settings.hykbResult;
  hykb.hooks = RefusalThrough(ui, ctx);
  // Nothing starts here: the ad service calls this hook, by which time the ids, result and refusal
  // hooks are in place.
  ads.hooks.initHykb = [&hykb] { hykb.InitSDK(); };

  engine::Node& tapNode = scene.CreateNode("TapSDK");
  TapSDK& tap = tapNode.AddComponent<TapSDK>();
  engine::Node& fcmNode = scene.CreateNode("TapFcm");
  TapFcm& fcm = fcmNode.AddComponent<TapFcm>();
  fcm.hooks = RefusalThrough(ui, ctx);
  // The node stays inactive until InitTap activates it, so a build that never starts TapTap leaves
  // it off.
  fcmNode.SetActive(false);
  tap.tapFcm = &fcm;
  // The ids are captured by reference and read when the hook runs, so they reflect the ad settings
  // at that moment.
  ads.hooks.initTap = [&tap, &ids] { tap.InitTap(ids); };
  ads.hooks.initTapFcm = [&fcm](const std::string& clientId, bool login) {
    fcm.InitFCM(clientId, login);
  };
  ads.hooks.callTapFcm = [&fcm](bool tapUser) { fcm.CallFcm({}, tapUser); };
}

}  // namespace pellmire
