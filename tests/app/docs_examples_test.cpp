// The example commands of README.md and docs/ do what they say when a new
// player types them: each headless example starts from a fresh folder of its
// own (so one never plays on the save another left), exits 0 and writes every
// file it names; the scripted session's taps break the bricks it says they tap.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace app_test {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = PELLMIRE_SOURCE_DIR;

// A long example runs this many seconds of game clock in the test, so that
// the suite stays quick; everything else is as written.
constexpr int kMostSeconds = 20;

struct Example {
  std::string file;
  std::string line;
  std::vector<std::string> args;
};

// The words of an example as the shell splits them; "$(mktemp -d)" is one.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) {
    if (!words.empty() && words.back() == "$(mktemp" && word == "-d)") {
      words.back() += " " + word;
    } else {
      words.push_back(word);
    }
  }
  return words;
}

// Every `make run ARGS="..."` line of the front page and the docs.
std::vector<Example> MakeRunExamples() {
  std::vector<fs::path> files = {kSource / "README.md"};
  for (const auto& entry : fs::directory_iterator(kSource / "docs")) {
    if (entry.path().extension() == ".md") files.push_back(entry.path());
  }
  const std::regex example(R"(^make run ARGS="([^"]*)\"(\s.*)?$)");
  std::vector<Example> examples;
  for (const fs::path& file : files) {
    std::istringstream in(testing_support::ReadFileBytes(file));
    for (std::string line; std::getline(in, line);) {
      std::smatch match;
      if (std::regex_match(line, match, example)) {
        examples.push_back({file.filename().string(), line, Words(match[1].str())});
      }
    }
  }
  return examples;
}

bool Has(const std::vector<std::string>& args, const std::string& word) {
  return std::find(args.begin(), args.end(), word) != args.end();
}

TEST(DocsExamples, EveryHeadlessExampleStartsFromAFreshFolderOfItsOwn) {
  const std::vector<Example> examples = MakeRunExamples();
  int headless = 0;
  for (const Example& e : examples) {
    if (!Has(e.args, "--headless")) continue;
    ++headless;
    const auto dataDir = std::find(e.args.begin(), e.args.end(), "--data-dir");
    ASSERT_NE(dataDir, e.args.end()) << e.file << ": " << e.line;
    ASSERT_NE(dataDir + 1, e.args.end()) << e.file << ": " << e.line;
    EXPECT_EQ(*(dataDir + 1), "$(mktemp -d)") << e.file << ": " << e.line;
  }
  EXPECT_GE(headless, 4) << "the docs' headless examples were not found";
}

TEST(DocsExamples, EveryHeadlessExampleExitsZeroAndWritesTheFilesItNames) {
  for (const Example& e : MakeRunExamples()) {
    // One without a folder of its own would play on the player's own save;
    // the test above holds that none is left.
    if (!Has(e.args, "--headless") || !Has(e.args, "--data-dir")) continue;
    SCOPED_TRACE(e.file + ": " + e.line);
    const testing_support::TempDir dir;
    // Paths under /tmp land in the test's own folder; "$(mktemp -d)", which
    // the shell would expand, is a fresh folder.
    std::vector<std::string> args;
    std::vector<fs::path> outputs;
    bool reportToStdout = false;
    for (std::size_t i = 0; i < e.args.size(); ++i) {
      std::string word = e.args[i];
      if (word == "$(mktemp -d)") {
        word = (dir / ("fresh-" + std::to_string(i))).string();
        fs::create_directories(word);
      } else if (word.starts_with("/tmp/")) {
        word = (dir / fs::path(word).filename()).string();
      }
      const std::string& option = args.empty() ? std::string() : args.back();
      if (option == "--sim-seconds" && std::stod(word) > kMostSeconds) {
        word = std::to_string(kMostSeconds);
      }
      if (option == "--report" && word == "-") reportToStdout = true;
      if (option == "--report" || option == "--screenshot" || option == "--curve" ||
          option == "--plot") {
        if (word != "-" && fs::path(word).is_relative()) word = (dir / word).string();
        if (word != "-") outputs.push_back(word);
      }
      args.push_back(word);
    }
    const fs::path output = dir / "output.txt";
    const int code = testing_support::WaitForChild(
        testing_support::StartChild(PELLMIRE_PROGRAM, args, {.outputFile = output}));
    EXPECT_EQ(code, 0) << testing_support::ReadFileBytes(output);
    for (const fs::path& file : outputs) {
      EXPECT_TRUE(fs::exists(file) && fs::file_size(file) > 0) << file;
    }
    if (reportToStdout) {
      const std::string said = testing_support::ReadFileBytes(output);
      EXPECT_NE(said.find("\"state\""), std::string::npos) << said;
    }
  }
}

// The scripted session of docs/scripts.md, as written there (its files land in
// the test's folder): the two taps each break a brick of level 1.
TEST(DocsExamples, TheScriptedSessionTapsTheTwoBricksItSays) {
  const std::string docs = testing_support::ReadFileBytes(kSource / "docs" / "scripts.md");
  const std::size_t begin = docs.find("```\n# open the upgrades panel");
  ASSERT_NE(begin, std::string::npos) << "the example script is not in docs/scripts.md";
  const std::size_t end = docs.find("```", begin + 3);
  ASSERT_NE(end, std::string::npos);
  const testing_support::TempDir dir;
  std::string script = docs.substr(begin + 4, end - begin - 4);
  const std::string folder = dir.Path().string() + "/";
  for (std::size_t at = script.find("/tmp/"); at != std::string::npos;
       at = script.find("/tmp/", at + folder.size())) {
    script.replace(at, 5, folder);
  }
  ASSERT_NE(script.find("tap two bricks"), std::string::npos) << script;
  testing_support::WriteFileBytes(dir / "session.txt", script);
  const fs::path output = dir / "output.txt";
  const int code = testing_support::WaitForChild(
      testing_support::StartChild(PELLMIRE_PROGRAM,
                                  {"--headless", "--script", (dir / "session.txt").string(),
                                   "--data-dir", (dir / "save").string()},
                                  {.outputFile = output}));
  ASSERT_EQ(code, 0) << testing_support::ReadFileBytes(output);
  const nlohmann::json state = nlohmann::json::parse(
      testing_support::ReadFileBytes(dir / "state.json"), nullptr, /*allow_exceptions=*/false);
  ASSERT_TRUE(state.is_object()) << "the script's report line wrote no report";
  EXPECT_EQ(state["state"]["defeatBrickCount"], 2) << state["state"].dump();
  EXPECT_TRUE(state["script"]["refused"].empty()) << state["script"].dump();
  EXPECT_TRUE(fs::exists(dir / "field.png"));
}

}  // namespace
}  // namespace app_test
