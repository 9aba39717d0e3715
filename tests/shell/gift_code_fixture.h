#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/node_path.h"
#include "app/scene_assembly.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/graphics/pointer_input.h"
#include "engine/net/http_client.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_system.h"
#include "game/state/data_manager.h"
#include "shell/ads/ad_settings.h"
#include "shell/giftcode/gift_code_config.h"
#include "shell/giftcode/gift_code_manager.h"
#include "shell/giftcode/gift_code_ui.h"
#include "shell/startup/main.h"
#include "shell/startup/shell_keys.h"
#include "shell/startup/shell_settings.h"
#include "shell/store/store_settings.h"
#include "tests/support/http_wait.h"
#include "tests/support/test_context.h"
#include "tests/support/test_https_server.h"
#include "tests/support/writable_state.h"
#include "ui/loading_panel.h"
#include "ui/localization.h"
#include "ui/localization_config.h"
#include "ui/message_tip_ui.h"
#include "ui/ui_manager.h"

namespace pellmire::testing_shell {

// The game in English on a phone-sized screen, with the shell's Main from the
// start-up scene, a TapTap gift service on the local stand-in and short time
// limits. Codes are redeemed as a player does: the settings button, the
// settings panel's gift button, a press on the field, typed text, OK.
class GiftCodeTest : public ::testing::Test {
 public:
  static constexpr const char* kUtid = "1735000000123456";

 protected:
  // 2100-01-01 00:00 UTC: a time past the 32-bit range.
  static constexpr std::int64_t kTimestamp = 4102444800;
  static constexpr const char* kClientId = "tapId&=+ 中";
  static constexpr const char* kNonce = "N0NC3";
  static constexpr const char* kGiftButton = "SettingCanvas/Root/Card/Control[11]";
  static constexpr const char* kSettingsButton = "MainPanelCanvas/Root/SystemButton[5]";

  // A build for `channel`; with `hykbResult` it starts the HYKB
  // anti-addiction stand-in, which answers with it.
  explicit GiftCodeTest(EChannelType channel = EChannelType::None, std::string hykbResult = {}) {
    Launch(channel, std::move(hykbResult));
  }

  void Launch(EChannelType channel, std::string hykbResult) {
    world = std::make_unique<testing_support::TestWorld>();
    engine::Context& ctx = world->ctx;
    LocalizationConfig::Of(ctx).commandLineLanguage = LanguageId::English;
    AdSettings::Of(ctx).sdkData.tapClientId = kClientId;
    GiftCodeSettings& gift = GiftCodeConfig::Of(ctx).settings;
    gift.giftUrl = server.Url(testing_support::kTapGiftRoute);
    gift.nonceStr = kNonce;
    // The store services configure the client as the scene is made.
    StoreSettings::Of(ctx).http = {server.CaFile(), 2, kReplySeconds};
    if (!hykbResult.empty()) {
      AdSettings::Of(ctx).build.HYKB = true;
      StoreSettings::Of(ctx).hykbResult = std::move(hykbResult);
    }
    ShellSettings& shell = ShellSettings::Of(ctx);
    shell.channel = channel;
    shell.consent = ConsentMode::AgreeForRun;
    ctx.Prefs().SetString(shell_keys::kUserTimeId, kUtid);
    // Main is made by the start-up scene and stays for the game scene.
    ctx.CurrentScene().CreateNode("Main").AddComponent<Main>();
    engine::WidgetSystem::Of(ctx).SetScreenSize({1080, 1920});
    ctx.RegisterScene(kGameSceneName, AssembleGameScene);
    ctx.LoadScene(kGameSceneName);
    world->Advance(0.5);
    GiftCodeManager::Instance().hooks.unixSeconds = [] { return kTimestamp; };
  }

  // A finger on the node at `path`, at the centre of its box.
  void Press(const std::string& path) {
    engine::Context& ctx = world->ctx;
    engine::WidgetSystem::Of(ctx).UpdateLayout();
    engine::Node* node = FindNodeByPath(ctx, path);
    ASSERT_NE(node, nullptr) << path;
    ASSERT_TRUE(node->ActiveInHierarchy()) << path;
    const engine::Vec2 at = node->GetComponent<engine::RectTransform>()->ScreenRect().Center();
    auto& pointer = ctx.GetService<engine::PointerInput>();
    pointer.Push({engine::PointerEvent::Phase::Down, at});
    ctx.Frame(engine::GameTime::kFixedStep);
    pointer.Push({engine::PointerEvent::Phase::Up, at});
    ctx.Frame(engine::GameTime::kFixedStep);
  }

  GiftCodeUI& Panel() { return static_cast<GiftCodeUI&>(*UIManager::Instance().giftCodeUI); }
  LoadingPanel& Loading() { return *UIManager::Instance().loadingPanel; }
  GiftCodeManager& Manager() { return GiftCodeManager::Instance(); }
  DataManager& Store() { return MutableStore(); }

  // The settings panel stays open under the gift-code panel, so its gift
  // button is pressed again without the main panel's.
  void OpenGiftPanel() {
    const engine::Node* gift = FindNodeByPath(world->ctx, kGiftButton);
    if (gift == nullptr || !gift->ActiveInHierarchy()) {
      Press(kSettingsButton);
      world->Advance(0.3);
    }
    Press(kGiftButton);
    world->Advance(0.3);
  }

  // Types `text` into the panel's field and presses OK.
  void Submit(const std::string& text) {
    Press(NodePath(Panel().inputField->GetNode()));
    engine::WidgetSystem::Of(world->ctx).PushTextInput(text);
    world->Advance(0.02);
    Press(NodePath(Panel().okBtn->GetNode()));
  }

  // Opens the panel from the settings and redeems `text`, then waits for the
  // reply to be handled (bounded: a test that would hang fails instead).
  void Redeem(const std::string& text) {
    OpenGiftPanel();
    ASSERT_TRUE(Panel().IsShow());
    Submit(text);
    WaitForReply();
  }

  void WaitForReply() {
    ASSERT_TRUE(testing_support::FramesUntil(world->ctx, [this] {
      return Manager().InFlight() == 0 && world->ctx.GetService<engine::HttpClient>().Idle();
    })) << "no reply handled";
  }

  // The tips that show, in the order they started, after they all had time to.
  std::vector<std::string> ShownTips() {
    world->Advance(1);
    std::vector<std::string> texts;
    for (const MessageTipUI* tip : UIManager::Instance().AllTipPanels()) {
      if (tip->IsShow()) texts.push_back(tip->content->text);
    }
    return texts;
  }

  static constexpr double kReplySeconds = 1.5;
  testing_support::TestHttpsServer server;
  std::unique_ptr<testing_support::TestWorld> world;
};

}  // namespace pellmire::testing_shell
