#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/options.h"

namespace app_test {
namespace {

std::optional<int> Parse(std::vector<std::string> args, pellmire::AppOptions& options) {
  args.insert(args.begin(), "pellmire");
  std::vector<char*> argv;
  for (std::string& arg : args)
    argv.push_back(arg.data());
  return pellmire::ParseOptions(static_cast<int>(argv.size()), argv.data(), options);
}

TEST(WindowSize, IsWidthByHeightWithSidesOfSixteenPixelsOrMore) {
  struct Case {
    const char* text;
    std::optional<engine::PixelSize> size;
  };
  const Case cases[] = {
      {"540x960", engine::PixelSize{540, 960}},
      {"1280x720", engine::PixelSize{1280, 720}},
      {"16x16384", engine::PixelSize{16, 16384}},
      {"540", std::nullopt},
      {"x960", std::nullopt},
      {"540x", std::nullopt},
      {"15x960", std::nullopt},
      {"540x960x2", std::nullopt},
      {"abcxdef", std::nullopt},
      {"99999x100", std::nullopt},
      {"-540x960", std::nullopt},
      {"540X960", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pellmire::ParseWindowSize(c.text), c.size) << c.text;
  }
}

TEST(WindowSize, TheOptionSetsTheWindowAndABadOneStopsTheProgram) {
  pellmire::AppOptions options;
  EXPECT_FALSE(Parse({"--window", "800x600", "--screenshot", "s.png"}, options).has_value());
  EXPECT_EQ(options.window, (engine::PixelSize{800, 600}));
  EXPECT_EQ(options.screenshotPath, "s.png");

  pellmire::AppOptions defaults;
  EXPECT_FALSE(Parse({}, defaults).has_value());
  EXPECT_EQ(defaults.window, (engine::PixelSize{540, 960}));

  pellmire::AppOptions bad;
  const std::optional<int> exit = Parse({"--window", "800"}, bad);
  ASSERT_TRUE(exit.has_value());
  EXPECT_NE(*exit, 0);
}

TEST(Options, SimSecondsTakesFiniteNumbersFromZeroUp) {
  const std::pair<const char*, bool> cases[] = {
      {"0", true},    {"60", true},   {"1e3", true},  {"2.5", true},   {"-1", false},
      {"nan", false}, {"NaN", false}, {"inf", false}, {"-nan", false}, {"ten", false},
  };
  for (const auto& [text, runs] : cases) {
    pellmire::AppOptions options;
    const std::optional<int> exit = Parse({"--headless", "--sim-seconds", text}, options);
    EXPECT_EQ(!exit.has_value(), runs) << text;
    if (exit) {
      EXPECT_NE(*exit, 0) << text;
    }
  }
}

TEST(Options, LangTakesTheThreeShippedLanguages) {
  for (const char* language : {"Chinese", "English", "ChineseTraditional"}) {
    pellmire::AppOptions options;
    EXPECT_EQ(Parse({"--lang", language, "--data-dir", "/tmp/unused"}, options), std::nullopt);
    EXPECT_EQ(options.language, language);
  }
}

TEST(Options, LangRefusesOtherLanguages) {
  pellmire::AppOptions options;
  const auto exitCode = Parse({"--lang", "French"}, options);
  ASSERT_TRUE(exitCode.has_value());
  EXPECT_NE(*exitCode, 0);
}

TEST(Options, WithoutLangNoLanguageIsForced) {
  pellmire::AppOptions options;
  EXPECT_EQ(Parse({"--data-dir", "/tmp/unused"}, options), std::nullopt);
  EXPECT_TRUE(options.language.empty());
}

}  // namespace
}  // namespace app_test
