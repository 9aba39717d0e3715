// A claim pressed through the whole program on a mid-game save: what the
// claim resets and what it keeps, in the report of the run and again after a
// restart on the same save.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/prefs/sqlite_prefs.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace pellmire {
namespace {

using namespace testing_support;

// Level 157 with gold, balls of three kinds and their upgrades, power-ups,
// black bricks, lifetime values and two skills: PLASMA keeps two balls, and
// black bricks are kept.
void WriteMidGameSave(const std::filesystem::path& dataDir) {
  auto opened = engine::SqlitePrefs::Open(dataDir);
  ASSERT_NE(opened.prefs, nullptr) << opened.error;
  engine::PrefsStore& p = *opened.prefs;
  p.SetInt("gameLevel", 157);
  p.SetInt("goldCount", 7);
  p.SetInt("cuGoldCount", 4);
  p.SetString("money", "7M");
  p.SetString("money2", "3K");
  p.SetInt("showBallIndex", 3);
  p.SetInt("ballCount1", 10);
  p.SetInt("ballCount2", 5);
  p.SetInt("ballCount3", 3);
  p.SetInt("powerLevel1", 9);
  p.SetInt("speedLevel2", 3);
  p.SetInt("clickDamage", 12);
  p.SetInt("skillPointCount", 6);
  p.SetInt("laserLevel", 3);
  p.SetInt("bossLevel", 2);
  p.SetInt("doubleGold", 1);
  p.SetInt("pusCount", 2);
  p.SetInt("pus0", 1);
  p.SetInt("puaddDur", 1);
  p.SetInt("prestigeLevel2", 2);  // ball power x20
  p.SetInt("isGetSkill32", 1);    // tree 2, skill 3: PLASMA keeps two balls
  p.SetInt("isGetSkill21", 1);    // tree 1, skill 2: black bricks are kept
}

void ExpectClaimed(const nlohmann::json& s) {
  // Reset: a tenth of the level, the run's gold paid out, money, taps,
  // power-ups, balls and their levels.
  EXPECT_EQ(s["curLevel"], 15);
  EXPECT_EQ(s["goldCount"], 0);
  EXPECT_EQ(s["canUseGoldCount"], 11);
  EXPECT_EQ(s["moneyCount"], "50.00");
  EXPECT_EQ(s["clickDamage"], 1);
  EXPECT_EQ(s["powerUpsCount"], 0);
  EXPECT_EQ(s["powerUpAddDur"], false);
  EXPECT_EQ(s["powerUpStateDic"]["ClickFrenzy"], -1);
  EXPECT_EQ(s["ballCountDic"]["BASIC"], 0);
  EXPECT_EQ(s["ballCountDic"]["SNIPER"], 0);
  EXPECT_EQ(s["ballCountDic"]["PLASMA"], 2) << "the retain skill's two balls";
  EXPECT_EQ(s["totalBallCount"], 2);
  for (const nlohmann::json& ball : s["tempBallDataList"]) {
    EXPECT_EQ(ball["powerLevel"], 1) << ball["ballType"];
    EXPECT_EQ(ball["speedLevel"], 1) << ball["ballType"];
  }
  // Kept: the claims, the spendable gold's upgrades, skills and their
  // effects, lifetime levels and flags.
  EXPECT_EQ(s["prestigeCount"], 1);
  EXPECT_EQ(s["prestigeBallPowerMultiplier"], 20);
  EXPECT_EQ(s["blackBricksCount"], "3K");
  EXPECT_EQ(s["skillPointsCount"], 6);
  EXPECT_EQ(s["laserLevel"], 3);
  EXPECT_EQ(s["curBossLevel"], 2);
  EXPECT_EQ(s["doubleGold"], true);
  EXPECT_EQ(s["reach101Level"], true);
  EXPECT_EQ(s["showBallIndex"], 3);
}

TEST(ClaimSession, APlainClaimOnAMidGameSaveResetsTheRunAndKeepsTheRestAcrossARestart) {
  const TempDir dir;
  WriteMidGameSave(dir / "save");
  // The dialog's claim is pressed at 2 s and happens at the next frame's
  // input; the report comes before the new level's first hit (0.1 s later).
  WriteFileBytes(dir / "claim.txt",
                 "at 1 press MainPanelCanvas/Root/SystemButton[3]\n"
                 "at 1.5 press PrestigeCanvas/Root/Card/ClaimButton\n"
                 "at 2 press PrestigeCanvas/Root/DialogDim/DialogCard/ConfirmBtn\n"
                 "at 2.1 report " +
                     (dir / "claimed.json").string() + "\n");
  ASSERT_EQ(
      RunProgram({"--headless", "--quiet", "--seed", "3", "--sim-seconds", "2.1", "--data-dir",
                  (dir / "save").string(), "--script", (dir / "claim.txt").string()}),
      0);
  const nlohmann::json claimed = ReadReport(dir / "claimed.json");
  ASSERT_TRUE(claimed.is_object());
  EXPECT_TRUE(claimed["script"]["refused"].empty()) << claimed["script"]["refused"].dump();
  {
    SCOPED_TRACE("in the run");
    ExpectClaimed(claimed["state"]);
  }
  ASSERT_EQ(RunProgram({"--headless", "--quiet", "--sim-seconds", "0", "--data-dir",
                        (dir / "save").string(), "--report", (dir / "again.json").string()}),
            0);
  const nlohmann::json again = ReadReport(dir / "again.json");
  ASSERT_TRUE(again.is_object());
  SCOPED_TRACE("after a restart");
  ExpectClaimed(again["state"]);
}

}  // namespace
}  // namespace pellmire
