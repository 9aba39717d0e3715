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

// The report at the end of an autoplayed fresh save (null when the run failed).
nlohmann::json Autoplay(const std::string& seconds, const std::string& seed) {
  const TempDir dir;
  if (RunProgram({"--headless", "--quiet", "--autoplay", "--sim-seconds", seconds, "--seed", seed,
                  "--data-dir", (dir / "save").string(), "--report",
                  (dir / "end.json").string()}) != 0) {
    return nullptr;
  }
  return ReadReport(dir / "end.json");
}

TEST(AutoplayClaim, AnHourFromAFreshSaveClaimsAndBuysPrestigeLevels) {
  const nlohmann::json end = Autoplay("3600", "1");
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

// Seed 4's runs gain gold steadily: with the slow-down alone it claims once
// in four hours. It claims again at level 100 of its second run, where the
// claim at least doubles the gold it holds in prestige.
TEST(AutoplayClaim, ASteadyRunClaimsAgainOnceTheClaimDoublesItsPrestigeGold) {
  const nlohmann::json end = Autoplay("1800", "4");
  ASSERT_TRUE(end.is_object());
  EXPECT_GE(end["state"]["prestigeCount"], 2);
  EXPECT_EQ(end["autoplay"]["prestigeClaims"], end["state"]["prestigeCount"]);
}

}  // namespace
}  // namespace pellmire
