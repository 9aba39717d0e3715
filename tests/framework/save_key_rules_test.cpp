// The rules every row of the save-key table is held to when it compiles, each
// shown to refuse the row it exists for; and the typed reads and writes.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/memory_prefs.h"
#include "framework/save_keys.h"

namespace framework_test {
namespace {

using namespace pellmire;
using namespace pellmire::save_cells;

// Fills in the parts that most cases do not care about, leaving the pattern, value and index
// ranges to vary. The key itself is the same for each row, since the cases differ only in what the
// rules are given to judge.
SaveKeyRow RowOf(std::string_view pattern, SaveValue value, std::array<SaveIndex, 2> indices = {}) {
  return {SaveKey::Money, pattern, value, AtOnce(), Any(), "", indices};
}

TEST(SaveKeyRules, EachRuleRefusesTheRowItIsFor) {
  struct Case {
    const char* what;
    SaveKeyRow row;
    // A plain function pointer lets one table mix cases for different rules, each row naming the
    // one rule it is tested against. Other rules might also refuse the row, but they are not
    // asked.
    bool (*rule)(const SaveKeyRow&);
    // Each of the four rules has at least one row it must accept, so a rule that refused
    // everything would fail too.
    bool holds;
  };
  // For ambiguity, the width of the numbers decides. Two single digits side by side, as in 23,
  // split only one way, so ranges 1 to 4 and 1 to 6 pass, while a range reaching 11 is refused in
  // front of another placeholder. The same range width is accepted at the end of a name, where
  // nothing follows. For defaults, 0 is refused for a flag, which is stored as 1 or -1, and a
  // level starting from 1 may default to 1 but not to 0.
  const Case cases[] = {
      {"an int key of a text encoding", RowOf("k", {SaveType::Int, SaveEncoding::BigNumber, 0, {}}),
       save_rules::TypeFitsEncoding, false},
      {"a text key of a flag", RowOf("k", {SaveType::String, SaveEncoding::Flag, 0, {}}),
       save_rules::TypeFitsEncoding, false},
      {"a text key of a big number", RowOf("k", Text(SaveEncoding::BigNumber, "0")),
       save_rules::TypeFitsEncoding, true},
      {"a placeholder without numbers", RowOf("k{0}", Number(0)), save_rules::IndicesFitName,
       false},
      {"numbers without a placeholder", RowOf("k", Number(0), Index(1, 6, "")),
       save_rules::IndicesFitName, false},
      {"a second placeholder without numbers", RowOf("k{0}{1}", Number(0), Index(1, 6, "")),
       save_rules::IndicesFitName, false},
      {"two placeholders with their numbers",
       RowOf("k{0}{1}", Number(0), Indices({1, 4, ""}, {1, 6, ""})), save_rules::IndicesFitName,
       true},
      {"two placeholders of up to two digits side by side",
       RowOf("isGetSkill{0}{1}", Flag(-1), Indices({1, 11, ""}, {1, 6, ""})),
       save_rules::NameIsUnambiguous, false},
      {"two placeholders of one digit side by side",
       RowOf("isGetSkill{0}{1}", Flag(-1), Indices({1, 4, ""}, {1, 6, ""})),
       save_rules::NameIsUnambiguous, true},
      {"a placeholder of two digits before a digit", RowOf("k{0}2", Number(0), Index(0, 12, "")),
       save_rules::NameIsUnambiguous, false},
      {"a placeholder of negative numbers before a digit",
       RowOf("k{0}2", Number(0), Index(-1, 1, "")), save_rules::NameIsUnambiguous, false},
      {"a placeholder of two digits at the end", RowOf("k{0}", Number(0), Index(0, 12, "")),
       save_rules::NameIsUnambiguous, true},
      {"a flag defaulting to 0", RowOf("k", Flag(0)), save_rules::DefaultInRange, false},
      {"a level defaulting below its range",
       {SaveKey::Money, "k", Number(0), AtOnce(), From(1), "", {}},
       save_rules::DefaultInRange,
       false},
      {"a level defaulting to its floor",
       {SaveKey::Money, "k", Number(1), AtOnce(), From(1), "", {}},
       save_rules::DefaultInRange,
       true},
      {"a switch defaulting above its range",
       {SaveKey::Money, "k", Switch(3), AtOnce(), Between(1, 2), "", {}},
       save_rules::DefaultInRange,
       false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.rule(c.row), c.holds) << c.what;
  }
}

// Mixes typed access with raw access to the same store: a typed write is checked through the raw
// value, and a raw write through the typed read. This pins down the stored form as well as the
// round trip.
TEST(SaveKeys, ReadAndWriteKeepTheEncodingOfTheRow) {
  // One store serves the whole test, so later sections see what earlier ones left, and a key not
  // written yet still reads as its default.
  engine::MemoryPrefs prefs;
  SaveKeys::Write<SaveKey::RateTip>(prefs, false);
  // The fallback 0 is neither stored form of a flag, so a missing key could not pass for -1 here
  // or for 1 below.
  EXPECT_EQ(prefs.GetInt("rateTip", 0), -1) << "a flag off is stored as -1";
  SaveKeys::Write<SaveKey::IsGetSkill>(prefs, true, 2, 5);
  EXPECT_EQ(prefs.GetInt("isGetSkill25", 0), 1) << "a flag on is stored as 1";
  EXPECT_TRUE(SaveKeys::Read<SaveKey::IsGetSkill>(prefs, 2, 5));
  // The order of the numbers matters: 5, 2 names isGetSkill52, which was never written, and not
  // the isGetSkill25 set above.
  EXPECT_FALSE(SaveKeys::Read<SaveKey::IsGetSkill>(prefs, 5, 2));

  struct FlagCase {
    int stored;
    bool reads;
  };
  // Only the sign counts when a flag is read: anything above zero is on, while zero and negatives
  // are off.
  for (const FlagCase c : {FlagCase{5, true}, FlagCase{1, true}, FlagCase{0, false},
                           FlagCase{-1, false}, FlagCase{-7, false}}) {
    prefs.SetInt("showTrail", c.stored);
    EXPECT_EQ(SaveKeys::Read<SaveKey::ShowTrail>(prefs), c.reads) << c.stored;
  }

  struct GoldCase {
    int stored;
    int reads;
  };
  // Any negative amount reads as 999999999, not just -1, while zero and positive amounts come back
  // unchanged.
  for (const GoldCase c :
       {GoldCase{-1, 999999999}, GoldCase{-5, 999999999}, GoldCase{0, 0}, GoldCase{41, 41}}) {
    prefs.SetInt("cuGoldCount", c.stored);
    EXPECT_EQ(SaveKeys::Read<SaveKey::CanUseGoldCount>(prefs), c.reads) << c.stored;
  }
  // Counts never load below zero; gold and points load a negative as the cap
  // and keep a value above it.
  prefs.SetInt("prestigeC", -4);
  // A negative count becomes 0, unlike the negative gold above, which becomes the cap.
  EXPECT_EQ(SaveKeys::Read<SaveKey::PrestigeCount>(prefs), 0);
  prefs.SetInt("cuGoldCount", 2000000000);
  EXPECT_EQ(SaveKeys::Read<SaveKey::CanUseGoldCount>(prefs), 2000000000);
  // Levels load within 1 and the highest any formula holds.
  for (const auto& [stored, loads] :
       {std::pair{2147483647, 10000000}, std::pair{100000000, 10000000}, std::pair{-7, 1},
        std::pair{0, 1}, std::pair{57, 57}}) {
    prefs.SetInt("gameLevel", stored);
    EXPECT_EQ(SaveKeys::Read<SaveKey::GameLevel>(prefs), loads) << stored;
  }

  SaveKeys::Write<SaveKey::Money>(prefs, "1.5K");
  EXPECT_EQ(SaveKeys::Read<SaveKey::Money>(prefs), "1.5K");
  // The loop above left the number 57 under this key. Reading 1 now shows that the text is not
  // parsed and that the older number is not found either.
  prefs.SetString("gameLevel", "57");
  EXPECT_EQ(SaveKeys::Read<SaveKey::GameLevel>(prefs), 1) << "another type reads as the default";
  SaveKeys::Write<SaveKey::Sound>(prefs, 7);
  EXPECT_EQ(SaveKeys::Read<SaveKey::Sound>(prefs), 7) << "a switch reads as the number it holds";
  // Music has not been written in this test, so this is the default from its row, and the write to
  // Sound has not affected it.
  EXPECT_EQ(SaveKeys::Read<SaveKey::Music>(prefs), kSaveSwitchOn);
}

}  // namespace
}  // namespace framework_test
