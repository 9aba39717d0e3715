#include "shell/startup/startup_scene.h"

#include "engine/core/application_quit.h"
#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_fit_match.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_image.h"
#include "engine/widgets/widget_builders.h"
#include "game/field/reference_screen.h"
#include "shell/ads/ad_service.h"
#include "shell/ads/ad_settings.h"
#include "shell/privacy/sdk_manager.h"
#include "shell/startup/drawn_splash.h"
#include "shell/startup/hykb_manager.h"
#include "shell/startup/logo_panel.h"
#include "shell/startup/main.h"
#include "shell/startup/shell_settings.h"
#include "shell/startup/splash_video.h"
#include "shell/store/store_assembly.h"
#include "ui/localization.h"
#include "ui/privacy_ui.h"
#include "ui/ui_manager.h"

namespace pellmire {

namespace {

constexpr int kStartupCanvasOrder = 100;
// The launcher's overlay covers the game scene's interface too.
constexpr int kLauncherCanvasOrder = 200;
constexpr engine::Color kLogoBackground{0.08f, 0.09f, 0.13f, 1};

engine::Canvas& StartupCanvas(engine::Scene& scene, const char* name, int order) {
  engine::Canvas& canvas =
      engine::MakeCanvas(scene, name, order, {kReferenceShortSide, kReferenceLongSide});
  // Its dialogs are drawn in units of a portrait reference: on a landscape
  // screen the reference turns too, as the game's interface canvas does, or
  // a portrait-sized card would stand taller than the screen.
  canvas.GetNode().AddComponent<engine::CanvasAspectMatch>().referenceFollowsOrientation = true;
  return canvas;
}

// The studio's logo screen: the drawn logo over the game's name.
void BuildLogoScreen(engine::Node& parent, const std::string& title) {
  engine::RectTransform& rect = engine::MakeStretched(parent, "LogoPanel");
  rect.GetNode().AddComponent<engine::UIImage>().color = kLogoBackground;
  engine::MakeRect(rect.GetNode(), "Logo", {760, 420})
      .GetNode()
      .AddComponent<SplashLogo>()
      .ballColor = {0.92f, 0.94f, 1, 1};
  engine::MakeText(rect.GetNode(), "Title", title, 96, {1, 1, 1, 1}, {900, 160})
      .GetRect()
      .SetAnchoredPosition({0, -330});
}

void BuildLead(engine::Scene& scene, engine::Node& canvasRoot, const ShellSettings& settings,
               const std::string& title) {
  switch (settings.lead) {
    case StartupLead::Logo: {
      BuildLogoScreen(canvasRoot, title);
      LogoPanel& logo = scene.CreateNode("LogoPanelController").AddComponent<LogoPanel>();
      logo.logoDurTime = settings.logoDurTime;
      logo.NextScene = settings.mainScene;
      return;
    }
    case StartupLead::Splash: {
      DrawnSplashPlayer& player = BuildDrawnSplash(canvasRoot, title);
      player.seconds = settings.splashSeconds;
      SplashVideo& splash = scene.CreateNode("SplashVideoController").AddComponent<SplashVideo>();
      splash.videoUrl = "splash";
      splash.mainScene = settings.mainScene;
      splash.videoSeconds = settings.splashSeconds;
      splash.player = &player;
      return;
    }
    case StartupLead::Launcher: {
      engine::Canvas& overlay = StartupCanvas(scene, "HYKBLauncherCanvas", kLauncherCanvasOrder);
      engine::Context::Current().DontDestroyOnLoad(overlay.GetNode());
      engine::RectTransform& root = engine::MakeStretched(overlay.GetNode(), "UIRoot");
      engine::UIImage& background = root.GetNode().AddComponent<engine::UIImage>();
      background.color = kLogoBackground;
      BuildLogoScreen(root.GetNode(), title);
      DrawnSplashPlayer& player = BuildDrawnSplash(canvasRoot, title);
      HYKBManager& launcher = scene.CreateNode("HYKBManager").AddComponent<HYKBManager>();
      launcher.isDebug = settings.isDebug;
      launcher.mainScene = settings.mainScene;
      launcher.videoSeconds = settings.splashSeconds;
      launcher.videoPlayer = player.screen;
      launcher.bgImage = &root.GetNode();
      launcher.uiRoot = &root.GetNode();
      return;
    }
  }
}

}  // namespace

void AssembleStartupScene(engine::Scene& scene) {
  engine::Context& ctx = engine::Context::Current();
  const ShellSettings& settings = ShellSettings::Of(ctx);
  scene.CreateNode("Localization").AddComponent<Localization>();
  engine::Canvas& canvas = StartupCanvas(scene, "StartupCanvas", kStartupCanvasOrder);

  // The dialog is made before Main, so its buttons and links are wired
  // before the gate may show it.
  PrivacyUI& privacy = BuildPrivacyUI(canvas.GetNode());

  engine::Node& mainNode = scene.CreateNode("Main");
  Main& main = mainNode.AddComponent<Main>();
  SDKManager& gate = mainNode.AddComponent<SDKManager>();
  // The ad network is told the channel Main detected.
  AdSettings::Of(ctx).channelName = std::string(ChannelName(main.channelType));
  BuildStoreSdks(ctx, BuildAdService(ctx));
  // A share copied on the desktop says so in a tip of whichever scene runs.
  main.showTip = [](const std::string& key) {
    if (UIManager::HasInstance() && Localization::HasInstance()) {
      UIManager::Instance().ShowFlyTip(Localization::Instance().GetString(key), 2);
    }
  };
  privacy.hooks.openPrivacy = [&main] { main.OpenPrivacy(); };
  privacy.hooks.openUserAgreement = [&main] { main.OpenUserAgreement(); };
  privacy.hooks.gameName = [&main] { return main.CurGameName(); };
  gate.hooks.showPrivacyUI = [&privacy](const std::string& ok, const std::string& cancel,
                                        std::function<void()> okCallBack,
                                        std::function<void()> cancelCallBack) {
    privacy.ShowPrivacyUI(ok, cancel, std::move(okCallBack), std::move(cancelCallBack));
    return true;
  };
  // A refusal on a phone quits the way every quit of the game does (saved,
  // reported), unless the build gives its own.
  gate.hooks.quitApplication = settings.quitApplication ? settings.quitApplication : [&ctx] {
    ctx.GetService<engine::ApplicationQuit>().Request();
  };

  // The name of the game as the logo shows it, before the list is built.
  const std::string title = settings.gameType == EGameType::Pellmire ? "Pellmire" : "";
  BuildLead(scene, canvas.GetNode(), settings, title);
  // The dialog stands over the logo and the splash.
  privacy.SetAsLast();
}

}  // namespace pellmire
