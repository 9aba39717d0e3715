// Gift codes redeemed through the settings panel against the local stand-in
// for TapTap's gift-code service: the request as the store checks it, every
// kind of reply with what the player gets and sees, and the busy panel that
// always closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/shell/gift_code_fixture.h"
#include "tests/support/log_capture.h"

namespace pellmire::testing_shell {
namespace {

using testing_support::kTapGiftRoute;
using testing_support::RecordedRequest;
using testing_support::ScriptedReply;

TEST_F(GiftCodeTest, TheRequestCarriesItsFieldsInOrderEncodedAndSigned) {
  server.Script(kTapGiftRoute, {ScriptedReply::Answer(200, R"({"content_obj":[]})")});
  // Blanks around the code are the input method's, not the code's.
  Redeem("  GIFT&=+ 中2026 ");
  const std::vector<RecordedRequest> requests = server.Requests(kTapGiftRoute);
  // Asserted, not expected: the next line indexes the first request and must not run on an empty
  // list.
  ASSERT_EQ(requests.size(), 1U);
  const RecordedRequest& request = requests[0];
  std::vector<std::string> names;
  for (const auto& field : request.fields)
    names.push_back(field.name);
  // The list is compared whole, so a missing, extra or moved field fails.
  EXPECT_EQ(names, (std::vector<std::string>{"client_id", "gift_code", "character_id", "nonce_str",
                                             "timestamp", "sign"}));
  // Field() gives the decoded value. The outer blanks are gone while the one inside the code
  // stays.
  EXPECT_EQ(request.Field("gift_code"), "GIFT&=+ 中2026");
  EXPECT_EQ(request.Field("client_id"), kClientId);
  EXPECT_EQ(request.Field("nonce_str"), kNonce);
  // Every byte outside the unreserved set is escaped: "&", "=" and "+" stay
  // inside the value, and a space is never a "+".
  EXPECT_NE(request.body.find("gift_code=GIFT%26%3D%2B%20%E4%B8%AD2026&"), std::string::npos)
      << request.body;
  // A time past 2038 in full, and the signature over it, the nonce and the
  // client id read before signing: SHA-1 of "4102444800N0NC3tapId&=+ 中".
  EXPECT_EQ(request.Field("timestamp"), "4102444800");
  // A fixed digest works only because the time, nonce and client id are constants of the fixture.
  // Changing kTimestamp, kNonce or kClientId means working out a new value here.
  EXPECT_EQ(request.Field("sign"), "59670dafa47f66db387586f604aaa3e31f38f96b");
  EXPECT_TRUE(testing_support::TestHttpsServer::TapSignHolds(request));
}

TEST_F(GiftCodeTest, WithoutAStandInClockTheTimestampIsNowInUtcSeconds) {
  // Launch points this hook at kTimestamp. With the hook empty the manager must read the real
  // clock; the year 2100 value would fail the upper bound below.
  Manager().hooks.unixSeconds = nullptr;
  server.Script(kTapGiftRoute, {ScriptedReply::Answer(200, "{}")});
  // The clock is read in whole seconds on both sides of the redemption, so the time sent must fall
  // between the two readings, ends included.
  const auto before = std::chrono::duration_cast<std::chrono::seconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  Redeem("ABCDEFGHIJ");
  const auto after = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  const auto requests = server.Requests(kTapGiftRoute);
  ASSERT_EQ(requests.size(), 1U);
  const long long sent = std::stoll(requests[0].Field("timestamp"));
  EXPECT_GE(sent, before);
  EXPECT_LE(sent, after);
  EXPECT_TRUE(testing_support::TestHttpsServer::TapSignHolds(requests[0]));
}

// What one reply of the service gives the player.
struct ReplyCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits or underscores.
  const char* name;
  ScriptedReply reply;
  int gold;                       // spendable gold after, from 0
  int skillPoints;                // skill points after, from 0
  std::vector<std::string> tips;  // in the order they show
  // True in the rows where the whole reply counts as a failure. A reply that is accepted closes
  // the panel even when it grants nothing, as EmptyList shows.
  bool panelStaysOpen;
};

// GoogleTest finds this by the argument's type and prints the case name; otherwise a failure would
// show the raw bytes of the struct.
void PrintTo(const ReplyCase& c, std::ostream* os) {
  *os << c.name;
}

// Must stay above kReplies, which copies it: globals of one source file are initialised in the
// order they are written.
const std::string kFail = "The code could not be redeemed, please try again later";

// A bad item and a bad reply differ. An unknown name or an amount outside 1 to 999999999 drops
// that item alone, so 9 of an unknown item beside 5 gold still gives 5. An amount of the wrong
// type, a refusal field or a status such as 403 drops everything. 4294967297 is 2^32 + 1 and would
// turn into 1 if cut to 32 bits. In the summed case each tip names its item's own amount, though
// the balance stops at the cap.
const ReplyCase kReplies[] = {
    {"GoldAndSkillPoints",
     ScriptedReply::Answer(200, R"({"content_obj":[{"name":"金币","number":50},)"
                                R"({"name":"技能点","number":2}],"success":true})"),
     50,
     2,
     {"Gold +50!", "Skill points +2!"},
     false},
    {"UnknownItemIsSkipped",
     ScriptedReply::Answer(200, R"({"content_obj":[{"name":"钻石","number":9},)"
                                R"({"name":"金币","number":5}]})"),
     5,
     0,
     {"Gold +5!"},
     false},
    {"EmptyList", ScriptedReply::Answer(200, R"({"content_obj":[]})"), 0, 0, {}, false},
    {"NoList", ScriptedReply::Answer(200, R"({"activity_id":"a1"})"), 0, 0, {}, false},
    {"NegativeAmountTakesNothing",
     ScriptedReply::Answer(200, R"({"content_obj":[{"name":"金币","number":-500},)"
                                R"({"name":"技能点","number":0}]})"),
     0,
     0,
     {},
     false},
    {"AmountPastTheCapIsSkipped",
     ScriptedReply::Answer(200, R"({"content_obj":[{"name":"金币","number":1000000000},)"
                                R"({"name":"技能点","number":4294967297}]})"),
     0,
     0,
     {},
     false},
    // Three times the cap is past 32 bits.
    {"AmountsAreSummedAndCapped",
     ScriptedReply::Answer(200, R"({"content_obj":[{"name":"金币","number":999999999},)"
                                R"({"name":"金币","number":999999999},)"
                                R"({"name":"金币","number":999999999}]})"),
     999999999,
     0,
     {"Gold +999999999!", "Gold +999999999!", "Gold +999999999!"},
     false},
    {"StringAmountIsNoReply",
     ScriptedReply::Answer(200, R"({"content_obj":[{"name":"金币","number":"50"}]})"),
     0,
     0,
     {kFail},
     true},
    {"SuccessFalseIsARefusal",
     ScriptedReply::Answer(200, R"({"success":false,"content_obj":[{"name":"金币","number":5}]})"),
     0,
     0,
     {kFail},
     true},
    {"ErrorFieldIsARefusal",
     ScriptedReply::Answer(200, R"({"error":3,"content_obj":[{"name":"金币","number":5}]})"),
     0,
     0,
     {kFail},
     true},
    {"BodyNotJson", ScriptedReply::Answer(200, "<html>ok</html>"), 0, 0, {kFail}, true},
    {"EmptyBody", ScriptedReply::Answer(200, ""), 0, 0, {kFail}, true},
    {"RefusedWithTheServiceMessage",
     ScriptedReply::Answer(400, R"({"error":"used","message":"This code has been used",)"
                                R"("info":{"dev_message":"d","hint":"h"}})"),
     0,
     0,
     {"This code has been used"},
     true},
    {"RefusalWithoutMessage",
     ScriptedReply::Answer(404, R"({"error":"not_found"})"),
     0,
     0,
     {kFail},
     true},
    {"ServerError", ScriptedReply::Answer(500, "Internal Server Error"), 0, 0, {kFail}, true},
    {"RefusalWithGoldIsNotCredited",
     ScriptedReply::Answer(403,
                           R"({"message":"Forbidden","content_obj":[{"name":"金币","number":5}]})"),
     0,
     0,
     {"Forbidden"},
     true},
    {"Stall",
     ScriptedReply::Stall(),
     0,
     0,
     {"The gift code service did not answer in time, please try again"},
     true},
    {"DroppedConnection",
     ScriptedReply::Drop(),
     0,
     0,
     {"Cannot reach the gift code service, please check the network"},
     true},
};

// Each case gets its own fixture, with a new world and a new server, so balances start at 0 and
// request counts hold nothing from other cases.
class GiftCodeReply : public GiftCodeTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(GiftCodeReply, CreditsOnlyAnAcceptedRewardAndAlwaysClosesTheBusyPanel) {
  const ReplyCase& c = GetParam();
  server.Script(kTapGiftRoute, {c.reply});
  // Returns once no request is in flight and the HTTP client is idle, so the checks below see the
  // final state, also for a stalled or dropped reply.
  Redeem("GIFT2026ABCDE");
  EXPECT_FALSE(Loading().IsShow());
  EXPECT_EQ(Store().SpendableGold(), c.gold);
  EXPECT_EQ(Store().SkillPoints(), c.skillPoints);
  // ShownTips runs the world for a second first, so tips that start one after another have all
  // appeared.
  EXPECT_EQ(ShownTips(), c.tips);
  EXPECT_EQ(Panel().IsShow(), c.panelStaysOpen);
  // A refused code stays in the field to be corrected.
  if (c.panelStaysOpen) {
    EXPECT_EQ(Panel().inputField->GetText(), "GIFT2026ABCDE");
  }
  // Sent once: a stalled or dropped request is never sent again on its own.
  world->Advance(3);
  EXPECT_EQ(server.Requests(kTapGiftRoute).size(), 1U);
  EXPECT_EQ(Store().SpendableGold(), c.gold);
}

INSTANTIATE_TEST_SUITE_P(Replies, GiftCodeReply, ::testing::ValuesIn(kReplies),
                         [](const ::testing::TestParamInfo<ReplyCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(GiftCodeTest, CreditsAddToTheSavedBalancesUpToTheCap) {
  // 999999000 + 5000 would be 1000004000, so the balance must stop at 999999999. Skill points stay
  // far below the cap and simply add up: 7 + 3 = 10.
  Store().AddCanUseGold(999999000);
  Store().AddSkillPoint(7);
  server.Script(kTapGiftRoute,
                {ScriptedReply::Answer(200, R"({"content_obj":[{"name":"金币","number":5000},)"
                                            R"({"name":"技能点","number":3}]})")});
  Redeem("GIFT2026ABCDE");
  EXPECT_EQ(Store().SpendableGold(), 999999999);
  EXPECT_EQ(Store().SkillPoints(), 10);
  // Read from the prefs by literal key, which shows that the credit reached the save and that the
  // key names have not changed.
  EXPECT_EQ(world->ctx.Prefs().GetInt("cuGoldCount", 0), 999999999);
  EXPECT_EQ(world->ctx.Prefs().GetInt("skillPointCount", 0), 10);
}

TEST_F(GiftCodeTest, TheBusyPanelCoversTheScreenWhileTheRequestIsOut) {
  server.Script(kTapGiftRoute, {ScriptedReply::Stall()});
  // Redeem would wait for the reply and find the busy panel closed again, so the steps are made
  // one by one. The stall keeps the request out until the client's short time limit ends it.
  OpenGiftPanel();
  Submit("GIFT2026ABCDE");
  EXPECT_TRUE(Loading().IsShow());
  EXPECT_EQ(Loading().loadingTip->text, "兑换中……");
  // A second press of OK meets the busy panel: one request, one reply.
  Press(NodePath(Panel().okBtn->GetNode()));
  WaitForReply();
  EXPECT_FALSE(Loading().IsShow());
  EXPECT_EQ(server.Requests(kTapGiftRoute).size(), 1U);
}

TEST_F(GiftCodeTest, TwoPressesOfOkInOneFrameSendOneRequestAndCreditOnce) {
  // A default reply answers every request, so a second request would be credited too and show as
  // 14 gold instead of 7.
  server.SetDefaultReply(
      kTapGiftRoute, ScriptedReply::Answer(200, R"({"content_obj":[{"name":"金币","number":7}]})"));
  OpenGiftPanel();
  Press(NodePath(Panel().inputField->GetNode()));
  engine::WidgetSystem::Of(world->ctx).PushTextInput("GIFT2026ABCDE");
  world->Advance(0.02);
  // Both presses reach the pointer before the frame that handles them.
  engine::WidgetSystem::Of(world->ctx).UpdateLayout();
  const engine::Vec2 ok = Panel().okBtn->GetRect().ScreenRect().Center();
  auto& pointer = world->ctx.GetService<engine::PointerInput>();
  // Down, up, down, up are queued with no frame between them. Press cannot be used, as it runs a
  // frame after each event and would give the busy panel time to cover the button.
  for (int press = 0; press < 2; ++press) {
    pointer.Push({engine::PointerEvent::Phase::Down, ok});
    pointer.Push({engine::PointerEvent::Phase::Up, ok});
  }
  world->ctx.Frame(engine::GameTime::kFixedStep);
  WaitForReply();
  // Gives a late second request or credit time to show up before the counts are read.
  world->Advance(2);
  EXPECT_EQ(server.Requests(kTapGiftRoute).size(), 1U);
  EXPECT_EQ(Store().SpendableGold(), 7);
  EXPECT_EQ(Manager().counts.requests, 1);
  EXPECT_EQ(Manager().counts.accepted, 1);
}

TEST_F(GiftCodeTest, AnAcceptedReplyPastTheReplyCapIsRefusedAndNothingIsCredited) {
  // A reward the service would grant, padded with blanks far past any real reply.
  server.Script(kTapGiftRoute,
                {ScriptedReply::Answer(200, R"({"content_obj":[{"name":"金币","number":50}]})" +
                                                std::string(300 * 1024, ' '))});
  Redeem("GIFT2026ABCDE");
  EXPECT_EQ(Store().SpendableGold(), 0);
  EXPECT_EQ(Manager().counts.accepted, 0);
  EXPECT_EQ(Manager().counts.failed, 1);
  EXPECT_FALSE(Loading().IsShow());
  EXPECT_TRUE(Panel().IsShow());
  EXPECT_EQ(ShownTips(),
            (std::vector<std::string>{"The code could not be redeemed, please try again later"}));
}

TEST_F(GiftCodeTest, AnAcceptedReplyIsCreditedOnce) {
  server.SetDefaultReply(
      kTapGiftRoute, ScriptedReply::Answer(200, R"({"content_obj":[{"name":"金币","number":7}]})"));
  Redeem("GIFT2026ABCDE");
  world->Advance(2);
  EXPECT_EQ(Store().SpendableGold(), 7);
  // Still 1 after two more seconds: one reply is handled once. The second redemption below brings
  // the gold to 7 + 7 = 14.
  EXPECT_EQ(Manager().counts.accepted, 1);
  // The same code again is a new redemption, which the service answers again.
  Redeem("GIFT2026ABCDE");
  world->Advance(2);
  EXPECT_EQ(Store().SpendableGold(), 14);
  EXPECT_EQ(Manager().counts.goldCredited, 14);
}

// Length is counted in characters after trimming, not in bytes: the last code is 33 bytes long but
// 11 characters, so it is sent.
TEST_F(GiftCodeTest, CodesOutsideTenToFifteenCharactersAreRefusedWithoutARequest) {
  const struct {
    const char* typed;
    bool sent;
  } cases[] = {
      {"ABCDEFGHI", false},         // 9
      {"ABCDEFGHIJ", true},         // 10
      {"ABCDEFGHIJKLMNO", true},    // 15
      {"ABCDEFGHIJKLMNOP", false},  // 16
      {"   ABCDEFGHI   ", false},   // 9 once trimmed
      {" \t", false},
      {"礼包码礼包码礼包码礼包", true},  // 11 characters of 3 bytes
  };
  // A refusal by the service leaves the panel open, so opening it once serves all the cases.
  server.SetDefaultReply(kTapGiftRoute, ScriptedReply::Answer(400, R"({"message":"no"})"));
  OpenGiftPanel();
  // The server keeps every request it got, so the expected count grows through the loop and ends
  // at 3.
  std::size_t sent = 0;
  for (const auto& c : cases) {
    // A code the service refused stays in the field and would mix with the next one typed.
    Panel().inputField->SetText("");
    Submit(c.typed);
    WaitForReply();
    if (c.sent) ++sent;
    EXPECT_EQ(server.Requests(kTapGiftRoute).size(), sent) << c.typed;
    if (!c.sent) {
      EXPECT_EQ(ShownTips().back(), "Please Enter The Correct Code") << c.typed;
      // A code refused for its length is cleared from the field, unlike one the service refused.
      EXPECT_EQ(Panel().inputField->GetText(), "") << c.typed;
    }
    world->Advance(2.5);
  }
}

TEST_F(GiftCodeTest, ABuildWithoutTheServiceFailsAtOnceAndClosesTheBusyPanel) {
  // Cleared after the launch, so this also shows that the address is read when a code is redeemed,
  // not when the scene is made.
  GiftCodeConfig::Of(world->ctx).settings.giftUrl.clear();
  Redeem("GIFT2026ABCDE");
  EXPECT_FALSE(Loading().IsShow());
  EXPECT_EQ(ShownTips(),
            (std::vector<std::string>{"Gift codes cannot be redeemed in this version"}));
  EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(GiftCodeTest, ThePanelSpeaksTheLanguageOfTheGame) {
  OpenGiftPanel();
  EXPECT_EQ(Panel().okText->text, "OK");
  EXPECT_EQ(Panel().tipText->text, "Please Enter The Code");
  // The panel is hidden and shown again around the change of language; the test does not ask an
  // open panel to change its texts.
  Panel().Hide();
  Localization::Instance().SetLanguage(LanguageId::ChineseTraditional);
  Panel().Show(GiftCodeCallBack{});
  EXPECT_EQ(Panel().okText->text, "确定");
  EXPECT_EQ(Panel().tipText->text, "请输入兑换码");
  EXPECT_EQ(Panel().CodeErrorTip(), "请输入正确的兑换码");
}

TEST_F(GiftCodeTest, TheLogNeverShowsTheCodeTheIdsOrTheSignature) {
  const testing_support::LogCapture log;
  // The request is logged at debug level. With that level off, finding no secret would prove
  // nothing.
  engine::SetDebugLogging(true);
  server.Script(kTapGiftRoute, {ScriptedReply::Answer(400, R"({"message":"used"})")});
  Redeem("SECRETCODE2026");
  const auto requests = server.Requests(kTapGiftRoute);
  ASSERT_EQ(requests.size(), 1U);
  // The request was logged, masked.
  EXPECT_GE(log.Count(spdlog::level::debug, "gift_code=%2A%2A%2A"), 1);
  // Only "tapId" is searched for, not the whole client id: the rest of it is escaped in a request
  // body, so the full text would be missed there, while these letters read the same in both forms.
  const std::string secrets[] = {"SECRETCODE2026",          "tapId",    kNonce, kUtid,
                                 requests[0].Field("sign"), "127.0.0.1"};
  for (const auto level : {spdlog::level::trace, spdlog::level::debug, spdlog::level::info,
                           spdlog::level::warn, spdlog::level::err}) {
    for (const std::string& secret : secrets)
      EXPECT_EQ(log.Count(level, secret), 0) << secret << " at level " << level;
  }
  // The switch belongs to no world, so it would otherwise stay on for later tests in the same
  // process.
  engine::SetDebugLogging(false);
}

// The character id by channel: TapTap's SDK never fills its id, so TapTap
// builds send the lasting user id; HYKB builds send the store's user id once
// the anti-addiction service has reported one, else the lasting user id.
struct ChannelCase {
  const char* name;
  EChannelType channel;
  const char* hykbResult;  // empty: a build without the HYKB service
  const char* sent;
};

class GiftCodeCharacter : public GiftCodeTest, public ::testing::WithParamInterface<ChannelCase> {
 protected:
  // The base constructor launches the game, so channel and HYKB answer must be handed to it and
  // cannot be set afterwards. GetParam is static and already filled when the fixture is built, so
  // calling it before the bases exist is allowed.
  GiftCodeCharacter() : GiftCodeTest(GetParam().channel, GetParam().hykbResult) {}
};

TEST_P(GiftCodeCharacter, TheIdSentFollowsTheChannel) {
  const ChannelCase& c = GetParam();
  server.Script(kTapGiftRoute, {ScriptedReply::Answer(200, "{}")});
  Redeem("GIFT2026ABCDE");
  const auto requests = server.Requests(kTapGiftRoute);
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_EQ(requests[0].Field("character_id"), c.sent);
}

// The store's id needs both the HYKB channel and the answer "ok": "1001" reports no user, and "ok"
// on CoolApk is ignored, so both send kUtid. That constant is public in the fixture because it is
// named here, outside the class.
INSTANTIATE_TEST_SUITE_P(
    Channels, GiftCodeCharacter,
    ::testing::Values(
        ChannelCase{"TapTap", EChannelType::TapTap, "", GiftCodeTest::kUtid},
        ChannelCase{"HykbWithAUser", EChannelType::HYKB, "ok", "standin-user"},
        ChannelCase{"HykbWithoutAUser", EChannelType::HYKB, "1001", GiftCodeTest::kUtid},
        ChannelCase{"HykbWithoutTheService", EChannelType::HYKB, "", GiftCodeTest::kUtid},
        ChannelCase{"OtherStoreWithAnHykbUser", EChannelType::CoolApk, "ok", GiftCodeTest::kUtid},
        ChannelCase{"NoChannel", EChannelType::None, "", GiftCodeTest::kUtid}),
    [](const ::testing::TestParamInfo<ChannelCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pellmire::testing_shell
