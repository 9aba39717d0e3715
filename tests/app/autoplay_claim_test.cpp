// An hour of the autoplayer from a fresh save, through the whole program:
// it climbs past level 100, claims through the prestige panel and spends the
// gold, and the report says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace pellmire {
namespace {

using testing_support::ReadReport;
using testing_support::RunProgram;
using testing_support::TempDir;

TEST(AutoplayClaim, AnHourFromAFreshSaveClaimsAndBuysPrestigeLevels) {
  const TempDir dir;
  ASSERT_EQ(
      RunProgram({"--headless", "--quiet", "--autoplay", "--sim-seconds", "3600", "--seed", "1",
                  "--data-dir", (dir / "save").string(), "--report", (dir / "end.json").string()}),
      0);
  const nlohmann::json end = ReadReport(dir / "end.json");
  ASSERT_TRUE(end.is_object());
  const nlohmann::json& autoplay = end["autoplay"];
  const nlohmann::json& state = end["state"];
  EXPECT_GE(state["prestigeCount"], 1);
  EXPECT_EQ(autoplay["prestigeClaims"], state["prestigeCount"]);
  EXPECT_GE(autoplay["prestigeGoldClaimed"], 5);
  EXPECT_GE(autoplay["prestigeUpgradesBought"], 1);
  // The levels bought are the upgrades' levels, and the gold left is at most
  // what the claims and the gold offers paid.
  int levels = 0;
  for (const nlohmann::json& row : state["prestigeDataList"])
    levels += row["curLevel"].get<int>();
  EXPECT_EQ(levels, autoplay["prestigeUpgradesBought"]);
  EXPECT_LE(state["canUseGoldCount"].get<int>(), autoplay["prestigeGoldClaimed"].get<int>() +
                                                     end["offers"]["amounts"]["gold"].get<int>());
}

}  // namespace
}  // namespace pellmire
