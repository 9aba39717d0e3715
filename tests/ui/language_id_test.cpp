/*
 * Checks the ways to obtain a language value: from its saved name, from a locale string and from
 * environment variables. Saved names must read back to the same value, since they are the stored
 * form. The environment is reached through a reader passed in as a function, so the results do not
 * depend on the machine that runs the tests.
 */
#include "ui/language_id.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace pellmire {
namespace {

TEST(LanguageId, NamesAreTheSavedFormAndReadBack) {
  EXPECT_EQ(LanguageName(LanguageId::Chinese), "Chinese");
  EXPECT_EQ(LanguageName(LanguageId::English), "English");
  EXPECT_EQ(LanguageName(LanguageId::ChineseTraditional), "ChineseTraditional");
  // Walks the numeric values from 0 through Unknown. Two values sharing one name would fail here,
  // because the name can read back to only one of them.
  for (int i = 0; i <= static_cast<int>(LanguageId::Unknown); ++i) {
    const auto id = static_cast<LanguageId>(i);
    EXPECT_EQ(LanguageFromName(LanguageName(id)), id) << i;
  }
  EXPECT_EQ(LanguageFromName("Klingon"), std::nullopt);
}

struct LocaleCase {
  const char* locale;
  LanguageId want;
};

TEST(LanguageId, LocaleNamesGiveTheirLanguage) {
  // Underscore and hyphen both separate the parts, and an encoding or modifier suffix is ignored.
  // Bare "zh" gives Chinese, a different value from the ChineseSimplified that CN, SG and Hans
  // give.
  const LocaleCase cases[] = {
      {"zh_CN.UTF-8", LanguageId::ChineseSimplified},
      {"zh_SG", LanguageId::ChineseSimplified},
      {"zh", LanguageId::Chinese},
      {"zh_TW.UTF-8", LanguageId::ChineseTraditional},
      {"zh_HK", LanguageId::ChineseTraditional},
      {"zh_MO.UTF-8", LanguageId::ChineseTraditional},
      {"zh-Hant-TW", LanguageId::ChineseTraditional},
      {"zh-Hans", LanguageId::ChineseSimplified},
      {"en_US.UTF-8", LanguageId::English},
      {"en_GB.ISO-8859-1@euro", LanguageId::English},
      {"fr_FR.UTF-8", LanguageId::French},
      {"de", LanguageId::German},
      {"ja_JP.UTF-8", LanguageId::Japanese},
      {"ko_KR", LanguageId::Korean},
      {"C", LanguageId::Unknown},
      {"C.UTF-8", LanguageId::Unknown},
      {"POSIX", LanguageId::Unknown},
      {"", LanguageId::Unknown},
      {"xx_YY", LanguageId::Unknown},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LanguageFromLocale(c.locale), c.want) << c.locale;
  }
}

TEST(LanguageId, DeviceLanguageReadsLcAllThenLcMessagesThenLang) {
  std::map<std::string, std::string> env;
  // Captures env by reference, so later assignments are seen, and returns null for an absent
  // variable as getenv does.
  const EnvironmentReader reader = [&env](const char* name) -> const char* {
    const auto found = env.find(name);
    return found == env.end() ? nullptr : found->second.c_str();
  };
  EXPECT_EQ(DeviceLanguage(reader), LanguageId::Unknown);
  // Variables are added from the weakest to the strongest, so each new language has to override
  // the one before.
  env["LANG"] = "zh_TW.UTF-8";
  EXPECT_EQ(DeviceLanguage(reader), LanguageId::ChineseTraditional);
  env["LC_MESSAGES"] = "fr_FR.UTF-8";
  EXPECT_EQ(DeviceLanguage(reader), LanguageId::French);
  env["LC_ALL"] = "";
  EXPECT_EQ(DeviceLanguage(reader), LanguageId::French) << "an empty variable is not set";
  env["LC_ALL"] = "zh_CN.UTF-8";
  EXPECT_EQ(DeviceLanguage(reader), LanguageId::ChineseSimplified);
}

}  // namespace
}  // namespace pellmire
