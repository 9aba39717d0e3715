/*
 * Checks how the localization object chooses, saves and loads a language, and how its lookups
 * answer. The choice comes from the command line, else from the saved value, else from the device;
 * the first and last of these are written back to the preferences. It is made when Instance is
 * first called, so tests that steer it fill the config and preferences beforehand. Afterwards
 * SetLanguage loads without saving, and UpdateSystemLanguage saves without loading.
 */
#include "ui/localization.h"

#include <gtest/gtest.h>

#include "tests/ui/localization_fixture.h"

namespace pellmire {
namespace {

using testing_ui::LocalizationTest;

struct FirstStartCase {
  LanguageId device;
  const char* saved;
  LanguageId language;
  const char* hello;
};

TEST_F(LocalizationTest, FirstStartFollowsTheDeviceLanguageAndSavesIt) {
  // ChineseSimplified is folded into Chinese, and languages without a table, such as French,
  // become English. The folded name is what gets saved, not the device's own language.
  const FirstStartCase cases[] = {
      {LanguageId::ChineseTraditional, "ChineseTraditional", LanguageId::ChineseTraditional,
       "哈囉"},
      {LanguageId::Chinese, "Chinese", LanguageId::Chinese, "你好"},
      {LanguageId::ChineseSimplified, "Chinese", LanguageId::Chinese, "你好"},
      {LanguageId::French, "English", LanguageId::English, "Hello"},
      {LanguageId::Japanese, "English", LanguageId::English, "Hello"},
      {LanguageId::Unknown, "English", LanguageId::English, "Hello"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    // Declared inside the loop so that each row begins with fresh preferences and makes its own
    // first choice.
    testing_support::TestWorld local;
    auto& config = LocalizationConfig::Of(local.ctx);
    // Both worlds are alive here. Passing the context explicitly reaches the fixture's tables,
    // while Instance below takes no context and has to answer for the local world.
    config.files = LocalizationConfig::Of(world.ctx).files;
    config.deviceLanguage = c.device;
    const Localization& loc = Localization::Instance();
    EXPECT_EQ(local.prefs->GetString(SaveKeys::Name(SaveKey::SystemLanguage)), c.saved);
    EXPECT_EQ(loc.curLanguage, c.language);
    EXPECT_EQ(loc.GetString("hello"), c.hello);
  }
}

struct SavedCase {
  const char* saved;
  LanguageId language;
};

TEST_F(LocalizationTest, ASavedLanguageWinsOverTheDevice) {
  const SavedCase cases[] = {
      {"ChineseTraditional", LanguageId::ChineseTraditional},
      {"Chinese", LanguageId::Chinese},
      {"English", LanguageId::English},
      {"Japanese", LanguageId::English},
      {"nonsense", LanguageId::English},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    testing_support::TestWorld local;
    auto& config = LocalizationConfig::Of(local.ctx);
    config.files = LocalizationConfig::Of(world.ctx).files;
    // The device asks for Chinese in each row, so an English result cannot have come from it.
    // "Japanese" is a known name without a table and "nonsense" is no name at all; both end in
    // English.
    config.deviceLanguage = LanguageId::Chinese;
    local.prefs->SetString(SaveKeys::Name(SaveKey::SystemLanguage), c.saved);
    EXPECT_EQ(Localization::Instance().curLanguage, c.language);
    // Holds for the fallback rows too: "Japanese" stays stored even though English is in use.
    EXPECT_EQ(local.prefs->GetString(SaveKeys::Name(SaveKey::SystemLanguage)), c.saved)
        << "reading the choice does not rewrite it";
  }
}

TEST_F(LocalizationTest, TheCommandLineLanguageWinsAndIsSaved) {
  // The saved value and the fixture's device language are both English, so only the command line
  // can give the expected result.
  world.prefs->SetString(SaveKeys::Name(SaveKey::SystemLanguage), "English");
  config().commandLineLanguage = LanguageId::ChineseTraditional;
  EXPECT_EQ(Start().curLanguage, LanguageId::ChineseTraditional);
  EXPECT_EQ(Saved(), "ChineseTraditional");
}

TEST_F(LocalizationTest, AnEmptySavedValueCountsAsAFirstStart) {
  world.prefs->SetString(SaveKeys::Name(SaveKey::SystemLanguage), "");
  // Differs from English, which is both the fixture's default and the fallback, so the result must
  // come from the device.
  config().deviceLanguage = LanguageId::ChineseTraditional;
  EXPECT_EQ(Start().curLanguage, LanguageId::ChineseTraditional);
  EXPECT_EQ(Saved(), "ChineseTraditional");
}

TEST_F(LocalizationTest, SetLanguageLoadsTheTableUnlessTheLanguageIsCurrent) {
  Localization& loc = Start();
  ASSERT_EQ(loc.curLanguage, LanguageId::English);
  // This entry exists only in memory, which makes it a probe: it survives as long as no table is
  // loaded.
  loc.curLanguageDic["marker"] = "kept";
  loc.SetLanguage(LanguageId::English);
  EXPECT_EQ(loc.GetString("marker"), "kept") << "the current language is not reloaded";
  // Loading replaces the whole dictionary instead of merging into it, so the marker disappears
  // with the English texts.
  loc.SetLanguage(LanguageId::Chinese);
  EXPECT_EQ(loc.GetString("hello"), "你好");
  EXPECT_EQ(loc.GetString("marker"), "");
  EXPECT_EQ(Saved(), "English") << "SetLanguage saves nothing";
}

TEST_F(LocalizationTest, ALanguageWithoutATableKeepsTheOldOne) {
  Localization& loc = Start();
  // curLanguage changes even though no table is found, so the current language and the loaded
  // texts can differ: here Japanese with English strings.
  loc.SetLanguage(LanguageId::Japanese);
  EXPECT_EQ(loc.curLanguage, LanguageId::Japanese);
  EXPECT_EQ(loc.GetString("hello"), "Hello");
  config().files.clear();
  // The list follows the order of the fixture's tables, where Chinese comes first. Unlike
  // Japanese, Chinese normally has a table, so this covers one missing from the list.
  loc.languages.erase(loc.languages.begin());  // no Chinese table any more
  loc.SetLanguage(LanguageId::Chinese);
  EXPECT_EQ(loc.curLanguage, LanguageId::Chinese);
  EXPECT_EQ(loc.GetString("hello"), "Hello");
}

TEST_F(LocalizationTest, UpdateSystemLanguageSavesWithoutLoading) {
  Localization& loc = Start();
  // The saved name is read when a language is next chosen at start; the running language and its
  // texts stay as they are.
  loc.UpdateSystemLanguage(LanguageId::ChineseTraditional);
  EXPECT_EQ(Saved(), "ChineseTraditional");
  EXPECT_EQ(loc.curLanguage, LanguageId::English);
  EXPECT_EQ(loc.GetString("hello"), "Hello");
}

TEST_F(LocalizationTest, LookupsOfAbsentKeysNeverFail) {
  const Localization& loc = Start();
  // The two lookups treat an absent key differently: GetString gives empty text, while
  // GetFormatString uses the key as the format and fills any placeholders in it.
  EXPECT_EQ(loc.GetString("missing"), "");
  EXPECT_EQ(loc.GetFormatString("missing"), "missing");
  EXPECT_EQ(loc.GetFormatString("missing {0}", 3), "missing 3") << "the key itself is the format";
}

TEST_F(LocalizationTest, FormattedLookupsFillThePlaceholders) {
  const Localization& loc = Start();
  EXPECT_EQ(loc.GetFormatString("greet", "Ann"), "Hello, Ann!");
  EXPECT_EQ(loc.GetFormatString("score", 3, 2.5f), "3 of 2.5");
  EXPECT_EQ(loc.GetFormatString("score", 3), "3 of {1}") << "a missing argument stays visible";
  // Surplus arguments are ignored when the text has no placeholder for them.
  EXPECT_EQ(loc.GetFormatString("hello", 1, 2), "Hello");
}

TEST_F(LocalizationTest, FileAndShownNamesOfTheLanguages) {
  // File names are not the saved names: ChineseTraditional is saved under its full name but its
  // table is called "ChineseT", so the two must not be swapped.
  EXPECT_EQ(Localization::GetLanguageFileName(LanguageId::Chinese), "Chinese");
  EXPECT_EQ(Localization::GetLanguageFileName(LanguageId::English), "English");
  EXPECT_EQ(Localization::GetLanguageFileName(LanguageId::ChineseTraditional), "ChineseT");
  EXPECT_EQ(Localization::GetLanguageFileName(LanguageId::Japanese), "");
  EXPECT_EQ(Localization::GetLanguageFileName(LanguageId::ChineseSimplified), "");
  EXPECT_EQ(Localization::GetLanguageShowName(LanguageId::Chinese), "简体中文");
  EXPECT_EQ(Localization::GetLanguageShowName(LanguageId::English), "English");
  EXPECT_EQ(Localization::GetLanguageShowName(LanguageId::ChineseTraditional), "繁體中文");
  EXPECT_EQ(Localization::GetLanguageShowName(LanguageId::Japanese), "日本語");
  EXPECT_EQ(Localization::GetLanguageShowName(LanguageId::Korean), "한국어");
  // A language without a shown name gets dots as its label.
  EXPECT_EQ(Localization::GetLanguageShowName(LanguageId::French), "......");
}

TEST_F(LocalizationTest, WithoutGivenTablesTheShippedOnesAreLoaded) {
  config().files.clear();
  config().deviceLanguage = LanguageId::ChineseTraditional;
  const Localization& loc = Start();
  ASSERT_EQ(loc.languages.size(), 3u);
  // The fixture's tables have no such key, so this text can only come from a shipped table.
  EXPECT_EQ(loc.GetString("title_setting"), "設定");
}

}  // namespace
}  // namespace pellmire
