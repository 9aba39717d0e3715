// What `pellmire --help` tells a new player, as the real program prints it:
// each option with the placeholder of its value, the exit codes, a
// suggestion for a misspelt option, and the same options as docs/cli.md.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace app_test {
namespace {

namespace fs = std::filesystem;

struct GameRun {
  int exitCode;
  std::string output;  // standard output and error together
};

// Both output streams go to one file in a folder made for this run, so runs share nothing. The
// return value is built, and the file read, before `dir` goes out of scope; WaitForChild has to
// come before the read so that the output is complete.
GameRun RunGame(const std::vector<std::string>& args) {
  const testing_support::TempDir dir;
  const fs::path output = dir / "output.txt";
  const pid_t child = testing_support::StartChild(PELLMIRE_PROGRAM, args, {.outputFile = output});
  const int code = testing_support::WaitForChild(child);
  return {code, testing_support::ReadFileBytes(output)};
}

// The help's lines that name an option ("  --seed N   Seed of ..."), by option.
std::vector<std::string> OptionLines(const std::string& help) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < help.size()) {
    std::size_t end = help.find('\n', start);
    // The last line may lack a newline; it then runs to the end of the text, and `start` ends up
    // past the size, which stops the loop.
    if (end == std::string::npos) end = help.size();
    const std::string line = help.substr(start, end - start);
    // Exactly two spaces and a dash: a line indented deeper, such as a wrapped description,
    // doesn't count as an option.
    if (line.starts_with("  -")) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// Collects capture group 1 of each match, so a pattern needs one group around the bare name.
// Repeated names merge in the set. The iterator refers to both `text` and `pattern`, which must
// live until the loop ends.
std::set<std::string> OptionNames(const std::string& text, const std::regex& pattern) {
  std::set<std::string> names;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
       it != std::sregex_iterator(); ++it) {
    names.insert((*it)[1].str());
  }
  return names;
}

TEST(Help, EveryOptionShowsThePlaceholderOfItsValue) {
  const GameRun help = RunGame({"--help"});
  ASSERT_EQ(help.exitCode, 0) << help.output;
  const struct {
    const char* option;
    const char* shown;
  } cases[] = {
      {"--sim-seconds", "--sim-seconds SECONDS"},
      {"--seed", "--seed N"},
      {"--data-dir", "--data-dir DIR"},
      {"--report", "--report FILE|-"},
      {"--lang", "--lang Chinese|English|ChineseTraditional"},
      {"--window", "--window WxH"},
      {"--screenshot", "--screenshot FILE.png"},
      {"--curve", "--curve FILE.csv"},
      {"--plot", "--plot FILE.png"},
      {"--contact-sheet", "--contact-sheet FILE.png"},
      {"--ad-script", "--ad-script OUTCOMES"},
      {"--hykb-result", "--hykb-result ok|CODE"},
      {"--config", "--config FILE"},
      {"--restore-backup", "--restore-backup NAME|latest"},
      {"--export-save", "--export-save FILE"},
      {"--import-save", "--import-save FILE"},
      {"--script", "--script FILE"},
      {"--consent", "--consent ask|agree"},
      {"--away", "--away SECONDS"},
  };
  const std::vector<std::string> lines = OptionLines(help.output);
  for (const auto& c : cases) {
    bool found = false;
    for (const std::string& line : lines) {
      // Position 2 is just after the indent, so an option mentioned only in another's description
      // is skipped. The added space keeps a name from matching a longer one that begins the same
      // way.
      if (line.find(std::string(c.option) + " ") != 2) continue;
      found = true;
      // The column ends at the first double space after the indent. For "  --seed N   Seed of ..."
      // that is at 10, so 8 characters from 2 give "--seed N".
      const std::string column = line.substr(2, line.find("  ", 2) - 2);
      EXPECT_EQ(column, c.shown) << line;
    }
    EXPECT_TRUE(found) << c.option << " is not in the help:\n" << help.output;
  }
  // The option column holds the option and its value only: which options
  // cannot go together is said in words beside it.
  for (const std::string& line : lines) {
    const std::string column = line.substr(0, line.find("  ", 2));
    // TEXT is the label CLI11 gives a string value by default, so finding it here means an option
    // has no placeholder of its own.
    EXPECT_EQ(column.find("TEXT"), std::string::npos) << line;
    EXPECT_EQ(column.find("Excludes:"), std::string::npos) << line;
  }
  EXPECT_NE(help.output.find("cannot go with --import-save"), std::string::npos) << help.output;
}

TEST(Help, ListsEveryExitCodeWithItsMeaning) {
  const GameRun help = RunGame({"--help"});
  ASSERT_EQ(help.exitCode, 0) << help.output;
  const struct {
    const char* code;
    const char* meaning;
  } cases[] = {
      {"0", "normally"}, {"2", "data folder"}, {"3", "report"},           {"4", "screenshot"},
      {"5", "save"},     {"6", "backup"},      {"7", "--export-save"},    {"8", "build settings"},
      {"9", "--curve"},  {"105", "value"},     {"109", "unknown option"},
  };
  const std::size_t codes = help.output.find("Exit codes:");
  // Has to stop the test here: substr throws when given npos.
  ASSERT_NE(codes, std::string::npos) << help.output;
  const std::string tail = help.output.substr(codes);
  for (const auto& c : cases) {
    // The newline and spaces before the code keep 5 from matching inside 105, and the spaces after
    // it keep 3 from matching a longer number. `[^\n]*` holds the meaning to the same line as its
    // code.
    const std::regex line("\n +" + std::string(c.code) + " +[^\n]*" + c.meaning);
    EXPECT_TRUE(std::regex_search(tail, line)) << c.code << " " << c.meaning << "\n" << tail;
  }
}

TEST(Help, AMisspeltOptionGetsTheNearestOneSuggested) {
  const struct {
    std::vector<std::string> args;
    const char* suggestion;  // nullptr: too far from every option for a guess
  } cases[] = {
      {{"--sim-second", "5"}, "did you mean --sim-seconds?"},
      {{"--hedless"}, "did you mean --headless?"},
      {{"--screenshots", "a.png"}, "did you mean --screenshot?"},
      {{"--Seed", "3"}, "did you mean --seed?"},
      {{"--frobnicate"}, nullptr},
  };
  for (const auto& c : cases) {
    const GameRun run = RunGame(c.args);
    EXPECT_EQ(run.exitCode, 109) << c.args[0] << ": " << run.output;
    if (c.suggestion != nullptr) {
      EXPECT_NE(run.output.find(c.suggestion), std::string::npos)
          << c.args[0] << ": " << run.output;
    } else {
      // A name unlike any option must still be refused with 109, but without a misleading guess.
      EXPECT_EQ(run.output.find("did you mean"), std::string::npos)
          << c.args[0] << ": " << run.output;
    }
  }
}

TEST(Help, ListsTheSameOptionsAsTheCommandLineDocs) {
  const GameRun help = RunGame({"--help"});
  ASSERT_EQ(help.exitCode, 0) << help.output;
  // Takes whole option lines, descriptions included, so an option named in another's description
  // is collected too; the set absorbs the repeats.
  std::string optionColumn;
  for (const std::string& line : OptionLines(help.output))
    optionColumn += line + "\n";
  const std::set<std::string> listed = OptionNames(optionColumn, std::regex("--([a-z][a-z-]*)"));
  // The docs' table of options: one row per option, "| `--name VALUE` | meaning |".
  const std::string docs =
      testing_support::ReadFileBytes(fs::path(PELLMIRE_SOURCE_DIR) / "docs" / "cli.md");
  // Only table rows count, not options mentioned in prose. `[^`]*` passes over the placeholder, so
  // a row starting "| `--seed N` |" gives "seed". The match ends at the bar, leaving the next
  // row's newline to start the next match.
  const std::set<std::string> documented =
      OptionNames(docs, std::regex("\n\\| `--([a-z][a-z-]*)[^`]*` \\|"));
  // With nothing listed, the first loop below would check nothing.
  ASSERT_FALSE(listed.empty()) << help.output;
  // The two loops check one direction each, so a failure names the option and the side that lacks
  // it.
  for (const std::string& name : listed) {
    EXPECT_TRUE(documented.contains(name)) << "--" << name << " is in --help, not in docs/cli.md";
  }
  for (const std::string& name : documented) {
    EXPECT_TRUE(listed.contains(name)) << "--" << name << " is in docs/cli.md, not in --help";
  }
}

// The manual page's options, each an item "\fB\-\-name\fR ...", are those of --help.
TEST(Help, ListsTheSameOptionsAsTheManualPage) {
  const GameRun help = RunGame({"--help"});
  ASSERT_EQ(help.exitCode, 0) << help.output;
  std::string optionColumn;
  for (const std::string& line : OptionLines(help.output))
    optionColumn += line + "\n";
  const std::set<std::string> listed = OptionNames(optionColumn, std::regex("--([a-z][a-z-]*)"));
  std::string page =
      testing_support::ReadFileBytes(fs::path(PELLMIRE_SOURCE_DIR) / "docs" / "pellmire.6");
  // Roff writes a hyphen as "\-".
  for (std::size_t at = page.find("\\-"); at != std::string::npos; at = page.find("\\-", at)) {
    // Drops the backslash only, leaving `at` on the hyphen, from which the search goes on:
    // "\-\-seed" becomes "--seed". This must be done before the pattern below, which looks for
    // plain hyphens.
    page.erase(at, 1);
  }
  // After both levels of escaping this matches a literal \fB--name\fR, so the bold text must hold
  // the name alone, with any placeholder outside it.
  const std::set<std::string> documented =
      OptionNames(page, std::regex("\\\\fB--([a-z][a-z-]*)\\\\fR"));
  // Keeps two empty sets from passing as equal.
  ASSERT_FALSE(documented.empty()) << page;
  EXPECT_EQ(documented, listed);
}

}  // namespace
}  // namespace app_test
