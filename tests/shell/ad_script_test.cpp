/*
 * Checks how two kinds of outside text are accepted or refused: the list of ad outcomes given on
 * the command line, and the JSON build settings. ParseAdScript and LoadBuildConfig are called
 * directly with tables of good and bad input, and the script option is also run through the whole
 * program. Refusals are checked by a piece of their message, so a change of wording there has to
 * be matched in the tables. Tests that write files use a temporary folder of their own, and the
 * one that sets environment variables removes them again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/build_config.h"
#include "app/gift_code_build_settings.h"
#include "shell/ads/ad_outcome.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace pellmire::testing_shell {
namespace {

// One script with either the outcomes it must give or a piece of the error it must cause; errorHas
// is not looked at when outcomes are expected.
struct ScriptCase {
  std::string name;
  std::string text;
  std::vector<AdOutcome> outcomes;  // empty: refused
  std::string errorHas;
};

std::ostream& operator<<(std::ostream& out, const ScriptCase& c) {
  return out << c.name;
}

// The parameterized tests run under the name Scripts/AdScript. The plain TEST further down shares
// the first name but forms a separate suite without a parameter.
class AdScript : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(AdScript, ReadsTheOutcomesOrRefusesWithAMessage) {
  const ScriptCase& c = GetParam();
  const AdScriptParse parse = ParseAdScript(c.text);
  // Compared for refused scripts too: one bad entry discards the good ones before it, so
  // "grant,bogus" gives an empty list and not a single Grant.
  EXPECT_EQ(parse.outcomes, c.outcomes);
  if (c.outcomes.empty()) {
    EXPECT_NE(parse.error.find(c.errorHas), std::string::npos) << parse.error;
  } else {
    EXPECT_TRUE(parse.Ok()) << parse.error;
  }
}

using O = AdOutcome;
// Entries are numbered from 1 and split at each comma, so "grant," has an empty second entry and
// an empty text has an empty first one. Nothing is trimmed or changed in case, which is why "
// skip" and "Grant" are refused. The unprintable case passes its length, 5, because a string built
// from the literal alone would end at the zero byte as "gr". The entry of 500 letters must be
// quoted in shortened form, ending in dots.
INSTANTIATE_TEST_SUITE_P(
    Scripts, AdScript,
    ::testing::Values(ScriptCase{"EveryOutcome",
                                 "grant,skip,fail,notready,hang,double",
                                 {O::Grant, O::Skip, O::Fail, O::NotReady, O::Hang, O::Double},
                                 ""},
                      ScriptCase{"One", "hang", {O::Hang}, ""},
                      ScriptCase{"Repeated", "grant,grant", {O::Grant, O::Grant}, ""},
                      ScriptCase{"Empty", "", {}, "entry 1 is empty"},
                      ScriptCase{"TrailingComma", "grant,", {}, "entry 2 is empty"},
                      ScriptCase{"DoubleComma", "grant,,skip", {}, "entry 2 is empty"},
                      ScriptCase{"Unknown", "grant,bogus", {}, "entry 2 is \"bogus\""},
                      ScriptCase{"UpperCase", "Grant", {}, "entry 1 is \"Grant\""},
                      ScriptCase{"Spaces", "grant, skip", {}, "entry 2 is \" skip\""},
                      ScriptCase{"Unprintable", std::string("gr\0nt", 5), {}, "unprintable"},
                      ScriptCase{"LongEntryIsCut", std::string(500, 'x'), {}, "...\""}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return info.param.name; });

TEST(AdScript, NamesTheOutcomesAllowedWhenItRefuses) {
  const std::string error = ParseAdScript("nope").error;
  // Walks the shared table of names, so an outcome added there must also appear in the message.
  for (const std::string_view name : kAdOutcomeNames) {
    EXPECT_NE(error.find(name), std::string::npos) << name;
  }
}

using testing_support::RunProgram;

TEST(AdScriptOption, ABadScriptStopsTheProgramBeforeAnythingRuns) {
  const testing_support::TempDir dir;
  // The test itself never creates this folder, so finding it after the run would mean that the
  // program had got as far as its data.
  const std::filesystem::path data = dir.Path() / "data";
  // Capturing has to begin before the run; GetCapturedStderr ends it and hands over the text.
  testing::internal::CaptureStderr();
  // The first entry is valid and the second is not, so the program must refuse the whole script
  // and not run its good part.
  const int code = RunProgram(
      {"--headless", "--ad-script", "grant,later", "--data-dir", data.string(), "--quiet"});
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(code, 0);
  EXPECT_NE(err.find("--ad-script"), std::string::npos) << err;
  EXPECT_NE(err.find("\"later\""), std::string::npos) << err;
  EXPECT_FALSE(std::filesystem::exists(data)) << "no save was opened";
}

TEST(AdScriptOption, AGoodScriptRuns) {
  const testing_support::TempDir dir;
  // Passes all six outcome names through the option; the exit code is the only thing checked.
  EXPECT_EQ(
      RunProgram({"--headless", "--ad-script", "grant,skip,fail,notready,hang,double",
                  "--sim-seconds", "1", "--data-dir", (dir.Path() / "data").string(), "--quiet"}),
      0);
}

TEST(BuildSettings, TheDesktopBuildUsesTopOnAndTheLetter) {
  const std::filesystem::path file = FindBuildConfig();
  // This and the load below are fatal checks, because the flags of a config that was never filled
  // would say nothing about the file.
  ASSERT_FALSE(file.empty());
  BuildConfig config;
  std::string error;
  ASSERT_TRUE(LoadBuildConfig(file, config, error)) << error;
  // DesktopBuild in the ad fixture sets this flag and the next by hand, so a change in the file
  // needs the same change there.
  EXPECT_TRUE(config.sdk.TopOn);
  EXPECT_TRUE(config.sdk.useThanks);
  EXPECT_EQ(config.sdk.thankShowAdCount, 2);
  EXPECT_FALSE(config.sdk.Admob) << "AdMob would take every request and grant nothing";
  EXPECT_TRUE(config.sdkData.topOnAndroidAppKey.empty()) << "no id is kept in the repository";
}

struct ConfigCase {
  std::string name;
  std::string json;
  std::string errorHas;  // empty: accepted
};

std::ostream& operator<<(std::ostream& out, const ConfigCase& c) {
  return out << c.name;
}

// As with AdScript, the table runs as Files/BuildFile, apart from the plain BuildFile tests below.
class BuildFile : public ::testing::TestWithParam<ConfigCase> {};

TEST_P(BuildFile, IsReadOrRefusedWithTheKeyNamed) {
  const ConfigCase& c = GetParam();
  const testing_support::TempDir dir;
  const std::filesystem::path file = dir.Path() / "build.json";
  testing_support::WriteFileBytes(file, c.json);
  BuildConfig config;
  std::string error;
  const bool ok = LoadBuildConfig(file, config, error);
  if (c.errorHas.empty()) {
    EXPECT_TRUE(ok) << error;
  } else {
    EXPECT_FALSE(ok);
    // The message has to point at the faulty key or value, not merely report a failure.
    EXPECT_NE(error.find(c.errorHas), std::string::npos) << error;
  }
}

// Unknown keys are errors, so a misspelt "TopOm" cannot quietly leave TopOn at its default. Types
// are strict for each key: 1 is no boolean for TopOn and 5 is no text for an app key, yet appOri
// does take a number. A thankShowAdCount of 0 is accepted and -1 is refused. The gift code text is
// written as several raw strings that the compiler joins into one JSON object.
INSTANTIATE_TEST_SUITE_P(
    Files, BuildFile,
    ::testing::Values(
        ConfigCase{"Flags", R"({"sdk":{"Admob":true,"thankShowAdCount":0},"sdkData":{"appOri":1}})",
                   ""},
        ConfigCase{"MisspeltFlag", R"({"sdk":{"TopOm":true}})", "\"sdk.TopOm\""},
        ConfigCase{"FlagNotBoolean", R"({"sdk":{"TopOn":1}})", "true or false"},
        ConfigCase{"NegativeCount", R"({"sdk":{"thankShowAdCount":-1}})", "from 0"},
        ConfigCase{"IdNotText", R"({"sdkData":{"topOnAndroidAppKey":5}})", "must be a text"},
        ConfigCase{"UnknownSection", R"({"ads":{}})", "\"ads\" is not a section"},
        ConfigCase{"GiftCodes",
                   R"({"giftCode":{"giftUrl":"https://g/api","nonceStr":"AB12C",)"
                   R"("activityKeyUrl":"https://h/c","hykbGiftSecret":"0f",)"
                   R"("hykbTokenDecoration":"|"}})",
                   ""},
        ConfigCase{"MisspeltGiftSetting", R"({"giftCode":{"giftURL":"x"}})",
                   "\"giftCode.giftURL\""},
        ConfigCase{"GiftSettingNotText", R"({"giftCode":{"nonceStr":12345}})", "must be a text"},
        ConfigCase{"NotJson", "TopOn = true", "not a JSON object"}),
    [](const ::testing::TestParamInfo<ConfigCase>& info) { return info.param.name; });

TEST(BuildFile, ASecretIdIsNeverQuotedInTheMessage) {
  const testing_support::TempDir dir;
  const std::filesystem::path file = dir.Path() / "build.json";
  // The id itself is valid; the unknown "x" makes the load fail, so that there is a message to
  // search for the id.
  testing_support::WriteFileBytes(file, R"({"sdkData":{"topOnAndroidAppKey":"s3cr3t"},"x":1})");
  BuildConfig config;
  std::string error;
  EXPECT_FALSE(LoadBuildConfig(file, config, error));
  EXPECT_EQ(error.find("s3cr3t"), std::string::npos) << error;
}

TEST(BuildFile, GiftCodeSettingsComeFromTheFileWithTheEnvironmentOverThem) {
  const testing_support::TempDir dir;
  const std::filesystem::path file = dir.Path() / "build.json";
  testing_support::WriteFileBytes(file,
                                  R"({"giftCode":{"giftUrl":"https://file/api","nonceStr":"FILE1",)"
                                  R"("hykbGiftSecret":"from-file"}})");
  BuildConfig config;
  std::string error;
  ASSERT_TRUE(LoadBuildConfig(file, config, error)) << error;
  // Checked before the environment is applied, so the differences found later can come only from
  // that step.
  EXPECT_EQ(config.giftCode.giftUrl, "https://file/api");
  EXPECT_EQ(config.giftCode.nonceStr, "FILE1");
  ::setenv("PELLMIRE_GIFT_NONCE", "ENV22", 1);
  ::setenv("PELLMIRE_HYKB_GIFT_SECRET", "from-env", 1);
  ::setenv("PELLMIRE_GIFT_URL", "", 1);  // set but empty: the file's stays
  // The variables must be set before this call and are removed right after it, because they belong
  // to the whole process and would reach later tests. The nonce goes from FILE1 to ENV22 and the
  // secret from from-file to from-env, while the empty URL variable overrides nothing.
  ApplyGiftCodeEnvironment(config.giftCode);
  ::unsetenv("PELLMIRE_GIFT_NONCE");
  ::unsetenv("PELLMIRE_HYKB_GIFT_SECRET");
  ::unsetenv("PELLMIRE_GIFT_URL");
  EXPECT_EQ(config.giftCode.giftUrl, "https://file/api");
  EXPECT_EQ(config.giftCode.nonceStr, "ENV22");
  EXPECT_EQ(config.giftCode.hykbGiftSecret, "from-env");
}

}  // namespace
}  // namespace pellmire::testing_shell
