// A headless run started as if the save had been left a while ago: the
// offline earnings panel opens, and the report says what it offered.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/raw_db.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace app_test {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

nlohmann::json RunAndReport(const TempDir& dir, std::vector<std::string> extra,
                            const std::string& seconds = "1") {
  const fs::path report = dir / "report.json";
  std::vector<std::string> args{"--headless",        "--sim-seconds", seconds,    "--data-dir",
                                dir.Path().string(), "--quiet",       "--report", report.string()};
  args.insert(args.end(), extra.begin(), extra.end());
  EXPECT_EQ(RunProgram(args), 0);
  return nlohmann::json::parse(ReadFileBytes(report));
}

TEST(AwayRun, TheReportShowsTheOfflineRewardOfARunStartedAsIfLeftLongAgo) {
  const TempDir dir;
  const nlohmann::json fresh = RunAndReport(dir, {});
  // Level 1 and no ball: no panel, so nothing offered.
  EXPECT_EQ(
      fresh["offline"],
      (nlohmann::json{{"awaySeconds", nullptr}, {"minutesPaid", nullptr}, {"reward", nullptr}}));
  RawDb(dir / "prefs.sqlite3")
      .Exec(
          "INSERT OR REPLACE INTO prefs VALUES ('gameLevel', 'int', 5), "
          "('ballCount1', 'int', 1), ('powerLevel1', 'int', 12)");
  // 1 h 10 min 30 s away: an hour of minutes paid, at power 12.
  const nlohmann::json away = RunAndReport(dir, {"--away", "4230"});
  const nlohmann::json& offline = away["offline"];
  // The start itself may pass a second of the local clock.
  EXPECT_GE(offline["awaySeconds"].get<std::int64_t>(), 4230);
  EXPECT_LE(offline["awaySeconds"].get<std::int64_t>(), 4232);
  EXPECT_EQ(offline["minutesPaid"], 60);
  EXPECT_EQ(offline["reward"], "720.00");
  // The absence was paid: the next plain start offers nothing.
  EXPECT_EQ(RunAndReport(dir, {})["offline"]["reward"], nullptr);
}

// Each record in the panel's order with its count, also from a run of no frame.
TEST(AwayRun, TheReportListsTheAchievementsOfTheSave) {
  for (const char* seconds : {"0", "1"}) {
    const TempDir dir;
    RunAndReport(dir, {});
    RawDb(dir / "prefs.sqlite3")
        .Exec(
            "INSERT OR REPLACE INTO prefs VALUES ('gameLevel', 'int', 260), "
            "('acBallDamage2', 'int', 4321), ('breakBBCount', 'int', 7)");
    const nlohmann::json report = RunAndReport(dir, {}, seconds);
    const nlohmann::json& records = report["achievements"];
    ASSERT_EQ(records.size(), 13u) << seconds;
    EXPECT_EQ(records[0]["id"], "BallDamage.BASIC");
    EXPECT_EQ(records[1],
              (nlohmann::json{{"id", "BallDamage.PLASMA"}, {"count", 4321}, {"finished", false}}));
    EXPECT_EQ(records[9],
              (nlohmann::json{{"id", "BreakBlackBricksCount"}, {"count", 7}, {"finished", false}}));
    EXPECT_EQ(records[10]["id"], "ReachLevel");
    EXPECT_GE(records[10]["count"].get<int>(), 260);
    EXPECT_EQ(records[10]["finished"], true);
    EXPECT_EQ(records[12]["id"], "BreakBricksCount");
  }
}

TEST(AwayRun, AwayTakesWholeSecondsOnly) {
  const TempDir dir;
  for (const char* bad : {"-5", "1.5", "x", "1000000001"}) {
    EXPECT_NE(
        RunProgram({"--headless", "--data-dir", dir.Path().string(), "--quiet", "--away", bad}), 0)
        << bad;
  }
}

}  // namespace
}  // namespace app_test
