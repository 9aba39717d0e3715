// A boss fight pressed through the whole program on a save with black
// bricks: bought on the boss panel, a skill disabled on the overlay, won by
// a tap, its result closed and the skill point spent, as the report says.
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

// Level 31 (no reward offer over the field), the boss button shown, black
// bricks for one fight of boss level 1 and one disable, 3 gold for the time
// limit's, and taps that take the boss's 650K at once.
void WriteFightSave(const std::filesystem::path& dataDir) {
  auto opened = engine::SqlitePrefs::Open(dataDir);
  ASSERT_NE(opened.prefs, nullptr) << opened.error;
  engine::PrefsStore& p = *opened.prefs;
  p.SetInt("gameLevel", 31);
  p.SetInt("reach101", 1);
  p.SetString("money2", "2.5K");
  p.SetInt("cuGoldCount", 3);
  p.SetInt("clickDamage", 999999);
}

TEST(BossSession, AFightBoughtWithBlackBricksIsWonAndItsSkillPointSpent) {
  const TempDir dir;
  WriteFightSave(dir / "save");
  // Block Hero's offers: half damage, freeze zone, healing, time limit.
  // Cell (7, 12) is the boss brick's upper part, under the overlay's name.
  WriteFileBytes(dir / "fight.txt",
                 "at 1 press MainPanelCanvas/Root/SystemButton[4]\n"
                 "at 1.5 press BossCanvas/Root/Card/Body/Fight/FightButton\n"
                 "at 2 report " +
                     (dir / "fighting.json").string() +
                     "\n"
                     "at 2.5 press BossBrickCanvas/Root/Disable/Offer[3]\n"
                     "at 2.8 report " +
                     (dir / "disabled.json").string() +
                     "\n"
                     "at 3 tap cell 7 12\n"
                     "at 3.5 report " +
                     (dir / "won.json").string() +
                     "\n"
                     "at 4 press BossResultCanvas/Root/Dim/Card/OKBtn\n"
                     "at 4.5 press MainPanelCanvas/Root/SystemButton[4]\n"
                     "at 5 press BossCanvas/Root/Card/Body/Tree[0]/Item[0]\n"
                     "at 5.5 press BossCanvas/Root/Card/Body/BuyButton\n"
                     "at 6 report " +
                     (dir / "end.json").string() + "\n");
  ASSERT_EQ(RunProgram({"--headless", "--quiet", "--seed", "3", "--sim-seconds", "6", "--data-dir",
                        (dir / "save").string(), "--script", (dir / "fight.txt").string()}),
            0);
  const auto read = [&dir](const char* name) { return ReadReport(dir / name); };
  const nlohmann::json fighting = read("fighting.json");
  const nlohmann::json disabled = read("disabled.json");
  const nlohmann::json won = read("won.json");
  const nlohmann::json end = read("end.json");
  ASSERT_TRUE(fighting.is_object() && disabled.is_object() && won.is_object() && end.is_object());
  EXPECT_TRUE(end["script"]["refused"].empty()) << end["script"]["refused"].dump();

  // In the fight: boss level 1, a Block Hero, paid with 1000 black bricks.
  const nlohmann::json& boss = fighting["boss"];
  EXPECT_EQ(boss["inFight"], true);
  EXPECT_EQ(boss["fightBossLevel"], 1);
  EXPECT_EQ(boss["bossType"], "BlockHero");
  EXPECT_EQ(boss["nextFightHp"], boss["fullHp"]);
  EXPECT_EQ(boss["skills"].size(), 5U);
  EXPECT_EQ(fighting["state"]["blackBricksCount"], "1.5K");
  EXPECT_EQ(fighting["state"]["curBossLevel"], 1);

  // The time limit bought off for its 3 gold.
  bool timeLimitDisabled = false;
  for (const nlohmann::json& skill : disabled["boss"]["skills"]) {
    if (skill["type"] == "TimeLimit") timeLimitDisabled = skill["state"] == "Disabled";
  }
  EXPECT_TRUE(timeLimitDisabled) << disabled["boss"]["skills"].dump();
  EXPECT_EQ(disabled["state"]["canUseGoldCount"], 0);
  EXPECT_EQ(disabled["boss"]["inFight"], true);

  // Won: the boss level rose and the skill point came.
  EXPECT_EQ(won["boss"]["inFight"], false);
  EXPECT_EQ(won["boss"]["lastEnd"]["result"], "Won");
  EXPECT_EQ(won["state"]["curBossLevel"], 2);
  EXPECT_EQ(won["state"]["skillPointsCount"], 1);
  // The next fight's full hit points are there with no fight on: level 2's.
  EXPECT_NE(won["boss"]["nextFightHp"], boss["fullHp"]);

  // The point went on the first skill: basic balls hurt black bricks.
  EXPECT_EQ(end["state"]["skillPointsCount"], 0);
  EXPECT_EQ(end["state"]["BallAlwaysDamageBlackBrickDic"]["BASIC"], true);
  EXPECT_EQ(end["state"]["skillDataList"][0]["isGet"], true);
  EXPECT_EQ(end["boss"]["phase"], "None");
  EXPECT_EQ(end["field"]["activeBrickCount"].get<int>(),
            won["field"]["activeBrickCount"].get<int>())
      << "the level came back as it was";
}

}  // namespace
}  // namespace pellmire
