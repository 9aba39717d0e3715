// The HYKB store's gift-code route against the local stand-in: the request
// as the store checks it, and for every reply code the message the toast
// shows and whether the success callback runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scene_assembly.h"
#include "engine/core/node.h"
#include "engine/net/http_client.h"
#include "shell/ads/ad_settings.h"
#include "shell/giftcode/device_id_file.h"
#include "shell/giftcode/gift_code_config.h"
#include "shell/startup/hykb_manager.h"
#include "shell/store/store_settings.h"
#include "tests/support/http_wait.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_context.h"
#include "tests/support/test_https_server.h"
#include "ui/localization_config.h"

namespace pellmire {
namespace {

using testing_support::kHykbGiftRoute;
using testing_support::ScriptedReply;

// Given to both the client's settings and the server, which needs the same value to recompute the
// token.
constexpr const char* kSecret = "0123456789abcdef0123456789abcdef";
constexpr const char* kDecoration = "|@|";

class HykbGiftRoute : public ::testing::Test {
 protected:
  // The settings are filled in before the game scene loads, because the store services configure
  // the HTTP client while the scene is made. The language is Chinese to match the messages
  // expected below.
  HykbGiftRoute() {
    engine::Context& ctx = world.ctx;
    LocalizationConfig::Of(ctx).commandLineLanguage = LanguageId::Chinese;
    AdSettings::Of(ctx).sdkData.hykbGameId = "27001";
    GiftCodeConfig& config = GiftCodeConfig::Of(ctx);
    config.settings.activityKeyUrl = server.Url(kHykbGiftRoute);
    config.settings.hykbGiftSecret = kSecret;
    config.settings.hykbTokenDecoration = kDecoration;
    config.storageDir = storage.Path();
    server.SetSigning(kSecret, kDecoration);
    StoreSettings::Of(ctx).http = {server.CaFile(), 2, 1.5};
    // The launcher object stays from the start-up scene.
    ctx.CurrentScene().CreateNode("HYKBManager").AddComponent<HYKBManager>();
    ctx.RegisterScene(kGameSceneName, AssembleGameScene);
    ctx.LoadScene(kGameSceneName);
    world.Advance(0.1);
  }

  // Sends `key` and waits for the toast; true when the success callback ran.
  bool Use(const std::string& key, bool havePermission = true) {
    // The callback holds a reference to this local, so Use must not return before the request is
    // over. Waiting for the client to go idle ensures that.
    bool succeeded = false;
    HYKBManager::Instance().UseActivityKey(key, havePermission, [&succeeded] { succeeded = true; });
    EXPECT_TRUE(testing_support::FramesUntil(
        world.ctx, [this] { return world.ctx.GetService<engine::HttpClient>().Idle(); }));
    return succeeded;
  }

  // Members are destroyed in reverse order, so the world goes first, while the server and the
  // storage folder it uses still exist.
  testing_support::TestHttpsServer server;
  testing_support::TempDir storage;
  testing_support::TestWorld world;
};

// Checks the order of the fields, the trimming and escaping of the key, and the token, which the
// server recomputes from the request it received.
TEST_F(HykbGiftRoute, TheRequestIsSignedAsTheStoreChecksIt) {
  server.Script(kHykbGiftRoute, {ScriptedReply::Answer(200, R"({"code":"100","msg":"ok"})")});
  Use("  KEY&=+ 中2026 ");
  const auto requests = server.Requests(kHykbGiftRoute);
  ASSERT_EQ(requests.size(), 1U);
  const auto& request = requests[0];
  std::vector<std::string> names;
  for (const auto& field : request.fields)
    names.push_back(field.name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"ac", "ts", "key", "gid", "secure", "device", "token"}));
  EXPECT_EQ(request.Field("ac"), "checkkey");
  EXPECT_EQ(request.Field("key"), "KEY&=+ 中2026");
  EXPECT_NE(request.body.find("key=KEY%26%3D%2B%20%E4%B8%AD2026&"), std::string::npos)
      << request.body;
  EXPECT_EQ(request.Field("gid"), "27001");
  EXPECT_EQ(request.Field("secure"), kSecret);
  EXPECT_TRUE(server.HykbKeyTokenHolds(request));
  // The device id is the one the file keeps, made on this first use.
  const auto kept = ReadDeviceIdFile(storage.Path() / "lumogame" / "lumo.txt");
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(request.Field("device"), *kept);
  // The request, the file and the manager must agree on one id; otherwise a later request could
  // name a different device.
  EXPECT_EQ(HYKBManager::Instance().uniqueId, *kept);
}

// The tips tell the codes apart and the return value of Use tells success. Code 112 has its own
// number as its message, while 113 and 0100 match no entry and still cause one toast, but with
// none of the known messages.
TEST_F(HykbGiftRoute, EveryReplyCodeShowsItsMessageAndOnlySuccessRunsTheCallback) {
  struct Case {
    const char* code;
    const char* tip;
  };
  const Case cases[] = {
      {"100", "兑换成功"},
      {"101", "请求过期，请尝试校准你的手机时间。"},
      {"102", "token错误，请重试！"},
      {"103", "礼包码格式错误"},
      {"104", "礼包码不存在或类型错误"},
      {"105", "礼包码维护中"},
      {"106", "礼包码尚未开启"},
      {"107", "礼包码已过期"},
      {"108", "礼包码已被使用"},
      {"109", "服务器开小差了，请重试！"},
      {"110", "请求非法"},
      {"111", "礼包编号不能为空"},
      {"112", "112"},
      {"114", "礼包验证中，请稍后"},
      {"115", "礼包码不存在"},
      {"116", "设备号为空或格式错误"},
      {"113", ""},   // not in the store's table
      {"0100", ""},  // exact matches only
  };
  for (const Case& c : cases) {
    server.Script(kHykbGiftRoute,
                  {ScriptedReply::Answer(200, std::string(R"({"code":")") + c.code + R"("})")});
    // A new capture for each code, so that toasts of earlier rounds aren't counted again.
    const testing_support::LogCapture log;
    const bool succeeded = Use("GIFTKEY2026");
    EXPECT_EQ(succeeded, std::string(c.code) == "100") << c.code;
    // One toast, with this code's message and no other's (one message starts
    // another: "礼包码不存在" and "礼包码不存在或类型错误").
    EXPECT_EQ(log.Count(spdlog::level::info, "toast: "), 1) << c.code;
    for (const Case& other : cases) {
      // An empty tip would match every toast line.
      if (*other.tip == '\0') continue;
      // The search matches the start of a message, so the expected count follows the same rule.
      // With code 104 the shorter message of 115 is found too and counts 1; with code 115 the
      // longer message of 104 isn't found and counts 0.
      EXPECT_EQ(log.Count(spdlog::level::info, std::string("toast: ") + other.tip),
                std::string_view(c.tip).starts_with(other.tip) ? 1 : 0)
          << c.code << " showed " << other.tip;
    }
  }
}

// Covers a code of the wrong type, a body that isn't JSON, a server error, a stall and a dropped
// connection. They all end in the message that code 109 also shows, so the player gets an answer
// in each case.
TEST_F(HykbGiftRoute, NoReadableReplyIsTheServersHiccupAndNoSuccess) {
  for (const ScriptedReply& reply :
       {ScriptedReply::Answer(200, R"({"code":100})"), ScriptedReply::Answer(200, "<html>"),
        ScriptedReply::Answer(502, ""), ScriptedReply::Stall(), ScriptedReply::Drop()}) {
    server.Script(kHykbGiftRoute, {reply});
    const testing_support::LogCapture log;
    EXPECT_FALSE(Use("GIFTKEY2026"));
    EXPECT_EQ(log.Count(spdlog::level::info, "toast: 服务器开小差了，请重试！"), 1);
  }
}

// Without permission the storage must stay untouched. The id then comes from the clock and can't
// be predicted, so the test asks only that it isn't empty.
TEST_F(HykbGiftRoute, WithoutPermissionTheDeviceIdIsTheClockAndNoFileIsMade) {
  server.Script(kHykbGiftRoute, {ScriptedReply::Answer(200, R"({"code":"108"})")});
  EXPECT_FALSE(Use("GIFTKEY2026", false));
  const auto requests = server.Requests(kHykbGiftRoute);
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_FALSE(requests[0].Field("device").empty());
  // Checks the folder and not just the file, since creating the folder would already be a write.
  EXPECT_FALSE(std::filesystem::exists(storage.Path() / "lumogame"));
}

}  // namespace
}  // namespace pellmire
