// A headless run that had nothing to show (a fresh save: no balls, nobody
// tapping) ends with one line saying so and how to see more; a run that
// plays, draws or reports, or is asked to be quiet, has no such line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace app_test {
namespace {

namespace fs = std::filesystem;

std::string RunAndSay(const std::vector<std::string>& args, const fs::path& dir) {
  const fs::path output = dir / "output.txt";
  const int code = testing_support::WaitForChild(
      testing_support::StartChild(PELLMIRE_PROGRAM, args, {.outputFile = output}));
  EXPECT_EQ(code, 0) << testing_support::ReadFileBytes(output);
  return testing_support::ReadFileBytes(output);
}

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

TEST(IdleRunHint, AFreshHeadlessRunSaysNothingHappenedAndHowToSeeMore) {
  const testing_support::TempDir dir;
  const std::string said =
      RunAndSay({"--headless", "--data-dir", (dir / "save").string()}, dir.Path());
  EXPECT_EQ(Count(said, "nothing happened"), 1) << said;
  EXPECT_NE(said.find("level 1"), std::string::npos) << said;
  EXPECT_NE(said.find("--autoplay"), std::string::npos) << said;
  EXPECT_NE(said.find("--screenshot"), std::string::npos) << said;
}

TEST(IdleRunHint, ARunThatPlaysShowsOrIsQuietHasNoHint) {
  const struct {
    const char* why;
    std::vector<std::string> args;
  } cases[] = {
      {"a simple player", {"--autoplay"}},
      {"a picture", {"--screenshot", "shot.png"}},
      {"a report", {"--report", "report.json"}},
      {"quiet", {"--quiet"}},
  };
  for (const auto& c : cases) {
    const testing_support::TempDir dir;
    std::vector<std::string> args = {"--headless", "--data-dir", (dir / "save").string()};
    for (const std::string& arg : c.args) {
      args.push_back(arg.ends_with(".png") || arg.ends_with(".json") ? (dir / arg).string() : arg);
    }
    const std::string said = RunAndSay(args, dir.Path());
    EXPECT_EQ(Count(said, "nothing happened"), 0) << c.why << ": " << said;
  }
}

// Balls on the field earn while nobody watches: that run did something.
TEST(IdleRunHint, ASaveWithBallsHasNoHint) {
  const testing_support::TempDir dir;
  const std::string save = (dir / "save").string();
  RunAndSay({"--headless", "--autoplay", "--sim-seconds", "60", "--data-dir", save, "--quiet"},
            dir.Path());
  const std::string said = RunAndSay({"--headless", "--data-dir", save}, dir.Path());
  EXPECT_EQ(Count(said, "nothing happened"), 0) << said;
}

}  // namespace
}  // namespace app_test
