/*
 * Hands command lines to the option parser inside the test process and checks what lands in
 * AppOptions, or what is printed when a value is refused. Parse builds the argument array; an
 * empty result means the program goes on, and a number is the exit code it stops with. Most tests
 * start from a fresh AppOptions for each command line, so no value carries over from an earlier
 * one. Where the wording matters, both output streams are captured around the call.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/options.h"

namespace app_test {
namespace {

// The arguments are taken by value because argv needs writable strings that outlive the call. The
// program name goes in before any pointer is collected: inserting later would move the strings and
// leave the pointers stale.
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
  // Both limits are accepted, 16 and 16384, and 15 is refused. The whole text has to match: a
  // third side, a sign or a capital X gives no size.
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
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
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

TEST(Options, EveryValueIsCheckedAndABadOneNamesWhatIsAllowed) {
  struct Case {
    std::vector<std::string> args;
    bool runs;
    const char* message;  // part of the refusal, or the value taken
  };
  // The seed's upper limit is 2^64 - 1; one more must be refused, not wrapped to 0, and -1 must
  // not wrap to the limit. "nan" has its own row because it compares false with both ends of a
  // range. ".png" has the right ending but no name before it.
  const Case cases[] = {
      {{"--sim-seconds", "0"}, true, "0"},
      {{"--sim-seconds", "0.001"}, true, "0.001"},
      {{"--sim-seconds", "3600"}, true, "3600"},
      {{"--sim-seconds", "nan"}, false, "seconds from 0 to 1000000000"},
      {{"--sim-seconds", "inf"}, false, "seconds from 0 to 1000000000"},
      {{"--sim-seconds", "-1"}, false, "seconds from 0 to 1000000000"},
      {{"--sim-seconds", "-1e308"}, false, "seconds from 0 to 1000000000"},
      {{"--sim-seconds", "1000000001"}, false, "seconds from 0 to 1000000000"},
      {{"--seed", "0"}, true, "0"},
      {{"--seed", "18446744073709551615"}, true, "18446744073709551615"},
      {{"--seed", "-1"}, false, "whole number from 0 to 18446744073709551615"},
      {{"--seed", "18446744073709551616"}, false, "whole number from 0 to 18446744073709551615"},
      {{"--seed", "12abc"}, false, "whole number"},
      {{"--window", "15x960"}, false, "each side from 16 to 16384"},
      {{"--data-dir", ""}, false, "name of a folder"},
      {{"--screenshot", "shot.png"}, true, "shot.png"},
      {{"--screenshot", "SHOT.PNG"}, true, "SHOT.PNG"},
      {{"--screenshot", "shot.jpg"}, false, "ending in .png"},
      {{"--screenshot", ".png"}, false, "ending in .png"},
      {{"--plot", "curve.csv"}, false, "ending in .png"},
  };
  for (const Case& c : cases) {
    const std::string line = c.args[0] + " " + c.args[1];
    pellmire::AppOptions options;
    // Capturing starts before the parse and ends when the text is fetched, so each row sees only
    // its own output. The two streams are joined, so the message may come out on either.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const std::optional<int> exit = Parse(c.args, options);
    const std::string said =
        testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
    if (c.runs) {
      EXPECT_FALSE(exit.has_value()) << line << ": " << said;
      if (c.args[0] == "--sim-seconds") {
        ASSERT_TRUE(options.simSeconds.has_value()) << line;
        EXPECT_DOUBLE_EQ(*options.simSeconds, std::stod(c.message)) << line;
      } else if (c.args[0] == "--seed") {
        // stoull covers the full 64 bits, which the largest seed in the table needs.
        EXPECT_EQ(options.seed, std::stoull(c.message)) << line;
      } else {
        // Every accepted row that reaches this branch is a --screenshot one; an accepted row for
        // another option needs a branch of its own.
        EXPECT_EQ(options.screenshotPath, c.message) << line;
      }
    } else {
      ASSERT_TRUE(exit.has_value()) << line;
      EXPECT_NE(*exit, 0) << line;
      EXPECT_NE(said.find(c.message), std::string::npos) << line << ": " << said;
      // A refusal stays under 200 characters, which leaves no room for a full help text.
      EXPECT_LT(said.size(), 200u) << line << " says too much: " << said;
    }
  }
}

// An option that takes a file given none takes the next option as its file
// no more: `--report --headless` is refused instead of writing "--headless".
TEST(Options, AFileOptionRefusesTheNextOptionAsItsFile) {
  // A new option that takes a file or folder belongs in this list, or the check below does not
  // cover it.
  const char* const fileOptions[] = {"--report",   "--screenshot",    "--curve",       "--plot",
                                     "--config",   "--export-save",   "--import-save", "--script",
                                     "--data-dir", "--restore-backup"};
  for (const char* option : fileOptions) {
    pellmire::AppOptions options;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const std::optional<int> exit = Parse({option, "--headless", "--sim-seconds", "1"}, options);
    const std::string said =
        testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
    ASSERT_TRUE(exit.has_value()) << option;
    EXPECT_NE(*exit, 0) << option;
    // The message has to name the word that was found in the file's place, so a refusal for some
    // other reason does not pass.
    EXPECT_NE(said.find("--headless is an option"), std::string::npos) << option << ": " << said;
  }
  // "-" (standard output) and names that only start with one dash are files.
  pellmire::AppOptions dash;
  EXPECT_EQ(Parse({"--report", "-", "--curve", "-curve.csv"}, dash), std::nullopt);
  EXPECT_EQ(dash.reportPath, "-");
  EXPECT_EQ(dash.curvePath, "-curve.csv");
}

TEST(Options, WithoutSimSecondsTheRunLengthIsLeftToTheMode) {
  pellmire::AppOptions options;
  EXPECT_EQ(Parse({"--headless"}, options), std::nullopt);
  // An empty optional differs from a given 0, which the table above accepts as a real length.
  EXPECT_FALSE(options.simSeconds.has_value());
  EXPECT_FALSE(options.dataDir.empty()) << "the platform default";
}

// Each name is stored exactly as typed.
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
  // The empty string stands for no choice, so it can never double as a language name.
  EXPECT_TRUE(options.language.empty());
}

}  // namespace
}  // namespace app_test
