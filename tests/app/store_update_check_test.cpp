// The launcher's update check in the assembled game scene against the local
// HTTPS stand-in for the store: what is sent, what each reply does to the
// overlay and the prompt, and that every failure lifts the overlay.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/scene_assembly.h"
#include "engine/core/node.h"
#include "engine/device/outside_actions.h"
#include "engine/graphics/pointer_input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "framework/event_manager.h"
#include "framework/uconst.h"
#include "shell/ads/ad_settings.h"
#include "shell/startup/shell_settings.h"
#include "shell/store/hykb_update_check.h"
#include "shell/store/kb_update_panel.h"
#include "shell/store/store_settings.h"
#include "tests/support/http_wait.h"
#include "tests/support/pointer_press.h"
#include "tests/support/test_context.h"
#include "tests/support/test_https_server.h"
#include "ui/localization_config.h"

namespace pellmire {
namespace {

using testing_support::kUpdateRoute;
using testing_support::ScriptedReply;

// The server and the store settings are given the same secret and decoration, so the server can
// check the token that the game signed.
constexpr const char* kSecret = "0123456789abcdef";
constexpr const char* kDecoration = "#";
constexpr const char* kGameId = "12345";

// A store reply with a result.
std::string Reply(const char* code, const char* force, const char* version, const char* tip = "") {
  // Builds the JSON by joining text, so the arguments must hold nothing that JSON would need
  // escaped. Reply("100", "2", "1.0.7") gives code 100, force_update 2, an empty tiptxt and
  // last_client_version 1.0.7.
  return std::string(R"({"code":")") + code + R"(","result":{"msg":"","download_url":"",)" +
         R"("force_update":")" + force + R"(","tiptxt":")" + tip + R"(","last_client_version":")" +
         version + R"("}})";
}

class StoreUpdateCheckTest : public ::testing::Test {
 protected:
  // Sets up a check that can succeed, before the test body runs. Nothing is loaded yet, so a test
  // can still change one setting before it calls Start.
  StoreUpdateCheckTest() {
    LocalizationConfig::Of(world.ctx).commandLineLanguage = LanguageId::English;
    server.SetSigning(kSecret, kDecoration);
    StoreSettings& store = Store();
    store.checkUpdateUrl = server.Url(kUpdateRoute);
    store.hykbSignSecret = kSecret;
    store.hykbSignDecoration = kDecoration;
    store.http.caFile = server.CaFile();
    store.http.connectTimeoutSeconds = 2;
    // Keeps a stalled reply from holding up the test for more than about a second.
    store.http.totalTimeoutSeconds = 1;
    ShellSettings::Of(world.ctx).channel = EChannelType::HYKB;
    // The number that replies are compared with: a version ending in 9 is newer, one ending in 7
    // is not.
    ShellSettings::Of(world.ctx).curVersion = 7;
    AdSettings::Of(world.ctx).sdkData.hykbGameId = kGameId;
  }

  StoreSettings& Store() { return StoreSettings::Of(world.ctx); }

  // Loads the scene that holds the check. Settings meant for the check must be changed before this
  // call, while widgets of the prompt can be reached only after it.
  void Start() {
    world.ctx.RegisterScene(kGameSceneName, AssembleGameScene);
    world.ctx.LoadScene(kGameSceneName);
    check = world.ctx.FindObjectOfType<HykbUpdateCheck>(true);
    ASSERT_NE(check, nullptr);
    prompt = check->kbUpdatePanel;
  }

  // Frames until the check has settled: the overlay gone or the prompt up.
  bool Settle() {
    // A finished check shows itself in one of two ways, so both are watched; waiting for the
    // prompt alone would not end for a reply that offers no update.
    return testing_support::FramesUntil(
        world.ctx, [this] { return !check->uiRoot->ActiveSelf() || prompt->IsShow(); });
  }

  void Press(const engine::Button& button) {
    testing_support::PressAt(world, button.GetRect().ScreenRect().Center());
  }

  // Declared before world and therefore destroyed after it, so the server outlives the scene that
  // sends requests to it.
  testing_support::TestHttpsServer server;
  testing_support::TestWorld world;
  HykbUpdateCheck* check = nullptr;
  KBUpdatePanel* prompt = nullptr;
};

// Reads back the one request the server received and checks its four form fields in order, then
// has the server check the token.
TEST_F(StoreUpdateCheckTest, SendsTheSignedFormWithUnixSecondsAndMasksNothingOnTheWire) {
  // The clock is read before the start and again after the check has settled, so the time stamp
  // sent must fall between the two.
  const auto before = std::chrono::duration_cast<std::chrono::seconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  Start();
  ASSERT_TRUE(Settle());
  const auto after = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  const auto requests = server.Requests(kUpdateRoute);
  ASSERT_EQ(requests.size(), 1u);
  const auto& fields = requests[0].fields;
  ASSERT_EQ(fields.size(), 4u);
  EXPECT_EQ(fields[0].name, "gameid");
  EXPECT_EQ(fields[0].value, kGameId);
  EXPECT_EQ(fields[1].name, "ac");
  EXPECT_EQ(fields[1].value, "readgameversion");
  EXPECT_EQ(fields[2].name, "ts");
  EXPECT_EQ(fields[3].name, "token");
  // The time stamp is the phone's Unix time, whatever its time zone.
  const long long ts = std::stoll(fields[2].value);
  EXPECT_GE(ts, before);
  // One second of slack is allowed at the upper end, as both sides are whole seconds.
  EXPECT_LE(ts, after + 1);
  EXPECT_TRUE(server.UpdateTokenHolds(requests[0]));
}

// Counts how often the finish event is raised; sender and content do not matter here.
struct FinishCounter {
  int count = 0;
  void On(const void* /*sender*/, const Event& /*e*/) { ++count; }
};

// A reply, the build's version number and the state of the cancel button go in; whether the prompt
// appears and how it leaves the cancel button come out.
struct DecisionCase {
  const char* name;
  ScriptedReply reply;
  int curVersion;
  // The button is put in this state before the reply is handled, which shows whether the reply
  // changed it or left it alone.
  bool cancelShownBefore;
  bool prompts;
  // Read only in the cases that prompt; in the others its value has no effect.
  bool cancelShownAfter;
};

class UpdateDecisionTest : public StoreUpdateCheckTest,
                           public ::testing::WithParamInterface<DecisionCase> {};

// The prompt and the overlay go together: either both are up and no finish event was raised, or
// both are down and it was raised exactly once.
TEST_P(UpdateDecisionTest, PromptsOnlyForANewerLastNumberAndOtherwiseLiftsTheOverlay) {
  const DecisionCase& c = GetParam();
  server.Script(kUpdateRoute, {c.reply});
  ShellSettings::Of(world.ctx).curVersion = c.curVersion;
  Start();
  // Start has to come first, as it finds the prompt, and Settle afterwards, as it runs the frames
  // in which the reply takes effect.
  prompt->cancelBtn->GetNode().SetActive(c.cancelShownBefore);
  FinishCounter counter;
  // Kept in a variable because the same handler is needed again to unregister. It holds the
  // address of the local counter.
  const auto handler = EventHandler::Of<&FinishCounter::On>(&counter);
  EventManager::Instance().Register(UConst::Event_HYKBLogicFinish, handler);
  ASSERT_TRUE(Settle());
  EventManager::Instance().UnRegister(UConst::Event_HYKBLogicFinish, handler);
  const int finished = counter.count;
  EXPECT_EQ(prompt->IsShow(), c.prompts);
  EXPECT_EQ(check->uiRoot->ActiveSelf(), c.prompts);
  EXPECT_EQ(finished, c.prompts ? 0 : 1);
  if (c.prompts) {
    EXPECT_EQ(prompt->cancelBtn->GetNode().ActiveSelf(), c.cancelShownAfter);
  }
  // A failed or odd reply is not asked for again; the overlay lifts after a single request.
  EXPECT_EQ(server.Requests(kUpdateRoute).size(), 1u);
}

// Shortens the table for replies with status 200; the ServerError case gives its own status.
const auto Answer = [](std::string body) { return ScriptedReply::Answer(200, std::move(body)); };

// The last dotted piece is compared with curVersion: 1.0.7 prompts over 6 but not over 7, and 8
// without a dot is read whole and beats 7. In 1.0.x the piece is no number, so even 0 brings no
// prompt. Force "-1" stops the prompt although 9 is above 7, "1" hides cancel, "2" shows it, and
// "3" leaves it as it was, hence its two rows. Another code, a missing result, broken JSON, status
// 500, a stall and a dropped connection all lift the overlay.
INSTANTIATE_TEST_SUITE_P(
    Replies, UpdateDecisionTest,
    ::testing::Values(
        DecisionCase{"SameLastNumber", Answer(Reply("100", "2", "1.0.7")), 7, true, false, true},
        DecisionCase{"NewerLastNumber", Answer(Reply("100", "2", "1.0.7")), 6, false, true, true},
        DecisionCase{"NoDotParsedWhole", Answer(Reply("100", "2", "8")), 7, true, true, true},
        DecisionCase{"LastPieceNotANumber", Answer(Reply("100", "2", "1.0.x")), 0, true, false,
                     true},
        DecisionCase{"NoUpdateOffered", Answer(Reply("100", "-1", "1.0.9")), 7, true, false, true},
        DecisionCase{"Forced", Answer(Reply("100", "1", "1.0.9")), 7, true, true, false},
        DecisionCase{"OddForceLeavesCancelHidden", Answer(Reply("100", "3", "1.0.9")), 7, false,
                     true, false},
        DecisionCase{"OddForceLeavesCancelShown", Answer(Reply("100", "3", "1.0.9")), 7, true, true,
                     true},
        DecisionCase{"OtherCode", Answer(Reply("101", "2", "1.0.9")), 7, true, false, true},
        DecisionCase{"NoResult", Answer(R"({"code":"100"})"), 7, true, false, true},
        DecisionCase{"NotJson", Answer("<html>busy</html>"), 7, true, false, true},
        DecisionCase{"ServerError", ScriptedReply::Answer(500, ""), 7, true, false, true},
        DecisionCase{"Stalled", ScriptedReply::Stall(), 7, true, false, true},
        DecisionCase{"Dropped", ScriptedReply::Drop(), 7, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreUpdateCheckTest, ThePromptShowsTheStoresTipOrItsOwn) {
  // The replies are used in order, the first with a tip and the second with an empty one.
  server.Script(kUpdateRoute, {Answer(Reply("100", "2", "1.0.9", "New bricks!")),
                               Answer(Reply("100", "2", "1.0.9"))});
  Start();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(prompt->tipText->text, "New bricks!");
  // The same prompt for an empty tip, as a second launch would get it.
  check->isInit = false;
  // Init does nothing while isInit is set, so the flag was cleared to send a second request from
  // the same scene.
  check->Init();
  // Settle would return at once here, since the prompt is still up from the first reply. The wait
  // is therefore for the second request and for the old tip to go.
  ASSERT_TRUE(testing_support::FramesUntil(world.ctx, [this] {
    return server.Requests(kUpdateRoute).size() == 2 && prompt->tipText->text != "New bricks!";
  }));
  // An empty tip from the store falls back to the prompt's own tipStr.
  EXPECT_EQ(prompt->tipText->text, prompt->tipStr);
}

// OK and cancel are pressed in this order because cancel lifts the overlay, while OK leaves it up.
TEST_F(StoreUpdateCheckTest, OkOpensTheStorePageAndCancelLiftsTheOverlay) {
  server.Script(kUpdateRoute, {Answer(Reply("100", "2", "1.0.9"))});
  Start();
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(prompt->IsShow());
  world.Advance(0.5);  // the card pops in
  Press(*prompt->okBtn);
  const auto& opened = engine::OutsideActions::Of(world.ctx).Actions();
  // Exactly one action, so one press opens the page once.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].kind, "hykb");
  // The game id from the settings is the part of the page address that names the game.
  EXPECT_EQ(opened[0].address, std::string("https://www.3839.com/a/") + kGameId + ".htm");
  EXPECT_TRUE(check->uiRoot->ActiveSelf());
  Press(*prompt->cancelBtn);
  EXPECT_FALSE(check->uiRoot->ActiveSelf());
}

TEST_F(StoreUpdateCheckTest, ASecondInitSendsNothing) {
  Start();
  ASSERT_TRUE(Settle());
  check->Init();
  // Leaves half a second of frames in which a second request would reach the server.
  world.Advance(0.5);
  EXPECT_EQ(server.Requests(kUpdateRoute).size(), 1u);
}

struct AddressCase {
  const char* name;
  // A function instead of a string, because the table is written without a server at hand. Each
  // address is built from the fixture's running server once the test starts.
  std::string (*url)(const testing_support::TestHttpsServer&);
};

class UpdateAddressTest : public StoreUpdateCheckTest,
                          public ::testing::WithParamInterface<AddressCase> {};

// Plain HTTP, a wrong host name and an empty address must end like a failed check: no prompt, the
// overlay gone and no request counted by the server.
TEST_P(UpdateAddressTest, AnAddressThatCannotBeTrustedLiftsTheOverlayUnasked) {
  // Replaces the working address from the constructor, before Start loads the check.
  Store().checkUpdateUrl = GetParam().url(server);
  Start();
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(check->uiRoot->ActiveSelf());
  EXPECT_FALSE(prompt->IsShow());
  EXPECT_EQ(server.RequestCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, UpdateAddressTest,
    ::testing::Values(
        AddressCase{"PlainHttp", [](const auto& s) { return s.PlainUrl(kUpdateRoute); }},
        AddressCase{"WrongHost", [](const auto& s) { return s.WrongHostUrl(kUpdateRoute); }},
        AddressCase{"Empty", [](const auto&) { return std::string(); }}),
    [](const auto& info) { return std::string(info.param.name); });

class NoCheckChannelTest : public StoreUpdateCheckTest,
                           public ::testing::WithParamInterface<EChannelType> {};

// On these channels the check is not even begun: isInit stays false and the server hears nothing
// within a second.
TEST_P(NoCheckChannelTest, RunsNoCheck) {
  // Overrides the HYKB channel set by the constructor; it has to happen before the scene loads.
  ShellSettings::Of(world.ctx).channel = GetParam();
  Start();
  world.Advance(1);
  EXPECT_FALSE(check->isInit);
  EXPECT_EQ(server.RequestCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Channels, NoCheckChannelTest,
                         ::testing::Values(EChannelType::GooglePlay, EChannelType::AppleStore),
                         [](const auto& info) { return std::string(ChannelName(info.param)); });

}  // namespace
}  // namespace pellmire
