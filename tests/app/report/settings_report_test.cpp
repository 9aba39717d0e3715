// The report's settings and guide: a whole run of the program, the presses
// of a script on the settings panel and the tap that ends the guide's step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace pellmire {
namespace {

using testing_support::ReadReport;
using testing_support::RunProgram;
using testing_support::TempDir;
using testing_support::WriteFileBytes;

// Each call makes its own TempDir, so a run starts with no save and the switches one run changes
// never reach the next. The fixed seed keeps the two runs of the test below comparable.
nlohmann::json RunFreshWith(const std::string& script) {
  const TempDir dir;
  WriteFileBytes(dir / "session.txt", script);
  EXPECT_EQ(RunProgram({"--headless", "--quiet", "--seed", "4", "--data-dir",
                        (dir / "save").string(), "--script", (dir / "session.txt").string(),
                        "--sim-seconds", "4", "--report", (dir / "report.json").string()}),
            0);
  return ReadReport(dir / "report.json");
}

TEST(SettingsReport, AFreshStartShowsTheTapStepAndTheSwitchesAsPressed) {
  const nlohmann::json untouched = RunFreshWith("");
  EXPECT_EQ(untouched["guide"]["curShowGuide"], "ClickBrick") << untouched["guide"].dump();
  EXPECT_EQ(untouched["settings"]["soundOpen"], true) << untouched["settings"].dump();
  EXPECT_EQ(untouched["settings"]["musicOpen"], true);
  // The trail's starting value is read, not asserted, so the test holds for either default; the
  // second run must report its opposite.
  const bool trail = untouched["settings"]["showTrail"].get<bool>();

  // One press on each control flips it once. Close comes at 2.1 s, before the tap on the cell at
  // 2.5 s, and the script ends well inside the run's 4 s, so the report sees its results.
  const nlohmann::json pressed = RunFreshWith(
      "at 1 press MainPanelCanvas/Root/SystemButton[5]\n"
      "at 1.5 press SettingCanvas/Root/Card/Control[0]\n"
      "at 1.7 press SettingCanvas/Root/Card/Control[1]\n"
      "at 1.9 press SettingCanvas/Root/Card/Control[2]\n"
      "at 2.1 press SettingCanvas/Root/Card/Close\n"
      "at 2.5 tap cell 3 10\n");
  EXPECT_EQ(pressed["settings"]["soundOpen"], false) << pressed["settings"].dump();
  EXPECT_EQ(pressed["settings"]["musicOpen"], false);
  EXPECT_EQ(pressed["settings"]["showTrail"], !trail);
  EXPECT_EQ(pressed["guide"]["curShowGuide"], "None") << pressed["guide"].dump();
}

}  // namespace
}  // namespace pellmire
