// A whole run of the program on an HYKB build whose player the stand-in
// anti-addiction service refuses: the refusal's button, pressed by a script,
// quits the game the ordinary way, well before its seconds are up.
#include <gtest/gtest.h>

#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(StoreRefusalRun, TheRefusalsButtonEndsTheRunSavedAndReported) {
  testing_support::TempDir dir;
  testing_support::WriteFileBytes(dir / "build.json",
                                  R"({"sdk": {"TopOn": true, "HYKB": true}, "sdkData": {}})");
  testing_support::WriteFileBytes(
      dir / "script.txt",
      "at 1 press UIRootCanvas/MessageBoxUI/Root/CardHolder/Card/Buttons/OKBtn\n");
  const int code = testing_support::RunProgram(
      {"--headless", "--quiet", "--sim-seconds", "60", "--data-dir", (dir / "data").string(),
       "--config", (dir / "build.json").string(), "--hykb-result", "2005", "--script",
       (dir / "script.txt").string(), "--report", (dir / "report.json").string()});
  EXPECT_EQ(code, 0);
  const nlohmann::json report = testing_support::ReadReport(dir / "report.json");
  ASSERT_TRUE(report.is_object());
  EXPECT_EQ(report["store"]["antiAddictionFailureCode"], 2005);
  EXPECT_EQ(report["store"]["quitAsked"], true);
  EXPECT_LT(report["run"]["gameSeconds"].get<double>(), 5.0);
  // The ordinary quit wrote the save.
  EXPECT_TRUE(std::filesystem::exists(dir / "data" / "prefs.sqlite3"));
}

}  // namespace
