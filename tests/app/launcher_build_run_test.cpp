// The launcher start covers the game until the store's update check lifts
// the cover, and the check never runs on GooglePlay and AppleStore: a build
// file that asks for both is refused before anything starts, with the reason.
#include <gtest/gtest.h>

#include <string>

#include "app/exit_code.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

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

}  // namespace
