#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pellmire {
namespace {

std::optional<int> Parse(std::vector<std::string> args, AppOptions& options) {
  args.insert(args.begin(), "pellmire");
  std::vector<char*> argv;
  for (std::string& arg : args)
    argv.push_back(arg.data());
  return ParseOptions(static_cast<int>(argv.size()), argv.data(), options);
}

TEST(Options, LangTakesTheThreeShippedLanguages) {
  for (const char* language : {"Chinese", "English", "ChineseTraditional"}) {
    AppOptions options;
    EXPECT_EQ(Parse({"--lang", language, "--data-dir", "/tmp/unused"}, options), std::nullopt);
    EXPECT_EQ(options.language, language);
  }
}

TEST(Options, LangRefusesOtherLanguages) {
  AppOptions options;
  const auto exitCode = Parse({"--lang", "French"}, options);
  ASSERT_TRUE(exitCode.has_value());
  EXPECT_NE(*exitCode, 0);
}

TEST(Options, WithoutLangNoLanguageIsForced) {
  AppOptions options;
  EXPECT_EQ(Parse({"--data-dir", "/tmp/unused"}, options), std::nullopt);
  EXPECT_TRUE(options.language.empty());
}

}  // namespace
}  // namespace pellmire
