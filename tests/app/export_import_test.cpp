// --export-save and --import-save move a save through one line of text: the
// game played from the imported save is the game played from the original.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/exit_code.h"
#include "app/save_line.h"
#include "engine/prefs/save_backups.h"
#include "engine/prefs/sqlite_prefs.h"
#include "game/state/game_types.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// The line of a save at level 3.
std::string FormatLine() {
  return FormatSaveLine({{"gameLevel", 3}, {"money", std::string("12.5K")}}) + "\n";
}

// Runs the program as a child process, so each start opens the save from disk, as a player's start
// would.
class ExportImportTest : public ::testing::Test {
 protected:
  // Returns the exit code once the child has ended, so the next start never overlaps this one. The
  // output goes to output.txt, for Output() to quote when a run fails. args is a copy, so the
  // added --quiet does not reach the caller's list.
  int Run(std::vector<std::string> args) {
    args.push_back("--quiet");
    const pid_t child =
        testing_support::StartChild(PELLMIRE_PROGRAM, args, {.outputFile = dir / "output.txt"});
    return testing_support::WaitForChild(child);
  }
  std::string Output() const { return ReadFileBytes(dir / "output.txt"); }

  TempDir dir;
};

// Five minutes of autoplay fill the original save, and its exported line is imported into a new
// directory. Both saves are then played for 60 seconds with seed 9, so that a difference between
// the reports points to a value lost on the way.
TEST_F(ExportImportTest, APlayFromTheImportedSaveReportsByteForByteAsFromTheOriginal) {
  const fs::path original = dir / "original";
  ASSERT_EQ(Run({"--headless", "--autoplay", "--sim-seconds", "300", "--seed", "5", "--data-dir",
                 original.string()}),
            0)
      << Output();
  const fs::path line = dir / "save.txt";
  ASSERT_EQ(Run({"--data-dir", original.string(), "--export-save", line.string()}), 0) << Output();
  EXPECT_TRUE(ReadFileBytes(line).starts_with("pellmire-save 1 "));

  const fs::path moved = dir / "moved";
  const std::vector<std::string> play = {"--headless", "--autoplay", "--sim-seconds",
                                         "60",         "--seed",     "9"};
  std::vector<std::string> fromOriginal = play;
  fromOriginal.insert(fromOriginal.end(), {"--data-dir", original.string(), "--report",
                                           (dir / "original.json").string()});
  std::vector<std::string> fromMoved = play;
  fromMoved.insert(fromMoved.end(), {"--data-dir", moved.string(), "--import-save", line.string(),
                                     "--report", (dir / "moved.json").string()});
  // The line was exported before this point, so the original's own 60 seconds of play cannot reach
  // the imported save.
  ASSERT_EQ(Run(fromMoved), 0) << Output();
  ASSERT_EQ(Run(fromOriginal), 0) << Output();
  const std::string report = ReadFileBytes(dir / "original.json");
  // Two empty reports would also compare equal, so this one must first show that it holds a state.
  EXPECT_THAT(report, ::testing::HasSubstr("\"curLevel\""));
  EXPECT_EQ(ReadFileBytes(dir / "moved.json"), report);
}

TEST_F(ExportImportTest, ImportKeepsTheSaveAsItWasAsABackup) {
  const fs::path data = dir / "data";
  {
    // The store is closed at the end of this block, before the program opens the same directory.
    auto opened = engine::SqlitePrefs::Open(data);
    ASSERT_NE(opened.prefs, nullptr) << opened.error;
    opened.prefs->SetInt("gameLevel", 40);
  }
  WriteFileBytes(dir / "line.txt", FormatLine());
  // This refused start must leave the save alone: had it imported the line, the next import would
  // back up level 3 instead of 40, and the last check would fail.
  ASSERT_EQ(Run({"--data-dir", data.string(), "--import-save", (dir / "line.txt").string(),
                 "--export-save", (dir / "after.txt").string()}),
            108)
      << "import and export in one start are refused (CLI11's code for options that exclude "
         "each other): "
      << Output();
  ASSERT_EQ(Run({"--headless", "--sim-seconds", "0.1", "--data-dir", data.string(), "--import-save",
                 (dir / "line.txt").string()}),
            0)
      << Output();
  std::string error;
  const auto now = engine::SqlitePrefs::ReadStoreFile(data / "prefs.sqlite3", error);
  ASSERT_TRUE(now.has_value()) << error;
  EXPECT_EQ(std::get<int>(now->at("gameLevel")), 3);
  const auto newest = engine::SaveBackups(data).Newest();
  ASSERT_TRUE(newest.has_value());
  const auto kept = engine::SqlitePrefs::ReadStoreFile(*newest, error);
  ASSERT_TRUE(kept.has_value()) << error;
  EXPECT_EQ(std::get<int>(kept->at("gameLevel")), 40);
}

TEST_F(ExportImportTest, ADamagedLineIsRefusedAndTheSaveStaysAsItWas) {
  const fs::path data = dir / "data";
  {
    auto opened = engine::SqlitePrefs::Open(data);
    ASSERT_NE(opened.prefs, nullptr) << opened.error;
    opened.prefs->SetInt("gameLevel", 40);
  }
  const std::string saved = ReadFileBytes(data / "prefs.sqlite3");
  std::string damaged = FormatLine();
  // "gameLevel=" is 10 characters long, so this lands on the 3 and makes it a 9. The line keeps
  // its length and shape and names a plausible level, so a look at its syntax alone would not find
  // the damage.
  damaged[damaged.find("gameLevel=3") + 10] = '9';
  WriteFileBytes(dir / "line.txt", damaged);
  EXPECT_EQ(Run({"--headless", "--sim-seconds", "0.1", "--data-dir", data.string(), "--import-save",
                 (dir / "line.txt").string()}),
            ToInt(ExitCode::SaveNotLoaded));
  EXPECT_THAT(Output(), ::testing::HasSubstr("damaged"));
  EXPECT_THAT(Output(), ::testing::HasSubstr((dir / "line.txt").string()));
  // The whole file is compared, so a change to any key would show, not just one to gameLevel.
  EXPECT_EQ(ReadFileBytes(data / "prefs.sqlite3"), saved);
  EXPECT_FALSE(fs::exists(data / "backups")) << "nothing was started";
}

}  // namespace
}  // namespace pellmire
