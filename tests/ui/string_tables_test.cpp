/*
 * Checks the loaded language tables against one another and against a hand-kept list of the keys
 * the game looks up. The suite's setup parses each language file into one shared vector, which the
 * three tests then only read. They compare the table names, the key sets, and lastly each listed
 * text with the number of arguments its callers pass. A key or argument count changed in the game
 * has to be changed in the list too, or the last test checks the wrong thing.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ui/composite_format.h"
#include "ui/language_files.h"
#include "ui/language_table.h"

namespace pellmire {
namespace {

// Every key the game looks up, with the number of arguments its callers pass
// ({0} .. {n-1} must all appear in each text, and nothing beyond them).
struct KeyUse {
  // Compared exactly, capitals included, with the keys of a table's entries.
  std::string key;
  // The placeholders count from zero, so 2 demands {0} and {1} and forbids {2}.
  int args;
};

// Builds the list anew on each call: first the fixed keys with their counts, then the keys put
// together from name lists. A composed key takes no arguments; a text that does take some belongs
// in the fixed part.
std::vector<KeyUse> KeysTheGameUses() {
  std::vector<KeyUse> keys = {
      // rating prompt
      {"rate_tip", 0},
      {"rate_ok", 0},
      {"rate_cancel", 0},
      // power-ups: the demon core's description takes its damage
      {"puD_DemonCore", 1},
      // boss skills
      {"bsd_RestoresHp", 2},
      {"bsd_HalfDamage", 1},
      {"bsd_DoubleDamage", 1},
      // two items of a list, as the language joins them
      {"listJoin", 2},
      {"bsd_TimeLimit", 1},
      {"bsd_FreezesSniperBall", 3},
      {"bsd_FreezesBallsInTarget", 2},
      {"bsd_Shield", 2},
      // boss screen
      {"title_boss", 0},
      {"buyBtn", 0},
      {"FIGHTBossTip", 0},
      {"fightBossBrick", 0},
      {"noBBTip", 0},
      {"noGoldTip", 0},
      {"noMoneyTip", 0},
      {"skillPoint", 1},
      {"skillPointCost", 1},
      {"skillTip1", 0},
      {"skillTip2", 0},
      // prestige
      {"title_prestige", 0},
      {"prestigeTip", 0},
      {"prestigeTip2", 0},
      {"prestigeTip3", 1},
      {"claimBtn", 0},
      {"claimIntroBtn", 0},
      {"claimIntroContent", 0},
      {"btnOK", 0},
      {"btnCancel", 0},
      {"btnAdClaim", 0},
      {"adClaimTip1", 0},
      {"adClaimTip2", 0},
      {"adClaimTip3", 0},
      {"nextGoldLevel", 1},
      {"claimGetGold", 1},
      {"canUseGold", 1},
      {"pDLevelCompleteReward", 2},
      {"pDBallSpeed", 2},
      {"pDBallPower", 2},
      {"pDUnlockVausLaser", 1},
      {"pDMaxNumberOfBalls", 2},
      // achievements
      {"title_Ach", 0},
      {"acDBallDamage", 0},
      {"acDPowerUps", 0},
      {"acDPrestigeTimes", 1},
      {"acDEachBallHaveCount", 1},
      {"acDBreakBlackBricksCount", 1},
      {"acDBreakBricksCount", 1},
      {"acDReachLevel", 1},
      {"acDUnlockLasersCount", 1},
      // offline earnings: hours, minutes, reward, power, minutes paid, factor
      {"offlineTitle", 0},
      {"offlineTime", 0},
      {"offlineTip", 6},
      {"btnGet", 0},
      {"btnGet10x", 1},
      {"adGetMoney", 1},
      // reward offers
      {"adOk", 0},
      {"adCancel", 0},
      {"adRewardMoney", 1},
      {"adRewardGold", 1},
      {"adRewardSkillPoint", 1},
      {"adGetGold", 1},
      {"adGetSkillPoint", 1},
      // main panel: level, bonus, reward
      {"levelCompleteReward", 3},
      {"maxBallCountTip", 0},
      {"power", 0},
      {"speed", 0},
      {"range", 0},
      {"extraBallCount", 0},
      // upgrades
      {"title_Upgrade", 0},
      {"clickX", 0},
      {"lasers", 0},
      {"maxLevelTip", 0},
      {"btn_delete", 0},
      {"btn_deletecon", 0},
      // power-up panel
      {"title_PowerUp", 0},
      {"addDur60s", 0},
      {"addDurTip", 0},
      {"demonCoreDX2", 0},
      {"powerUpCount", 1},
      {"powerUpTip", 0},
      {"powerUsBricksCount", 1},
      {"nextPowerUp", 1},
      {"puDuration", 1},
      {"puGoldX2", 0},
      // the sponsor screen a video plays in a window
      {"sponsorTitle", 0},
      {"sponsorCountdown", 1},
      {"sponsorEarned", 0},
      // settings
      {"title_setting", 0},
      {"privacy", 0},
      {"userAgreement", 0},
      {"btn_Rate", 0},
      {"btn_BILI", 0},
      {"btn_qun", 0},
      {"btn_adSupport", 0},
      {"btn_afd", 0},
      {"btn_more", 0},
      {"btn_wipeall", 0},
      {"giftCodeBtn", 0},
      {"sound_on", 0},
      {"sound_off", 0},
      {"music_on", 0},
      {"music_off", 0},
      {"trail_on", 0},
      {"trail_off", 0},
  };
  // Keys made from the game's value names.
  for (const char* ball : {"BASIC", "PLASMA", "SNIPER", "SCATTER", "CANNON", "POISON"}) {
    // "BASIC" gives "BASIC_n" and "BASIC_d".
    keys.push_back({std::string(ball) + "_n", 0});
    keys.push_back({std::string(ball) + "_d", 0});
  }
  for (const char* powerUp : {"CashedUp", "ClickFrenzy", "DemonCore", "SnowBall", "GoldX2"}) {
    keys.push_back({std::string("puN_") + powerUp, 0});
    // DemonCore's description is already in the fixed part with one argument. Listed here as well
    // with none, its {0} would be reported as wanting too many arguments.
    if (std::string(powerUp) != "DemonCore") keys.push_back({std::string("puD_") + powerUp, 0});
  }
  for (const char* boss : {"BlockHero", "Octopus", "Dinosaur", "IronBrick", "Cock", "IceBrick",
                           "Tauren", "MissVampire", "Nurse", "Pirate", "LBlock", "MrVampire",
                           "TBlock", "Robot", "Cowboy", "MasterMind"}) {
    keys.push_back({std::string(boss) + "_bn", 0});
  }
  for (const char* skill : {"RestoresHp", "HalfDamage", "DoubleDamage", "TimeLimit",
                            "FreezesSniperBall", "FreezesBallsInTarget", "Shield"}) {
    // Only the "bsn_" and "Dis" texts are made here, as they take no arguments. The "bsd_" texts
    // of the same skills differ in their counts and stand in the fixed part.
    keys.push_back({std::string("bsn_") + skill, 0});
    keys.push_back({std::string("Dis") + skill, 0});
  }
  // Six trees of four skills give 24 keys, "skill1-1" to "skill6-4".
  for (int tree = 1; tree <= 6; ++tree) {
    for (int skill = 1; skill <= 4; ++skill) {
      keys.push_back({"skill" + std::to_string(tree) + "-" + std::to_string(skill), 0});
    }
  }
  for (const char* step : {"ClickBrick", "PowerUp", "Achievement", "Prestige", "Boss"}) {
    keys.push_back({std::string("guide_") + step, 0});
  }
  return keys;
}

// Holds the parsed tables in static storage, because gtest makes a new fixture object for each
// test and members would mean reading the files again.
class ShippedTables : public ::testing::Test {
 protected:
  // gtest calls this before the suite's first test. It appends to the shared vector, so the tests
  // must leave that vector as they find it.
  static void SetUpTestSuite() {
    for (const LanguageFile& file : LoadLanguageFiles(FindLanguageDir())) {
      tables().push_back({file.name, ParseLanguageTable(file.text)});
    }
  }
  struct Named {
    std::string name;
    LanguageTable table;
  };
  // The vector is created on the first call and handed out by reference, so the setup fills the
  // same one the tests read.
  static std::vector<Named>& tables() {
    static std::vector<Named> loaded;
    return loaded;
  }
};

TEST_F(ShippedTables, TheThreeTablesAreShippedWithoutRepeatedKeys) {
  std::set<std::string> names;
  for (const auto& [name, table] : tables()) {
    names.insert(name);
    EXPECT_TRUE(table.duplicateKeys.empty()) << name;
  }
  // Comparing whole sets fails on a missing table as well as on an unexpected one. A new language
  // has to be added here and to the table count in the last test.
  EXPECT_EQ(names, (std::set<std::string>{"Chinese", "ChineseT", "English"}));
}

TEST_F(ShippedTables, AllTablesHaveTheSameKeys) {
  // Stops here when nothing was loaded, since front() on an empty vector is undefined.
  ASSERT_FALSE(tables().empty());
  std::set<std::string> reference;
  // The first table loaded serves as the yardstick. A key only it has shows up as a difference in
  // each of the others.
  for (const auto& [key, text] : tables().front().table.entries)
    reference.insert(key);
  for (const auto& [name, table] : tables()) {
    std::set<std::string> keys;
    for (const auto& [key, text] : table.entries)
      keys.insert(key);
    // Equality works both ways: a key too many fails just like a key too few.
    EXPECT_EQ(keys, reference) << name << " differs from " << tables().front().name;
  }
}

TEST_F(ShippedTables, EveryKeyTheGameUsesHasATextWithItsPlaceholders) {
  // Without this an empty vector would let the loops below pass with nothing checked.
  ASSERT_EQ(tables().size(), 3u);
  for (const auto& [name, table] : tables()) {
    for (const KeyUse& use : KeysTheGameUses()) {
      // Adds the table and key to each failure message below, which would not name them otherwise.
      SCOPED_TRACE(name + ": " + use.key);
      const auto found = table.entries.find(use.key);
      // An assertion rather than an expectation, because the next line dereferences the iterator.
      // It ends the test at the first missing key, so further missing keys show only on later
      // runs.
      ASSERT_NE(found, table.entries.end());
      const std::string& text = found->second;
      EXPECT_FALSE(text.empty());
      for (int i = 0; i < use.args; ++i) {
        // Looks for the bare form: with two arguments, "{0}" and "{1}". A placeholder carrying a
        // format, such as "{0:N}", would not be found.
        EXPECT_NE(text.find("{" + std::to_string(i) + "}"), std::string::npos)
            << "missing {" << i << "} in \"" << text << "\"";
      }
      // Every placeholder is filled by the arguments the callers pass.
      std::vector<std::string> args;
      for (int i = 0; i < use.args; ++i)
        args.push_back("x");
      // The loop above catches a placeholder too few, this catches one too many: with one
      // argument, a text holding "{1}" sets the flag. The value "x" does not matter, as the
      // formatted result is dropped.
      bool missing = false;
      FormatComposite(text, args, &missing);
      EXPECT_FALSE(missing) << "\"" << text << "\" wants more than " << use.args << " arguments";
    }
  }
}

}  // namespace
}  // namespace pellmire
