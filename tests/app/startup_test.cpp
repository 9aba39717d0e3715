/*
 * Plays whole starts of the program in a test world, from the start-up scene into the assembled
 * game scene, and checks when the game begins, whether consent was asked for and how often the ad
 * network was started. Launch builds a new world for each start but carries the saved preferences
 * over, so two calls in one test act as two starts on one save. The tests then step time with
 * Advance, press widgets at their screen positions and read what the managers report. The launcher
 * tests add a local HTTPS server in place of the store, whose scripted reply decides whether an
 * update prompt appears. Launch reads configure and countQuits while it sets up the world, so a
 * test sets them before calling it.
 */
#include <gtest/gtest.h>

#include "engine/core/application_quit.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/scene_assembly.h"
#include "engine/core/node.h"
#include "engine/device/outside_actions.h"
#include "engine/device/platform_bridge.h"
#include "engine/graphics/utf8.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_system.h"
#include "game/state/data_manager.h"
#include "shell/ads/ad_settings.h"
#include "shell/ads/sdk_manager_v2.h"
#include "shell/ads/top_on_stand_in.h"
#include "shell/privacy/sdk_manager.h"
#include "shell/startup/drawn_splash.h"
#include "shell/startup/hykb_manager.h"
#include "shell/startup/main.h"
#include "shell/startup/shell_keys.h"
#include "shell/startup/shell_settings.h"
#include "shell/startup/splash_video.h"
#include "shell/startup/startup_scene.h"
#include "shell/store/anti_addiction_refusal.h"
#include "shell/store/hykb_update_check.h"
#include "shell/store/kb_update_panel.h"
#include "shell/store/store_settings.h"
#include "tests/support/http_wait.h"
#include "tests/support/pointer_press.h"
#include "tests/support/test_context.h"
#include "tests/support/test_https_server.h"
#include "ui/localization_config.h"
#include "ui/message_box_ui.h"
#include "ui/privacy_hyper_text.h"
#include "ui/privacy_ui.h"
#include "ui/ui_manager.h"

namespace pellmire {
namespace {

using testing_support::PressAt;

// A launch as the program makes it: the start-up scene first, leading into
// the assembled game scene, on a 1080 x 1920 screen, over the save kept in
// `prefs` from the launch before.
class StartupTest : public ::testing::Test {
 protected:
  void Launch(EChannelType channel = EChannelType::None, ConsentMode consent = ConsentMode::Ask,
              StartupLead lead = StartupLead::Logo, std::optional<std::string> phone = {}) {
    std::unique_ptr<engine::MemoryPrefs> keep;
    // The preferences are copied out by value, because the world that owns them is destroyed two
    // lines further down.
    if (world) keep = std::make_unique<engine::MemoryPrefs>(*world->prefs);
    // Assigning the new world directly would build it while the old one still lived. Resetting
    // first means that two worlds do not overlap.
    world.reset();
    world = std::make_unique<testing_support::TestWorld>();
    if (keep) *world->prefs = *keep;
    engine::Context& ctx = world->ctx;
    LocalizationConfig::Of(ctx).commandLineLanguage = LanguageId::English;
    engine::WidgetSystem::Of(ctx).SetScreenSize({1080, 1920});
    // The bridge goes in before any scene is loaded, so the start-up scene already sees the
    // phone's app class when it is made.
    if (phone) {
      auto bridge = std::make_unique<engine::AppClassStandIn>(*phone);
      engine::Platform::Of(ctx).Use(std::move(bridge));
    }
    // The desktop build's ad network.
    AdSettings::Of(ctx).build.TopOn = true;
    ShellSettings& settings = ShellSettings::Of(ctx);
    settings.channel = channel;
    settings.consent = consent;
    settings.lead = lead;
    settings.mainScene = kGameSceneName;
    // The callback captures the fixture, so the count carries on through a second Launch in the
    // same test. With countQuits false the setting is left untouched.
    if (countQuits) settings.quitApplication = [this] { ++quits; };
    // Runs after the channel, consent and lead are set and can override them, but before the
    // document links, which are written afterwards and would replace its own.
    if (configure) configure(ctx);
    settings.links.privacyChinese = "https://docs.example/privacy-zh";
    settings.links.userAgreement = "https://docs.example/agreement";
    ctx.RegisterScene(kGameSceneName, AssembleGameScene);
    // Both scenes are registered before the first is loaded, since the start-up scene moves on to
    // the game scene by the name given in mainScene.
    ctx.RegisterScene(std::string(kStartupSceneName), AssembleStartupScene);
    ctx.LoadScene(kStartupSceneName);
  }

  bool InGame() { return world->ctx.CurrentScene().Name() == kGameSceneName; }
  PrivacyUI& Dialog() {
    PrivacyUI* dialog = world->ctx.FindObjectOfType<PrivacyUI>(true);
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }
  // A scene without a privacy dialog counts as not showing one, so this can also be asked once the
  // game scene has replaced the start-up scene.
  bool DialogUp() {
    PrivacyUI* dialog = world->ctx.FindObjectOfType<PrivacyUI>(true);
    return dialog != nullptr && dialog->IsShow();
  }
  // Presses the screen point at the button's centre instead of calling the button, so whatever
  // lies on top there takes the press. The caller's later checks show whether the button got it. A
  // failed ASSERT here leaves this helper but not the calling test.
  void Press(engine::Button* button) {
    ASSERT_NE(button, nullptr);
    // The rectangle and the hit test below both depend on the layout, which may be out of date if
    // widgets were shown or moved since the last frame.
    engine::WidgetSystem::Of(world->ctx).UpdateLayout();
    const engine::Vec2 at = button->GetRect().ScreenRect().Center();
    // This asks only that the point meets some widget. It need not be the button itself, as a
    // child or a cover may be found first.
    engine::Node* top = engine::WidgetSystem::Of(world->ctx).HitTest(at);
    ASSERT_NE(top, nullptr);
    PressAt(*world, at);
  }
  // How often the ad network was asked to start.
  int NetworkStarts() {
    // Asking HasInstance first makes a network that does not exist count as zero starts.
    return TopOnStandIn::HasInstance() ? TopOnStandIn::Instance().initRequests : 0;
  }

  // Empty until the first Launch. The helpers below and above it read through this pointer, so
  // they need a launch first.
  std::unique_ptr<testing_support::TestWorld> world;
  int quits = 0;
  // False: the build gives no quit of its own, and the engine's is used.
  bool countQuits = true;
  // More of the build, set before the start-up scene is made.
  std::function<void(engine::Context&)> configure;
};

// One row of the consent gate: the channel, saved answer and consent mode that go in, and the
// dialog and state expected to come out.
struct GateCase {
  const char* name;
  EChannelType channel;
  int savedShowPrivacy;  // -1: absent
  ConsentMode consent;
  bool dialog;
  ConsentState state;
};

// A saved 0 is asked again just like an absent key, and only a saved 1 counts as agreed.
// GooglePlay and TapIO skip the question even on an empty save, and AgreeForRun skips it on a
// channel that would otherwise ask.
constexpr GateCase kGate[] = {
    {"first start", EChannelType::None, -1, ConsentMode::Ask, true, ConsentState::Asking},
    {"first start on TapTap", EChannelType::TapTap, -1, ConsentMode::Ask, true,
     ConsentState::Asking},
    {"first start on HYKB", EChannelType::HYKB, 0, ConsentMode::Ask, true, ConsentState::Asking},
    {"agreed before", EChannelType::None, 1, ConsentMode::Ask, false, ConsentState::AgreedBefore},
    {"GooglePlay asks nothing", EChannelType::GooglePlay, -1, ConsentMode::Ask, false,
     ConsentState::NotAsked},
    {"TapIO asks nothing", EChannelType::TapIO, -1, ConsentMode::Ask, false,
     ConsentState::NotAsked},
    {"a headless run agrees for itself", EChannelType::None, -1, ConsentMode::AgreeForRun, false,
     ConsentState::AgreedForRun},
};

// The dialog column settles the other expectations: where the dialog is up, the game has not begun
// and the network has 0 starts; where it is not, the game is running and the network has exactly
// 1.
TEST_F(StartupTest, TheGateAsksOnlyWhereConsentIsNeededAndStartsTheSdksOnce) {
  for (const GateCase& c : kGate) {
    // Without this the next Launch would copy the save of the row before, and an earlier answer
    // would leak into this row.
    world.reset();
    Launch();  // a fresh save
    // Written into the first world's save so that the second Launch carries it over, as an answer
    // kept from an earlier start. For -1 the key stays absent.
    if (c.savedShowPrivacy >= 0) world->prefs->SetInt(shell_keys::kShowPrivacy, c.savedShowPrivacy);
    Launch(c.channel, c.consent);
    // Three seconds outlast the 2 s logo, so a row that is not in the game by now is being held by
    // the dialog.
    world->Advance(3);
    EXPECT_EQ(DialogUp(), c.dialog) << c.name;
    EXPECT_EQ(SDKManager::Instance().State(), c.state) << c.name;
    EXPECT_EQ(InGame(), !c.dialog) << c.name;
    EXPECT_EQ(NetworkStarts(), c.dialog ? 0 : 1) << c.name;
    EXPECT_EQ(SDKManagerV2::Instance().SdkStarted(), !c.dialog) << c.name;
    // Agreed for the run only: nothing is saved.
    if (c.consent == ConsentMode::AgreeForRun) {
      EXPECT_FALSE(world->prefs->HasKey(shell_keys::kShowPrivacy)) << c.name;
    }
  }
}

// The first launch shows that time alone does not get past the dialog and that agreeing does. The
// second shows that the saved answer is enough to skip the question.
TEST_F(StartupTest, TheGameWaitsForTheAnswerAndAgreeingStartsTheSdksOnceAndIsKept) {
  Launch();
  world->Advance(5);  // the logo's 2 s are long over
  ASSERT_TRUE(DialogUp());
  EXPECT_FALSE(InGame());
  EXPECT_FALSE(SDKManagerV2::Instance().SdkStarted());
  // The buttons carry the Chinese words for agree and refuse, although Launch selects English.
  EXPECT_EQ(Dialog().okText->text, "同意");
  EXPECT_EQ(Dialog().cancelText->text, "拒绝");

  Press(Dialog().okButton);
  // The logo is already over, so a tenth of a second is enough for the answer to lead into the
  // game.
  world->Advance(0.1);
  EXPECT_TRUE(InGame());
  EXPECT_FALSE(DialogUp());
  EXPECT_EQ(NetworkStarts(), 1);
  EXPECT_EQ(world->prefs->GetInt(shell_keys::kShowPrivacy), 1);
  EXPECT_TRUE(DataManager::Instance().IsInitialized());
  world->Advance(3);
  EXPECT_EQ(NetworkStarts(), 1) << "the game scene starts no second time";

  // Launch copies the save with the 1 just written, so this start finds the answer and reports
  // AgreedBefore.
  Launch();
  world->Advance(3);
  EXPECT_FALSE(DialogUp());
  EXPECT_TRUE(InGame());
  EXPECT_EQ(SDKManager::Instance().State(), ConsentState::AgreedBefore);
}

// The game needs both the answer and the end of the logo. The press comes at 0.5 s, the game is
// still absent at 1.0 s, and at 2.5 s the 2 s logo is over and the game is in.
TEST_F(StartupTest, AnAnswerBeforeTheLogoEndsLeadsInWhenTheLogoEnds) {
  Launch();
  world->Advance(0.5);
  Press(Dialog().okButton);
  world->Advance(0.5);
  EXPECT_FALSE(InGame());
  world->Advance(1.5);
  EXPECT_TRUE(InGame());
}

// No phone is given, so this is the desktop case: both refusals are counted, yet neither quits,
// closes the dialog or saves an answer.
TEST_F(StartupTest, RefusingOnTheDesktopKeepsTheDialogAndStartsNothing) {
  Launch();
  world->Advance(3);
  Press(Dialog().cancelButton);
  // The second press also proves that the dialog still takes input after a refusal.
  Press(Dialog().cancelButton);
  world->Advance(3);
  EXPECT_TRUE(DialogUp());
  EXPECT_FALSE(InGame());
  EXPECT_EQ(NetworkStarts(), 0);
  EXPECT_EQ(SDKManager::Instance().Refusals(), 2);
  EXPECT_EQ(quits, 0);
  EXPECT_FALSE(world->prefs->HasKey(shell_keys::kShowPrivacy));
}

TEST_F(StartupTest, RefusingOnAPhoneWithoutABuildQuitAsksTheEngineToQuit) {
  // Has to come before Launch, which decides there whether to install the counting callback.
  countQuits = false;
  Launch(EChannelType::None, ConsentMode::Ask, StartupLead::Logo, "TapTap");
  world->Advance(3);
  // Checked just before the press, so that the quit seen after it can be put down to the refusal.
  EXPECT_FALSE(engine::QuitRequested(world->ctx));
  Press(Dialog().cancelButton);
  EXPECT_TRUE(engine::QuitRequested(world->ctx));
  EXPECT_FALSE(InGame());
}

// Here the build's own quit is installed, so the refusal shows up in quits.
TEST_F(StartupTest, RefusingOnAPhoneQuitsAndAsksAgainNextStart) {
  Launch(EChannelType::None, ConsentMode::Ask, StartupLead::Logo, "TapTap");
  world->Advance(3);
  Press(Dialog().cancelButton);
  EXPECT_EQ(quits, 1);
  EXPECT_FALSE(InGame());
  // The second start runs on the save left by the refusal. The dialog coming up again shows that
  // refusing was not kept as an answer.
  Launch(EChannelType::None, ConsentMode::Ask, StartupLead::Logo, "TapTap");
  world->Advance(3);
  EXPECT_TRUE(DialogUp());
}

// Finds each linked word in the text, turns its place into screen rectangles and presses there,
// then compares the address of the last outside action with the expected document.
TEST_F(StartupTest, TheLinkedWordsOpenTheDocumentsAndTheTextNamesTheGame) {
  Launch(EChannelType::TapTap);
  world->Advance(3);
  PrivacyUI& dialog = Dialog();
  engine::Text& text = *dialog.hyperText->text;
  // The game's name must have taken the place of the GameName marker in the shown text.
  EXPECT_NE(text.text.find("Pellmire"), std::string::npos) << text.text;
  EXPECT_EQ(text.text.find("GameName"), std::string::npos) << text.text;
  // The English text holds the fixed words and its own; a press on each
  // word's letters opens its document.
  for (const auto& [word, address] :
       {std::pair{"Privacy Policy", "https://docs.example/privacy-zh"},
        std::pair{"《用户协议》", "https://docs.example/agreement"}}) {
    const std::string shown = text.text;
    // Positions are counted in the dialog's source text with the name filled in, not in text.text.
    // The name has to be replaced first, since a different length would shift every word after it.
    const std::string plain = ReplaceGameName(dialog.privacyText, "Pellmire");
    const std::size_t at = plain.find(word);
    ASSERT_NE(at, std::string::npos) << word;
    // find gives a byte offset while ScreenRectsOf is given a character index, so the text before
    // the word is decoded and its characters counted. The bracketed Chinese word, for example, is
    // 18 bytes in UTF-8 but 6 characters.
    const int first = static_cast<int>(engine::DecodeUtf8(plain.substr(0, at)).size());
    const int count = static_cast<int>(engine::DecodeUtf8(word).size());
    const auto rects = text.ScreenRectsOf(first, count);
    ASSERT_FALSE(rects.empty()) << word;
    // One rectangle of the word is enough to press, so the first is taken.
    PressAt(*world, rects.front().Center());
    const auto& actions = engine::OutsideActions::Of(world->ctx).Actions();
    ASSERT_FALSE(actions.empty()) << word;
    EXPECT_EQ(actions.back().address, address) << word;
    // Pressing a link must leave the shown text as it was.
    EXPECT_EQ(shown, text.text);
  }
  // A press on plain words opens nothing.
  const std::size_t before = engine::OutsideActions::Of(world->ctx).Actions().size();
  // Characters 0 to 2 lie outside both linked words, so the number of outside actions must stay
  // the same.
  PressAt(*world, text.ScreenRectsOf(0, 3).front().Center());
  EXPECT_EQ(engine::OutsideActions::Of(world->ctx).Actions().size(), before);
  EXPECT_TRUE(DialogUp());
}

// GooglePlay asks for no consent, so the splash alone holds back the game in these four starts.
TEST_F(StartupTest, ASplashEndsByATouchAndNeverStrandsThePlayer) {
  // Played through, a touch, a video that fails, one that never ends.
  Launch(EChannelType::GooglePlay, ConsentMode::Ask, StartupLead::Splash);
  // The splash is still playing at 2 s and has led into the game by 3.5 s.
  world->Advance(2);
  EXPECT_FALSE(InGame());
  world->Advance(1.5);
  EXPECT_TRUE(InGame());

  Launch(EChannelType::GooglePlay, ConsentMode::Ask, StartupLead::Splash);
  world->Advance(0.5);
  DrawnSplashPlayer* player = world->ctx.FindObjectOfType<DrawnSplashPlayer>();
  ASSERT_NE(player, nullptr);
  // At 0.5 s the splash is far from its end, so being in the game a moment later is the work of
  // the touch.
  PressAt(*world, player->screen->GetComponent<engine::RectTransform>()->ScreenRect().Center());
  world->Advance(0.1);
  EXPECT_TRUE(InGame());

  // A player that fails at once.
  Launch(EChannelType::GooglePlay, ConsentMode::Ask, StartupLead::Splash);
  // Taken away before the first Advance, so the player finds no screen to draw on when it runs.
  // The game must follow within 0.1 s.
  world->ctx.FindObjectOfType<DrawnSplashPlayer>()->screen = nullptr;
  world->Advance(0.1);
  EXPECT_TRUE(InGame());

  // A player that never tells its end.
  Launch(EChannelType::GooglePlay, ConsentMode::Ask, StartupLead::Splash);
  // A length of a million seconds stands for a video that does not end. The start scene gives up
  // on it by itself: not yet in the game at 4.9 s, in it at 5.1 s.
  world->ctx.FindObjectOfType<DrawnSplashPlayer>()->seconds = 1e6;
  world->Advance(4.9);
  EXPECT_FALSE(InGame());
  world->Advance(0.2);
  EXPECT_TRUE(InGame());
}

TEST_F(StartupTest, TheLauncherOverlayStaysOverTheGameUntilHidden) {
  // The store's update check holds the overlay while it waits for an answer.
  testing_support::TestHttpsServer store;
  // A stalled reply leaves the update check without an answer, so the check does not lift the
  // overlay while the test looks at it.
  store.Script(testing_support::kUpdateRoute, {testing_support::ScriptedReply::Stall()});
  Launch(EChannelType::HYKB, ConsentMode::AgreeForRun, StartupLead::Launcher);
  // The store's address and certificate file are set after Launch but before any time is advanced,
  // so they are in place by the time the game scene is reached.
  StoreSettings::Of(world->ctx).checkUpdateUrl = store.Url(testing_support::kUpdateRoute);
  StoreSettings::Of(world->ctx).http.caFile = store.CaFile();
  world->Advance(3.5);
  ASSERT_TRUE(InGame());
  ASSERT_TRUE(HYKBManager::HasInstance());
  EXPECT_TRUE(HYKBManager::Instance().LauncherShown());
  EXPECT_TRUE(HYKBManager::Instance().gameSceneActivated);
  const engine::Vec2 centre{540, 960};
  // What a press in the middle of the screen meets is the overlay.
  engine::Node* top = engine::WidgetSystem::Of(world->ctx).HitTest(centre);
  // The hit test may return a widget deep inside the overlay, so the loop climbs the parents. It
  // stops at the overlay's root, or at null if the press met something else.
  while (top != nullptr && top != HYKBManager::Instance().uiRoot)
    top = top->Parent();
  EXPECT_NE(top, nullptr);
  HYKBManager::Instance().HideLauncher();
  world->Advance(0.1);
  EXPECT_FALSE(HYKBManager::Instance().LauncherShown());
}

// The launcher start of an HYKB build against the local stand-in for the
// store: whatever the game has to say while the launcher's cover is up (the
// update prompt, the anti-addiction refusal) is pressed where it is seen.
class LauncherStartTest : public StartupTest {
 protected:
  // A store reply offering the build's next version.
  static std::string NewerVersion(const char* force) {
    // The offered version ends in 9 and the build's curVersion is 7, so the reply counts as newer.
    // The force text decides the cancel button: with "2" the player can cancel, with "1" the
    // button is hidden.
    return std::string(R"({"code":"100","result":{"msg":"","download_url":"","force_update":")") +
           force + R"(","tiptxt":"","last_client_version":"1.0.9"}})";
  }

  // Starts an HYKB build behind the launcher and goes on until the game scene is up. The reply is
  // what the store gives to the update check; refused also switches on the HYKB service with the
  // result 2005, which brings up the refusal box.
  void LaunchWithTheLauncher(testing_support::ScriptedReply reply, bool refused = false) {
    store.Script(testing_support::kUpdateRoute, {std::move(reply)});
    // The function is kept in a member that outlives this call, so refused is captured by value.
    configure = [this, refused](engine::Context& ctx) {
      StoreSettings& settings = StoreSettings::Of(ctx);
      settings.checkUpdateUrl = store.Url(testing_support::kUpdateRoute);
      settings.http.caFile = store.CaFile();
      settings.http.totalTimeoutSeconds = 1;
      ShellSettings::Of(ctx).curVersion = 7;
      AdSettings::Of(ctx).sdkData.hykbGameId = "12345";
      if (refused) {
        AdSettings::Of(ctx).build.HYKB = true;
        settings.hykbResult = "2005";
      }
    };
    // Leaves the build without a quit of its own, so that a quit shows in engine::QuitRequested.
    countQuits = false;
    // AgreeForRun keeps the privacy dialog out of the way, so what covers the game is the launcher
    // or the update check.
    Launch(EChannelType::HYKB, ConsentMode::AgreeForRun, StartupLead::Launcher);
    world->Advance(3.5);  // the launcher's video, then the game scene
    ASSERT_TRUE(InGame());
    // The check belongs to the game scene, so it is looked up after the scene change.
    check = world->ctx.FindObjectOfType<HykbUpdateCheck>(true);
    ASSERT_NE(check, nullptr);
  }

  // Frames until the store's answer is in: the prompt up or the overlay gone.
  void WaitForTheAnswer() {
    // Either outcome ends the wait, so the test must still ask which one came.
    ASSERT_TRUE(testing_support::FramesUntil(world->ctx, [this] {
      return check->kbUpdatePanel->IsShow() || !check->uiRoot->ActiveSelf();
    }));
    world->Advance(0.5);  // the card pops in
  }

  // Whether a press in the middle of the screen meets one of the covers.
  bool Covered() {
    // Two roots count as covers, the launcher's and the update check's. The hit widget is usually
    // a descendant, so its parents are climbed; a press that meets nothing is not covered.
    engine::WidgetSystem::Of(world->ctx).UpdateLayout();
    for (engine::Node* top = engine::WidgetSystem::Of(world->ctx).HitTest({540, 960});
         top != nullptr; top = top->Parent()) {
      if (top == HYKBManager::Instance().uiRoot || top == check->uiRoot) return true;
    }
    return false;
  }

  testing_support::TestHttpsServer store;
  // Points into the scene of the current world and is set by LaunchWithTheLauncher. The world owns
  // it.
  HykbUpdateCheck* check = nullptr;
};

TEST_F(LauncherStartTest, AnOptionalUpdateIsPressedOverTheLauncherAndCancelLetsThePlayerIn) {
  LaunchWithTheLauncher(testing_support::ScriptedReply::Answer(200, NewerVersion("2")));
  WaitForTheAnswer();
  KBUpdatePanel& prompt = *check->kbUpdatePanel;
  ASSERT_TRUE(prompt.IsShow());
  ASSERT_TRUE(Covered());

  // OK opens the store page but leaves the prompt and the covers in place, so the player can still
  // cancel afterwards.
  Press(prompt.okBtn);
  const auto& opened = engine::OutsideActions::Of(world->ctx).Actions();
  ASSERT_EQ(opened.size(), 1u) << "OK did not reach the prompt";
  EXPECT_EQ(opened[0].address, "https://www.3839.com/a/12345.htm");
  EXPECT_TRUE(Covered());

  // Cancel has to lift both covers. If either stayed, the game would be running behind something
  // that takes the presses.
  Press(prompt.cancelBtn);
  EXPECT_FALSE(HYKBManager::Instance().LauncherShown()) << "cancel did not reach the prompt";
  EXPECT_FALSE(check->uiRoot->ActiveSelf());
  EXPECT_FALSE(Covered());
}

// With force "1" there is no cancel button, so OK is the one way on. Each press opens the store
// again, two presses giving two actions, and none of them uncovers the game.
TEST_F(LauncherStartTest, AForcedUpdateOpensTheStoreAndKeepsTheGameCovered) {
  LaunchWithTheLauncher(testing_support::ScriptedReply::Answer(200, NewerVersion("1")));
  WaitForTheAnswer();
  KBUpdatePanel& prompt = *check->kbUpdatePanel;
  ASSERT_TRUE(prompt.IsShow());
  EXPECT_FALSE(prompt.cancelBtn->GetNode().ActiveSelf());
  Press(prompt.okBtn);
  Press(prompt.okBtn);
  EXPECT_EQ(engine::OutsideActions::Of(world->ctx).Actions().size(), 2u)
      << "OK did not reach the prompt";
  // The cover must not lift by itself with time either.
  world->Advance(2);
  EXPECT_TRUE(Covered());
  EXPECT_TRUE(prompt.IsShow());
}

TEST_F(LauncherStartTest, ARefusedPlayerPressesTheRefusalOverTheLauncherAndTheGameQuits) {
  // The store is slow: the refusal comes while the launcher still covers.
  LaunchWithTheLauncher(testing_support::ScriptedReply::Stall(), /*refused=*/true);
  MessageBoxUI& box = *UIManager::Instance().messageBoxUI;
  ASSERT_TRUE(box.IsShow());
  EXPECT_EQ(box.contentText->text, kRefusalText);
  // Waiting shows that the box alone does not quit the game; the quit comes with the button.
  world->Advance(0.5);
  EXPECT_FALSE(engine::QuitRequested(world->ctx));
  Press(box.okButton);
  EXPECT_TRUE(engine::QuitRequested(world->ctx)) << "the refusal's button did not take the press";
}

TEST_F(StartupTest, ALauncherBuildOnAPhoneThatSaysGooglePlayLetsThePlayerIn) {
  // The build file names a store channel, but the phone's app class tells
  // another, where no update check runs to lift the launcher's cover.
  Launch(EChannelType::HYKB, ConsentMode::AgreeForRun, StartupLead::Launcher, "GooglePlay");
  world->Advance(3.5);
  ASSERT_TRUE(InGame());
  EXPECT_FALSE(HYKBManager::Instance().LauncherShown());
  engine::WidgetSystem::Of(world->ctx).UpdateLayout();
  // No widget from the one hit up to its topmost parent may be the launcher's root, otherwise the
  // player's press would end in the cover.
  for (engine::Node* top = engine::WidgetSystem::Of(world->ctx).HitTest({540, 960}); top != nullptr;
       top = top->Parent()) {
    EXPECT_NE(top, HYKBManager::Instance().uiRoot) << "the press meets the launcher's cover";
  }
}

}  // namespace
}  // namespace pellmire
