// The built program redeems a gift code through a script against the local
// stand-in for TapTap's service, with the nonce given in the environment: the
// report shows the gold and skill points credited, and a debug log of the
// whole run never holds the nonce, the client id or the code.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/child_process.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_https_server.h"

namespace pellmire {
namespace {

using testing_support::kTapGiftRoute;
using testing_support::ScriptedReply;

// None of the three values is contained in another, so each hit in the log search at the end
// points to one secret alone.
constexpr const char* kNonce = "S3CRETN0NCE";
constexpr const char* kClientId = "tapClientIdSecret";
constexpr const char* kCode = "GIFT2026ABCDE";

// The nonce lives in the environment for the child's start only.
class EnvironmentValue {
 public:
  // The last argument 1 makes setenv replace a value already present in the test runner's
  // environment. The destructor removes the variable and does not bring a former value back.
  EnvironmentValue(const char* name, const char* value) : name_(name) { ::setenv(name, value, 1); }
  ~EnvironmentValue() { ::unsetenv(name_); }
  // A copy's destructor would unset the variable while the first object is still in scope, so
  // copying is ruled out.
  EnvironmentValue(const EnvironmentValue&) = delete;
  EnvironmentValue& operator=(const EnvironmentValue&) = delete;

 private:
  const char* name_;
};

TEST(GiftCodeRun, AScriptRedeemsACodeAndTheLogKeepsTheSecrets) {
  testing_support::TestHttpsServer server;
  // The amounts in this reply, 50 and 2, are the ones expected back in the report's credited
  // counts and in the state below.
  server.SetDefaultReply(
      kTapGiftRoute, ScriptedReply::Answer(200, R"({"content_obj":[{"name":"金币","number":50},)"
                                                R"({"name":"技能点","number":2}]})"));
  const testing_support::TempDir dir;
  // The configuration is written at run time because the gift address and the certificate file
  // both come from the server object started above.
  testing_support::WriteFileBytes(
      dir / "build.json", std::string(R"({"sdk":{"TopOn":true},"sdkData":{"tapClientId":")") +
                              kClientId + R"("},"giftCode":{"giftUrl":")" +
                              server.Url(kTapGiftRoute) + R"("},"store":{"caFile":")" +
                              server.CaFile() + R"("}})");
  // The input field is pressed before the typing, so that the code has somewhere to go, and the OK
  // button comes last. That press at 2.5 leaves half of the 5 simulated seconds for the answer to
  // arrive and be credited.
  testing_support::WriteFileBytes(
      dir / "redeem.txt",
      "at 1 press MainPanelCanvas/Root/SystemButton[5]\n"
      "at 1.5 press SettingCanvas/Root/Card/Control[11]\n"
      "at 2 press UIRootCanvas/GiftCodeUI/Root/CardHolder/Card/InputField\n"
      "at 2.2 type " +
          std::string(kCode) +
          "\n"
          "at 2.5 press UIRootCanvas/GiftCodeUI/Root/CardHolder/Card/OKBtn\n");
  // This has to stand before StartChild, since a child process gets its environment when it is
  // launched.
  const EnvironmentValue nonce("PELLMIRE_GIFT_NONCE", kNonce);
  const pid_t game = testing_support::StartChild(
      PELLMIRE_PROGRAM,
      {"--headless", "--debug", "--seed", "3", "--sim-seconds", "5", "--data-dir",
       (dir / "save").string(), "--config", (dir / "build.json").string(), "--script",
       (dir / "redeem.txt").string(), "--report", (dir / "report.json").string()},
      {.outputFile = dir / "log.txt"});
  // Waiting for the exit also means that the report and the log are fully written before they are
  // read. On a failure the child's log is printed as the explanation.
  ASSERT_EQ(testing_support::WaitForChild(game), 0)
      << testing_support::ReadFileBytes(dir / "log.txt");

  const auto requests = server.Requests(kTapGiftRoute);
  // An assertion, not an expectation, because the lines below index the first request.
  ASSERT_EQ(requests.size(), 1U);
  // The server's side shows that the real values were sent, which gives their absence from the log
  // its meaning.
  EXPECT_EQ(requests[0].Field("gift_code"), kCode);
  EXPECT_EQ(requests[0].Field("nonce_str"), kNonce);
  EXPECT_EQ(requests[0].Field("client_id"), kClientId);
  EXPECT_TRUE(testing_support::TestHttpsServer::TapSignHolds(requests[0]));

  const nlohmann::json report = testing_support::ReadReport(dir / "report.json");
  ASSERT_TRUE(report.is_object());
  EXPECT_EQ(report["giftCodes"]["requests"], 1);
  EXPECT_EQ(report["giftCodes"]["accepted"], 1);
  EXPECT_EQ(report["giftCodes"]["goldCredited"], 50);
  EXPECT_EQ(report["giftCodes"]["skillPointsCredited"], 2);
  EXPECT_EQ(report["state"]["canUseGoldCount"], 50);
  EXPECT_EQ(report["state"]["skillPointsCount"], 2);
  EXPECT_EQ(report["script"]["refused"].size(), 0U) << report["script"]["refused"];

  const std::string log = testing_support::ReadFileBytes(dir / "log.txt");
  // %2A is an asterisk in URL encoding, so this looks for the code masked as three asterisks.
  // Without it, the searches below would also pass on an empty log.
  EXPECT_NE(log.find("gift_code=%2A%2A%2A"), std::string::npos) << "the request was not logged";
  // The signature belongs to this one request, so it is taken from what the server received and
  // not from a constant.
  const std::string secrets[] = {kNonce, kClientId, kCode, requests[0].Field("sign")};
  for (const std::string& secret : secrets)
    EXPECT_EQ(log.find(secret), std::string::npos) << secret << " is in the log";
}

}  // namespace
}  // namespace pellmire
