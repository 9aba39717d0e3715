// Power-ups through the whole program: a scripted session presses all five
// from the power-up panel and its reports show each running and ending at its
// time; two game hours of the autoplayer use them and leave none running past
// its end.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/prefs/sqlite_prefs.h"
#include "game/state/game_types.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadReport;
using testing_support::RunProgram;
using testing_support::TempDir;
using testing_support::WriteFileBytes;

constexpr int kDuration = 30;  // no skill, no bonus

void WriteSave(const fs::path& dataDir, int level, int charges) {
  auto opened = engine::SqlitePrefs::Open(dataDir);
  ASSERT_NE(opened.prefs, nullptr) << opened.error;
  opened.prefs->SetInt("gameLevel", level);
  opened.prefs->SetInt("pusCount", charges);
}

TEST(PowerUpSession, AScriptUsesAllFiveAndEachEndsAtItsTime) {
  const TempDir dir;
  WriteSave(dir / "save", 57, 5);
  // Power-up i is pressed at 1.5 + i s (it starts at the next frame's input).
  std::string script;
  for (const PowerUpType put : kAllPowerUpTypes) {
    const int i = ToInt(put);
    script += "at " + std::to_string(1 + i) + " press MainPanelCanvas/Root/SystemButton[1]\n";
    script += "at " + std::to_string(1 + i) + ".5 press PowerUpCanvas/Root/Card/Row[" +
              std::to_string(i) + "]/Use\n";
  }
  for (int t = 10; t <= 38; ++t)
    script += "at " + std::to_string(t) + " report " +
              (dir / (std::to_string(t) + ".json")).string() + "\n";
  WriteFileBytes(dir / "session.txt", script);
  ASSERT_EQ(RunProgram({"--headless", "--quiet", "--seed", "3", "--data-dir",
                        (dir / "save").string(), "--script", (dir / "session.txt").string(),
                        "--report", (dir / "end.json").string()}),
            0);
  const nlohmann::json first = ReadReport(dir / "10.json");
  ASSERT_TRUE(first.is_object());
  EXPECT_TRUE(first["script"]["refused"].empty()) << first["script"]["refused"].dump();
  EXPECT_EQ(first["state"]["powerUpsCount"], 0);
  EXPECT_EQ(first["state"]["doubleGold"], true);
  for (const PowerUpType put : kAllPowerUpTypes) {
    const std::string name(Name(put));
    EXPECT_EQ(first["state"]["powerUpStateDic"][name], 1) << name;
    EXPECT_EQ(first["powerUps"][name]["usesThisRun"], 1) << name;
  }
  for (int t = 10; t <= 38; ++t) {
    const nlohmann::json report = ReadReport(dir / (std::to_string(t) + ".json"));
    ASSERT_TRUE(report.is_object()) << t;
    for (const PowerUpType put : kAllPowerUpTypes) {
      if (put == PowerUpType::GoldX2) continue;  // it waits for a gold brick, not the clock
      const std::string name(Name(put));
      const double used = 1.5 + ToInt(put);
      const bool running = report["powerUps"][name]["running"];
      // A power-up ends between D and D + 1 s after its use.
      if (t < used + kDuration) {
        EXPECT_TRUE(running) << name << " at " << t << " s";
      }
      if (t >= used + kDuration + 1) {
        EXPECT_FALSE(running) << name << " at " << t << " s";
      }
    }
  }
  const nlohmann::json end = ReadReport(dir / "end.json");
  EXPECT_EQ(end["powerUps"]["countdownArmed"], false);
}

TEST(PowerUpSession, TwoHoursOfAutoplayUseThemAndLeaveNoneRunningPastItsEnd) {
  const TempDir dir;
  ASSERT_EQ(
      RunProgram({"--headless", "--quiet", "--autoplay", "--sim-seconds", "7200", "--data-dir",
                  (dir / "save").string(), "--report", (dir / "end.json").string()}),
      0);
  const nlohmann::json end = ReadReport(dir / "end.json");
  ASSERT_TRUE(end.is_object());
  EXPECT_GE(end["autoplay"]["powerUpsUsed"], 1);
  bool anyRunning = false;
  for (const PowerUpType put : kAllPowerUpTypes) {
    if (put == PowerUpType::GoldX2) continue;
    const std::string name(Name(put));
    const nlohmann::json& p = end["powerUps"][name];
    const bool running = p["running"];
    const int remaining = p["remainingSeconds"];
    // A running one has at most the longest duration left; an ended one nothing.
    if (running) {
      EXPECT_GE(remaining, 0) << name;
      EXPECT_LE(remaining, 120) << name;
    }
    anyRunning |= running;
  }
  EXPECT_EQ(end["powerUps"]["countdownArmed"], anyRunning);
}

}  // namespace
}  // namespace pellmire
