// A game killed while it copies the save into backups/ leaves the copy's
// partial files behind; the next start that holds the save folder removes
// them, and a start refused because another game plays there leaves that
// game's files alone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/exit_code.h"
#include "engine/prefs/save_backups.h"
#include "game/state/game_types.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// The files a copy that never finished leaves: the copy under its unfinished
// name and SQLite's journal of it.
const std::vector<std::string> kPartialNames = {
    "prefs-2026-12-24T20-31-05.sqlite3.partial",
    "prefs-2026-12-24T20-31-05.sqlite3.partial-journal",
    "prefs-2026-12-25T08-00-00-2.sqlite3.partial",
};

void PlantPartials(const fs::path& data) {
  fs::create_directories(data / "backups");
  for (const std::string& name : kPartialNames)
    WriteFileBytes(data / "backups" / name, std::string(1000, 'p'));
  WriteFileBytes(data / "backups" / "notes.partial", "the player's own file");
}

std::vector<std::string> LeftOver(const fs::path& data) {
  std::vector<std::string> names;
  for (const std::string& name : kPartialNames) {
    if (fs::exists(data / "backups" / name)) names.push_back(name);
  }
  return names;
}

int RunGame(const fs::path& data, const fs::path& output) {
  return WaitForChild(
      StartChild(PELLMIRE_PROGRAM,
                 {"--headless", "--sim-seconds", "1", "--data-dir", data.string(), "--quiet"},
                 {.outputFile = output}));
}

TEST(BackupPartials, TheNextStartRemovesWhatAKilledCopyLeftAndNothingElse) {
  const TempDir dir;
  const fs::path data = dir / "save";
  ASSERT_EQ(RunGame(data, dir / "output.txt"), 0);
  PlantPartials(data);
  ASSERT_EQ(RunGame(data, dir / "output.txt"), 0) << ReadFileBytes(dir / "output.txt");
  EXPECT_THAT(LeftOver(data), ::testing::IsEmpty());
  EXPECT_EQ(ReadFileBytes(data / "backups" / "notes.partial"), "the player's own file");
  EXPECT_EQ(engine::SaveBackups(data).List().size(), 1u) << "the finished backup stays";
}

TEST(BackupPartials, AStartRefusedByAPlayingGameLeavesItsFilesAlone) {
  const TempDir dir;
  const fs::path data = dir / "save";
  const pid_t playing = StartChild(PELLMIRE_PROGRAM, {"--headless", "--sim-seconds", "1000000",
                                                      "--data-dir", data.string(), "--quiet"});
  // The playing game holds the folder once its save is open.
  for (int wait = 0; wait < 4000 && !fs::exists(data / "prefs.sqlite3-wal"); ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  PlantPartials(data);
  EXPECT_EQ(RunGame(data, dir / "output.txt"), ToInt(ExitCode::SaveFolderUnusable))
      << ReadFileBytes(dir / "output.txt");
  EXPECT_EQ(LeftOver(data), kPartialNames);
  kill(playing, SIGKILL);
  ASSERT_EQ(WaitForChild(playing), 128 + SIGKILL);
  ASSERT_EQ(RunGame(data, dir / "output.txt"), 0) << ReadFileBytes(dir / "output.txt");
  EXPECT_THAT(LeftOver(data), ::testing::IsEmpty());
}

}  // namespace
}  // namespace pellmire
