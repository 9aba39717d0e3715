// The headless program's report of the store, from a save holding chosen keys.
#include "app/report/state_report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/prefs/sqlite_prefs.h"
#include "tests/support/test_context.h"
#include "tests/support/writable_state.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;

// Gives each test a directory of its own, named from the process id and the test's name, so tests
// run side by side in several processes don't open each other's save.
class StateReport : public ::testing::Test {
 protected:
  StateReport()
      : dir_(fs::temp_directory_path() /
             ("pellmire-state-report-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // Process ids come round again, so a directory left by a run that broke off could hold old
    // keys; it is emptied before use.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~StateReport() override { fs::remove_all(dir_); }

  // Writes the keys into the save file the program will open.
  template <class Fill>
  void Save(Fill fill) {
    // The store is a local, so it is closed when Save returns and before Run opens the same
    // directory. A failed ASSERT here leaves Save alone; the calling test still goes on to its
    // next line.
    auto opened = engine::SqlitePrefs::Open(dir_);
    ASSERT_TRUE(opened.prefs) << opened.error;
    fill(*opened.prefs);
  }

  // Runs the program headless and reads its report.
  nlohmann::json Run() {
    const std::string report = (dir_ / "report.json").string();
    const std::string dataDir = dir_.string();
    std::vector<std::string> args = {"pellmire", "--headless", "--sim-seconds",
                                     "1",        "--data-dir", dataDir,
                                     "--report", report,       "--quiet"};
    // argv points into the strings of args, so args must stay alive and unchanged until RunApp
    // returns.
    std::vector<char*> argv;
    for (auto& a : args)
      argv.push_back(a.data());
    // The program runs inside the test's process and must have returned before the report is
    // opened. EXPECT is used because ASSERT can't stand in a function that returns a value.
    EXPECT_EQ(RunApp(static_cast<int>(argv.size()), argv.data()), 0);
    std::ifstream in(report);
    // With no report written the stream is empty and parse throws, which fails the test instead of
    // handing back an empty object.
    return nlohmann::json::parse(in);
  }

  fs::path dir_;
};

// The save mixes plain values with ones the store has to correct or compute from. Each expectation
// below traces back to one of these keys or to the default for a key left out.
TEST_F(StateReport, ShowsTheValuesTheStoreDerivesFromTheSave) {
  Save([](engine::PrefsStore& p) {
    p.SetInt("gameLevel", 20);
    p.SetInt("goldCount", -5);          // negative: read as the cap
    p.SetString("money", "a fistful");  // does not parse: zero
    p.SetString("money2", "1.5K");
    p.SetString("bossLevel", "7");  // another type: the default
    p.SetInt("laserLevel", 4);
    p.SetInt("rateTip", -1);
    p.SetInt("ballCount1", 3);
    p.SetInt("ballCount5", 1);
    p.SetInt("powerLevel4", 2);
    p.SetInt("prestigeLevel1", 1);  // ball speed x2
    p.SetInt("prestigeLevel4", 2);  // 40 balls
    p.SetInt("isGetSkill41", 1);    // BASIC power doubled
    p.SetInt("pus2", 1);
  });
  const nlohmann::json report = Run();
  ASSERT_TRUE(report.contains("run"));
  // at() throws on a missing key, while [] on a const json object requires the key to exist.
  const nlohmann::json& s = report.at("state");

  EXPECT_EQ(s["curLevel"], 20);
  EXPECT_EQ(s["defeatBrickCount"], 1801);
  EXPECT_EQ(s["goldCount"], 999999999);
  EXPECT_EQ(s["moneyCount"], "0.00");
  EXPECT_EQ(s["blackBricksCount"], "1.5K");
  // The save holds the text "7" where a number belongs, so the level reported is the default 1,
  // not 7.
  EXPECT_EQ(s["curBossLevel"], 1);
  EXPECT_EQ(s["laserDamage"], 200);
  EXPECT_EQ(s["showRateTip"], false);
  // The sum of the two saved counts, 3 BASIC and 1 CANNON.
  EXPECT_EQ(s["totalBallCount"], 4);
  EXPECT_EQ(s["ballCountDic"]["BASIC"], 3);
  EXPECT_EQ(s["ballCountDic"]["CANNON"], 1);
  // pus2 was saved as 1 and shows under DemonCore; CashedUp has no key in this save and shows -1.
  EXPECT_EQ(s["powerUpStateDic"]["DemonCore"], 1);
  EXPECT_EQ(s["powerUpStateDic"]["CashedUp"], -1);
  EXPECT_EQ(s["ballMaxCount"], 40);
  EXPECT_EQ(s["prestigeBallSpeedIncrease"], 2);
  EXPECT_EQ(s["basicBallPowerx2"], true);

  const nlohmann::json& balls = s["tempBallDataList"];
  // The size is asserted first because the lines below index up to entry 4, and a shorter list
  // must stop the test there.
  ASSERT_EQ(balls.size(), 6u);
  EXPECT_EQ(balls[0]["ballType"], "BASIC");
  // The exponent is the saved ballCount1 of 3: 25 x 3.375 = 84.375, shown with two decimals as
  // 84.38.
  EXPECT_EQ(balls[0]["newBallCost"], "84.38");  // 25 x 1.5^3
  // Power 1 doubled by the skill saved as isGetSkill41; the speed of 2 on the next line comes from
  // prestigeLevel1.
  EXPECT_EQ(balls[0]["finalPower"], 2);
  EXPECT_EQ(balls[0]["finalSpeed"], 2);
  EXPECT_EQ(balls[3]["ballType"], "SCATTER");
  EXPECT_EQ(balls[3]["uiShowSpeed"], 6);
  EXPECT_EQ(balls[3]["finalSpeed"], 5);                // 6 x 0.8 = 4.8
  // As a float 1.3 is slightly less than 1.3, so the product falls just short of 130000 and the
  // text reads 129.99K, not 130K. The same happens to the CANNON cost below, just short of 97500.
  EXPECT_EQ(balls[3]["powerUpgradeCost"], "129.99K");  // 100000 x 1.3f
  EXPECT_EQ(balls[4]["newBallCost"], "97.49K");        // 75000 x 1.3f
  EXPECT_EQ(balls[1]["rangeUpgradeCost"], "1K");

  const nlohmann::json& prestige = s["prestigeDataList"];
  // List positions follow the number in the key: prestigeLevel4 is entry 4 and prestigeLevel1 is
  // entry 1, whose value of 2 would go to 3 with the next upgrade.
  ASSERT_EQ(prestige.size(), 5u);
  EXPECT_EQ(prestige[4]["pType"], "MaxNumberOfBalls");
  EXPECT_EQ(prestige[4]["curValue"], 40);
  EXPECT_EQ(prestige[4]["upgradeCost"], 17);
  EXPECT_EQ(prestige[1]["nextValue"], 3);

  // The key isGetSkill41 reads as skill 4 of tree 1, which is entry 3 counted from 0. Entry 4 must
  // stay false, which shows that the flag landed on one skill and not on its neighbour.
  const nlohmann::json& skills = s["skillDataList"];
  ASSERT_EQ(skills.size(), 24u);
  EXPECT_EQ(skills[3]["treeId"], 1);
  EXPECT_EQ(skills[3]["id"], 4);
  EXPECT_EQ(skills[3]["isGet"], true);
  EXPECT_EQ(skills[4]["isGet"], false);

  // Quitting wrote the money the store holds, whatever the throttle said.
  auto reopened = engine::SqlitePrefs::Open(dir_);
  // The save began with "a fistful" as its money, so finding "0.00" proves that the program wrote
  // its own value back.
  ASSERT_TRUE(reopened.prefs);
  EXPECT_EQ(reopened.prefs->GetString("money"), "0.00");
  EXPECT_EQ(reopened.prefs->GetString("money2"), "1.5K");
}

// Builds the report straight from an initialised store, without running the program, and checks
// that the names are present; apart from the money, values are left to the test above.
TEST_F(StateReport, NamesEveryProgressFieldAndRecordField) {
  testing_support::TestWorld world;
  DataManager& store = MutableStore();
  store.Init();
  const nlohmann::json s = BuildStateReport(store);
  const char* fields[] = {"curLevel",
                          "curBossLevel",
                          "clickDamage",
                          "laserLevel",
                          "laserDamage",
                          "goldCount",
                          "canUseGoldCount",
                          "skillPointsCount",
                          "defeatBrickCount",
                          "defeatBlackBrickCount",
                          "defeatBrickTotalCount",
                          "powerUpsCount",
                          "prestigeCount",
                          "totalBallCount",
                          "showBallIndex",
                          "reach101Level",
                          "showRateTip",
                          "showTrail",
                          "powerUpAddDur",
                          "demonCoreDamageX2",
                          "doubleGold",
                          "ballMaxCount",
                          "prestigeLevelCompleteCashBonus",
                          "prestigeBallSpeedIncrease",
                          "prestigeBallPowerMultiplier",
                          "laserCount",
                          "moneyCount",
                          "blackBricksCount",
                          "ballCountDic",
                          "powerUpStateDic",
                          "retainBlackBricksAfterPrestige",
                          "splashDamage4X",
                          "extraBallDamage2X",
                          "longPressDamage",
                          "offlineCase10x",
                          "powerUpTimex2",
                          "basicBallPowerx2",
                          "speedLimit",
                          "laserAlwaysDamageBlackBrick",
                          "tempBallDataList",
                          "prestigeDataList",
                          "skillDataList"};
  // EXPECT with the name streamed in lets the loop run on, so one run lists each missing field.
  for (const char* f : fields)
    EXPECT_TRUE(s.contains(f)) << f;
  // Money goes out as formatted text with two decimals, not as a JSON number; the same holds for
  // the upgrade cost checked further down.
  EXPECT_EQ(s["moneyCount"], "20.00");
  EXPECT_TRUE(s["moneyCount"].is_string());
  const char* ballFields[] = {"ballType",
                              "ballIndex",
                              "powerLevel",
                              "speedLevel",
                              "power",
                              "nextPower",
                              "finalPower",
                              "speed",
                              "nextSpeed",
                              "uiShowSpeed",
                              "finalSpeed",
                              "finalSpeedSqr",
                              "extraBallLevel",
                              "extraBall",
                              "nextExtraBall",
                              "rangeLevel",
                              "range",
                              "nextRange",
                              "newBallCost",
                              "powerUpgradeCost",
                              "speedUpgradeCost",
                              "extraBallUpgradeCost",
                              "rangeUpgradeCost"};
  // The first ball stands for the list: its record is searched for each name, the other records
  // are not.
  for (const char* f : ballFields)
    EXPECT_TRUE(s["tempBallDataList"][0].contains(f)) << f;
  EXPECT_TRUE(s["tempBallDataList"][0]["speedUpgradeCost"].is_string());
  for (const char* f : {"pType", "curLevel", "upgradeCost", "curValue", "nextValue"}) {
    EXPECT_TRUE(s["prestigeDataList"][0].contains(f)) << f;
  }
}

// The save's doubleGold key alone makes GoldX2 show as running; no power-up is used during the
// run, so the other four must be idle.
TEST_F(StateReport, ThePowerUpsOfARunWithoutAUseShowOnlyTheSavedGoldX2) {
  Save([](engine::PrefsStore& p) { p.SetInt("doubleGold", 1); });
  const nlohmann::json report = Run();
  ASSERT_TRUE(report.contains("powerUps"));
  const nlohmann::json& p = report.at("powerUps");
  for (const char* name : {"CashedUp", "ClickFrenzy", "DemonCore", "SnowBall", "GoldX2"}) {
    // Adds the power-up's name to each failure inside the loop, since the expectations themselves
    // don't print it.
    SCOPED_TRACE(name);
    ASSERT_TRUE(p.contains(name));
    // The name is turned into a std::string so that the comparison is by content; two char
    // pointers would compare by address.
    EXPECT_EQ(p[name]["running"], std::string(name) == "GoldX2");
    // Zero holds for GoldX2 too: it runs from the save without any seconds to count down, which is
    // also why countdownArmed is false below.
    EXPECT_EQ(p[name]["remainingSeconds"], 0);
    EXPECT_EQ(p[name]["usesThisRun"], 0);
  }
  EXPECT_EQ(p["countdownArmed"], false);
  // Five power-ups and countdownArmed make six, so an entry added to the report fails here until
  // the test knows of it.
  EXPECT_EQ(p.size(), 6u);
}

}  // namespace
}  // namespace pellmire
