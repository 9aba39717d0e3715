// Two hours of the autoplayer from a fresh save, through the whole program:
// it keeps its black bricks through the claims, buys a fight when the field
// is strong enough, wins it and spends the points down the skill chains.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace pellmire {
namespace {

using testing_support::ReadReport;
using testing_support::RunProgram;
using testing_support::TempDir;

TEST(AutoplayBoss, TwoHoursFromAFreshSaveWinAFightAndSpendItsPoint) {
  const TempDir dir;
  ASSERT_EQ(
      RunProgram({"--headless", "--quiet", "--autoplay", "--sim-seconds", "7200", "--seed", "1",
                  "--data-dir", (dir / "save").string(), "--report", (dir / "end.json").string()}),
      0);
  const nlohmann::json end = ReadReport(dir / "end.json");
  ASSERT_TRUE(end.is_object());
  const nlohmann::json& autoplay = end["autoplay"];
  const nlohmann::json& state = end["state"];
  EXPECT_GE(autoplay["bossFightsWon"].get<int>(), 1);
  EXPECT_EQ(state["curBossLevel"].get<int>(), 1 + autoplay["bossFightsWon"].get<int>());
  // Every fight bought ended, won, lost or left, or is on at the end.
  const int ended = autoplay["bossFightsWon"].get<int>() + autoplay["bossFightsLost"].get<int>() +
                    autoplay["bossFightsLeft"].get<int>();
  const int on = end["boss"]["phase"] == "None" ? 0 : 1;
  EXPECT_EQ(autoplay["bossFightsBought"].get<int>(), ended + on);
  // The points of the fights and the offers went down the chains in order.
  int spent = 0;
  bool gap = false;
  bool earlierMissing = false;
  for (const nlohmann::json& skill : state["skillDataList"]) {
    if (skill["isGet"].get<bool>()) {
      spent += 1 << (skill["id"].get<int>() - 1);
      gap = gap || earlierMissing;
    } else {
      earlierMissing = true;
    }
  }
  EXPECT_FALSE(gap) << "a skill learned after one not learned";
  EXPECT_GT(spent, 0);
  EXPECT_EQ(
      state["skillPointsCount"].get<int>() + spent,
      end["offers"]["amounts"]["skillPoints"].get<int>() + autoplay["bossFightsWon"].get<int>());
  EXPECT_TRUE(state["retainBlackBricksAfterPrestige"].get<bool>());
}

}  // namespace
}  // namespace pellmire
