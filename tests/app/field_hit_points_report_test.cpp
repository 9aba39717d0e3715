// The field report's sum of the standing bricks' hit points, which the
// browser tests read to see a tap land on a brick: a tap on a brick lowers it
// by the tap's damage (1 here: a fresh level's bricks may have no more), and
// the sum is that of the bricks still standing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/prefs/sqlite_prefs.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace pellmire {
namespace {

using namespace testing_support;

TEST(FieldHitPointsReport, ATapOnABrickLowersTheStandingHitPointsByItsDamage) {
  const TempDir dir;
  {
    auto opened = engine::SqlitePrefs::Open(dir / "save");
    ASSERT_NE(opened.prefs, nullptr) << opened.error;
    opened.prefs->SetInt("clickDamage", 1);
  }
  WriteFileBytes(dir / "tap.txt", "at 1 report " + (dir / "before.json").string() +
                                      "\nat 1.2 tap cell 5 5\nat 1.5 report " +
                                      (dir / "after.json").string() + "\n");
  ASSERT_EQ(RunProgram({"--headless", "--quiet", "--seed", "1", "--sim-seconds", "2", "--data-dir",
                        (dir / "save").string(), "--script", (dir / "tap.txt").string()}),
            0);
  const nlohmann::json before = ReadReport(dir / "before.json");
  const nlohmann::json after = ReadReport(dir / "after.json");
  ASSERT_TRUE(before["field"]["hitPointsStanding"].is_number()) << before["field"].dump();
  ASSERT_TRUE(after["field"]["hitPointsStanding"].is_number()) << after["field"].dump();
  // No ball is bought on a fresh save: only the tap hurts the bricks.
  EXPECT_EQ(before["field"]["hitPointsStanding"].get<double>() -
                after["field"]["hitPointsStanding"].get<double>(),
            1.0);
  EXPECT_GT(after["field"]["hitPointsStanding"].get<double>(), 0);
}

}  // namespace
}  // namespace pellmire
