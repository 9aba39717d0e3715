// Whole runs of the program on builds that lead in through the HYKB
// launcher. Its cover stays over the game until the store's update check
// lifts it, and the check never runs on GooglePlay and AppleStore: a build
// file that asks for both is refused before anything starts, with the
// reason. On an HYKB build a script presses the update prompt where the
// player sees it.
#include <gtest/gtest.h>

#include <string>

#include "app/exit_code.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_https_server.h"

namespace {

struct LaunchCase {
  const char* channel;
  const char* lead;
  bool refused;
};

class LauncherBuildRun : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(LauncherBuildRun, ALauncherBuildForAChannelWithoutTheCheckIsRefusedWithTheReason) {
  const LaunchCase& c = GetParam();
  testing_support::TempDir dir;
  // Written with the lead first, so the rule holds whatever the keys' order.
  testing_support::WriteFileBytes(dir / "build.json", std::string(R"({"shell": {"lead": ")") +
                                                          c.lead + R"(", "channel": ")" +
                                                          c.channel + R"("}})");
  ::testing::internal::CaptureStderr();
  const int code = testing_support::RunProgram(
      {"--headless", "--quiet", "--sim-seconds", "1", "--data-dir", (dir / "data").string(),
       "--config", (dir / "build.json").string(), "--report", (dir / "report.json").string()});
  const std::string said = ::testing::internal::GetCapturedStderr();
  if (!c.refused) {
    EXPECT_EQ(code, 0) << said;
    return;
  }
  EXPECT_EQ(code, static_cast<int>(pellmire::ExitCode::BuildSettingsUnusable)) << said;
  EXPECT_NE(said.find("\"shell.lead\""), std::string::npos) << said;
  EXPECT_NE(said.find(c.channel), std::string::npos) << said;
  EXPECT_NE(said.find("update check"), std::string::npos) << said;
  EXPECT_FALSE(std::filesystem::exists(dir / "data" / "prefs.sqlite3")) << "a game was started";
}

INSTANTIATE_TEST_SUITE_P(Builds, LauncherBuildRun,
                         ::testing::Values(LaunchCase{"GooglePlay", "launcher", true},
                                           LaunchCase{"AppleStore", "launcher", true},
                                           LaunchCase{"HYKB", "launcher", false},
                                           LaunchCase{"GooglePlay", "splash", false}),
                         [](const auto& info) {
                           return std::string(info.param.channel) + "_" + info.param.lead;
                         });

TEST(LauncherRun, AScriptPressesTheUpdatePromptsCancelAndThePlayerIsIn) {
  testing_support::TestHttpsServer server;
  server.SetDefaultReply(testing_support::kUpdateRoute,
                         testing_support::ScriptedReply::Answer(
                             200, R"({"code":"100","result":{"force_update":"2","tiptxt":"",)"
                                  R"("last_client_version":"1.0.9"}})"));
  testing_support::TempDir dir;
  testing_support::WriteFileBytes(
      dir / "build.json", R"({"shell": {"channel": "HYKB", "lead": "launcher", "curVersion": 7},)"
                          R"( "store": {"checkUpdateUrl": ")" +
                              server.Url(testing_support::kUpdateRoute) + R"(", "caFile": ")" +
                              server.CaFile() + R"("}})");
  testing_support::WriteFileBytes(
      dir / "script.txt",
      "at 1 press "
      "UIRootCanvas/HYKBLauncher/KBUpdatePanel/Root/CardHolder/Card/Buttons/CancelBtn\n");
  const int code = testing_support::RunProgram(
      {"--headless", "--quiet", "--sim-seconds", "2", "--data-dir", (dir / "data").string(),
       "--config", (dir / "build.json").string(), "--script", (dir / "script.txt").string(),
       "--report", (dir / "report.json").string()});
  EXPECT_EQ(code, 0);
  EXPECT_EQ(server.Requests(testing_support::kUpdateRoute).size(), 1u);
  const nlohmann::json report = testing_support::ReadReport(dir / "report.json");
  ASSERT_TRUE(report.is_object());
  EXPECT_EQ(report["script"]["refused"].size(), 0u) << report["script"]["refused"];
  EXPECT_EQ(report["store"]["updateCheckStarted"], true);
  EXPECT_EQ(report["store"]["overlayUp"], false);
}

}  // namespace
