#include "shell/store/store_assembly.h"

#include <spdlog/spdlog.h>

#include "engine/core/application_quit.h"
#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/device/outside_actions.h"
#include "engine/net/http_client.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/ui_image.h"
#include "engine/widgets/widget_builders.h"
#include "shell/ads/ad_settings.h"
#include "shell/ads/sdk_manager_v2.h"
#include "shell/startup/main.h"
#include "shell/startup/shell_settings.h"
#include "shell/store/hykb_manager_trigger.h"
#include "shell/store/hykb_sdk.h"
#include "shell/store/hykb_update_check.h"
#include "shell/store/kb_update_panel.h"
#include "shell/store/store_settings.h"
#include "shell/store/tap_fcm.h"
#include "shell/store/tap_sdk.h"
#include "shell/store/update_check.h"
#include "ui/message_box_ui.h"
#include "ui/ui_manager.h"

namespace pellmire {

namespace {

// Main's values once the start-up scene made it; the build's before that (a
// game scene made alone, as in tests).
EChannelType ChannelOf(engine::Context& ctx) {
  return Main::HasInstance() ? Main::Instance().channelType : ShellSettings::Of(ctx).channel;
}
int CurVersionOf(engine::Context& ctx) {
  return Main::HasInstance() ? Main::Instance().curVersion : ShellSettings::Of(ctx).curVersion;
}

// The refusal goes to the message box of whichever game interface is up;
// before there is one, it waits for it.
RefusalHooks RefusalThrough(engine::Context& ctx) {
  RefusalHooks hooks;
  hooks.showOneBtnBox = [](std::string_view content, std::string_view button,
                           std::function<void()> onOk) {
    if (!UIManager::HasInstance() || UIManager::Instance().messageBoxUI == nullptr) return false;
    UIManager::Instance().ShowOneBtnBox(content, button, std::move(onOk));
    // The launcher scene's cover is drawn over the message box: it gives way
    // to the update check's overlay, which stays under the box while the
    // check is out, so the refused player reads the box and can press it.
    HykbUpdateCheck::LiftLauncherCover();
    return true;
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
  if (ui.messageBoxUI != nullptr) ui.messageBoxUI->SetAsLast();

  HykbUpdateCheck& check = scene.CreateNode("HYKBManager").AddComponent<HykbUpdateCheck>();
  check.uiRoot = &overlay.GetNode();
  check.kbUpdatePanel = &prompt;
  check.checkUpdateUrl = settings.checkUpdateUrl;
  check.signSecret = settings.hykbSignSecret;
  check.signDecoration = settings.hykbSignDecoration;
  check.curVersion = CurVersionOf(engine::Context::Current());
  check.hykbGameId = ids.hykbGameId;
  engine::Context* ctx = &engine::Context::Current();
  check.hooks.openOnHYKB = [ctx](const std::string& gameId) {
    // On the desktop the store app is its web page, opened like every link.
    engine::OutsideActions::Of(*ctx).OpenUrl("hykb", "https://www.3839.com/a/" + gameId + ".htm");
  };
  return check;
}

}  // namespace

void BuildStoreServices(engine::Scene& scene, UIManager& ui, SDKManagerV2& ads) {
  engine::Context& ctx = engine::Context::Current();
  const StoreSettings& settings = StoreSettings::Of(ctx);
  const SDKDataV2& ids = AdSettings::Of(ctx).sdkData;
  ctx.GetService<engine::HttpClient>().Configure(settings.http);

  HykbUpdateCheck& check = BuildUpdateCheck(scene, ui, settings, ids);
  auto& trigger = scene.CreateNode("HYKBManagerTrigger").AddComponent<HYKBManagerTrigger>();
  const EChannelType channel = ChannelOf(ctx);
  trigger.isStoreChannel = [channel] { return RunsUpdateCheck(channel); };
  trigger.initUpdateCheck = [&check] { check.Init(); };
  if (!RunsUpdateCheck(channel)) {
    // No update check runs on these channels, and nothing else would ever
    // lift the overlay, nor the launcher scene's cover of a build whose
    // phone names such a channel (the build file may not pair them).
    check.uiRoot->SetActive(false);
    HykbUpdateCheck::LiftLauncherCover();
  }

  BuildStoreSdks(ctx, ads);
  HykbSDK::Instance().ShowPendingRefusal();
}

void BuildStoreSdks(engine::Context& ctx, SDKManagerV2& ads) {
  if (HykbSDK::HasInstance()) return;
  const StoreSettings& settings = StoreSettings::Of(ctx);
  const SDKDataV2& ids = AdSettings::Of(ctx).sdkData;
  // Beside the ad service, they live as long as it: a refusal may come at any time.
  engine::Node& node = ctx.CurrentScene().CreateNode("StoreSDKs");
  ctx.DontDestroyOnLoad(node);
  HykbSDK& hykb = node.CreateChild("HykbSDK").AddComponent<HykbSDK>();
  HykbSDK::SetInstance(&hykb);
  hykb.hykbGameId = ids.hykbGameId;
  hykb.appOri = ids.appOri;
  hykb.standInResult = settings.hykbResult;
  hykb.hooks = RefusalThrough(ctx);
  ads.hooks.initHykb = [&hykb] { hykb.InitSDK(); };

  TapSDK& tap = node.CreateChild("TapSDK").AddComponent<TapSDK>();
  TapSDK::SetInstance(&tap);
  engine::Node& fcmNode = node.CreateChild("TapFcm");
  TapFcm& fcm = fcmNode.AddComponent<TapFcm>();
  fcm.hooks = RefusalThrough(ctx);
  fcmNode.SetActive(false);
  tap.tapFcm = &fcm;
  ads.hooks.initTap = [&tap, &ids] { tap.InitTap(ids); };
  ads.hooks.initTapFcm = [&fcm](const std::string& clientId, bool login) {
    fcm.InitFCM(clientId, login);
  };
  ads.hooks.callTapFcm = [&fcm](bool tapUser) { fcm.CallFcm({}, tapUser); };
}

}  // namespace pellmire
