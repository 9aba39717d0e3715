// --export-save and --import-save move a save through one line of text: the
// game played from the imported save is the game played from the original.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/exit_code.h"
#include "app/save/save_line.h"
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
  // Holds one number and one text, so a line made here carries both kinds of value. The closing
  // newline makes it a whole line of a text file.
  return FormatSaveLine({{"gameLevel", 3}, {"money", std::string("12.5K")}}) + "\n";
}

// Each test gets a temporary folder of its own for saves, lines and reports, and runs the real
// program as a child process on it.
class ExportImportTest : public ::testing::Test {
 protected:
  // Waits for the program to end and returns its exit code. All runs of a test share output.txt,
  // which Output() reads back for the failure messages.
  int Run(std::vector<std::string> args) {
    args.push_back("--quiet");
    const pid_t child =
        testing_support::StartChild(PELLMIRE_PROGRAM, args, {.outputFile = dir / "output.txt"});
    return testing_support::WaitForChild(child);
  }
  std::string Output() const { return ReadFileBytes(dir / "output.txt"); }

  TempDir dir;
};

TEST_F(ExportImportTest, APlayFromTheImportedSaveReportsByteForByteAsFromTheOriginal) {
  const fs::path original = dir / "original";
  // Five minutes of play give the save some progress to carry, so the comparison is not between
  // two new games.
  ASSERT_EQ(Run({"--headless", "--autoplay", "--sim-seconds", "300", "--seed", "5", "--data-dir",
                 original.string()}),
            0)
      << Output();
  const fs::path line = dir / "save.txt";
  // The line must be taken before the original is played again below; otherwise it would hold 60
  // seconds more than the save that run starts from.
  ASSERT_EQ(Run({"--data-dir", original.string(), "--export-save", line.string()}), 0) << Output();
  EXPECT_TRUE(ReadFileBytes(line).starts_with("pellmire-save 1 "));

  const fs::path moved = dir / "moved";
  // Both plays share these arguments, the seed above all, so the starting save is the only thing
  // that could make their reports differ.
  const std::vector<std::string> play = {"--headless", "--autoplay", "--sim-seconds",
                                         "60",         "--seed",     "9"};
  std::vector<std::string> fromOriginal = play;
  fromOriginal.insert(fromOriginal.end(), {"--data-dir", original.string(), "--report",
                                           (dir / "original.json").string()});
  std::vector<std::string> fromMoved = play;
  fromMoved.insert(fromMoved.end(), {"--data-dir", moved.string(), "--import-save", line.string(),
                                     "--report", (dir / "moved.json").string()});
  ASSERT_EQ(Run(fromMoved), 0) << Output();
  ASSERT_EQ(Run(fromOriginal), 0) << Output();
  const std::string report = ReadFileBytes(dir / "original.json");
  // Shows that a real report was written; two empty files would be equal as well.
  EXPECT_THAT(report, ::testing::HasSubstr("\"curLevel\""));
  EXPECT_EQ(ReadFileBytes(dir / "moved.json"), report);
}

TEST_F(ExportImportTest, ImportKeepsTheSaveAsItWasAsABackup) {
  const fs::path data = dir / "data";
  {
    // The inner block ends the store's life before the program is started on the same folder.
    auto opened = engine::SqlitePrefs::Open(data);
    ASSERT_NE(opened.prefs, nullptr) << opened.error;
    opened.prefs->SetInt("gameLevel", 40);
  }
  WriteFileBytes(dir / "line.txt", FormatLine());
  // This refused start must leave level 40 in place. Had it imported the line, the next start
  // would back up level 3 and the last check would fail.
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
  // The file is read directly, after the program has ended, to see what was really stored.
  const auto now = engine::SqlitePrefs::ReadStoreFile(data / "prefs.sqlite3", error);
  ASSERT_TRUE(now.has_value()) << error;
  EXPECT_EQ(std::get<int>(now->at("gameLevel")), 3);
  // The backup holds the level from before the import, 40, while the store now holds the line's 3.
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
  // Taken once the store is closed, so the later comparison of bytes sees only what the program
  // did.
  const std::string saved = ReadFileBytes(data / "prefs.sqlite3");
  std::string damaged = FormatLine();
  // The text "gameLevel=" is 10 characters long, so the offset lands on the digit and turns level
  // 3 into level 9. The line keeps its shape and 9 is a believable level, so only a check of the
  // contents can tell that it was altered.
  damaged[damaged.find("gameLevel=3") + 10] = '9';
  WriteFileBytes(dir / "line.txt", damaged);
  EXPECT_EQ(Run({"--headless", "--sim-seconds", "0.1", "--data-dir", data.string(), "--import-save",
                 (dir / "line.txt").string()}),
            ToInt(ExitCode::SaveNotLoaded));
  EXPECT_THAT(Output(), ::testing::HasSubstr("damaged"));
  EXPECT_THAT(Output(), ::testing::HasSubstr((dir / "line.txt").string()));
  // Compares the raw file, which is stricter than reading the level back: even a rewrite with the
  // same values could show.
  EXPECT_EQ(ReadFileBytes(data / "prefs.sqlite3"), saved);
  EXPECT_FALSE(fs::exists(data / "backups")) << "nothing was started";
}

// Exporting only reads the save: a folder the player may read but not write
// (a backup disk, a copy from another machine) exports all the same, and
// nothing in it changes.
TEST_F(ExportImportTest, AnExportFromAFolderThatMayNotBeWrittenReadsTheSave) {
  const fs::path data = dir / "data";
  // A short run first makes the folder what a player's would be, with the files the program itself
  // creates; the level is set afterwards so that the export has a known value to show.
  ASSERT_EQ(Run({"--headless", "--sim-seconds", "0.1", "--data-dir", data.string()}), 0)
      << Output();
  {
    auto opened = engine::SqlitePrefs::Open(data);
    ASSERT_NE(opened.prefs, nullptr) << opened.error;
    opened.prefs->SetInt("gameLevel", 40);
  }
  // The exported line goes to a folder beside the save, because the save's own folder is about to
  // lose its write permission.
  const fs::path out = dir / "out";
  fs::create_directory(out);
  std::vector<std::pair<fs::path, std::string>> before;
  for (const auto& entry : fs::directory_iterator(data)) {
    // The lock names its last holder, the export included.
    const bool lock = entry.path().filename() == "prefs.lock";
    if (entry.is_regular_file() && !lock) {
      before.emplace_back(entry.path(), ReadFileBytes(entry.path()));
    }
  }
  // This relies on the first run having left prefs.lock behind: it is counted here without being
  // looked for, and the permission change on it further down would throw if it were missing.
  const std::size_t filesBefore = before.size() + 1;  // and the lock
  // From the folder as it is, writable: nothing in it changes either.
  ASSERT_EQ(Run({"--data-dir", data.string(), "--export-save", (out / "first.txt").string()}), 0)
      << Output();
  // Counts the regular files directly in the folder, the same kind the list above holds, so
  // subfolders play no part in the comparison.
  std::size_t filesNow = 0;
  for (const auto& entry : fs::directory_iterator(data))
    filesNow += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(filesNow, filesBefore) << "an export leaves no file in the save's folder";
  for (const auto& [file, bytes] : before)
    EXPECT_TRUE(ReadFileBytes(file) == bytes) << file;
  const auto everyone = fs::perms::all;
  // Other users may enter the test's folder and read it, which they need to reach the save, but
  // they can write only in the out folder.
  fs::permissions(dir.Path(), everyone & ~fs::perms::others_write & ~fs::perms::group_write);
  fs::permissions(out, everyone);
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  for (const auto& [file, bytes] : before)
    fs::permissions(file, readOnly);
  fs::permissions(data / "prefs.lock", readOnly);
  // The folder keeps its execute bits, since without them the files inside could not be opened at
  // all. With the write bits gone, no file can be created in it, not even a temporary one.
  fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec);

  // File permissions do not hold root back, so the run proves something only when the child is an
  // ordinary user, even if the tests themselves run as root.
  const pid_t child = StartChild(
      PELLMIRE_PROGRAM, {"--data-dir", data.string(), "--export-save", (out / "line.txt").string()},
      {.outputFile = dir / "output.txt", .asPlainUser = true});
  const int exitCode = WaitForChild(child);
  // Write permission comes back before the first check that could end the test, so that the folder
  // can be cleared away whatever the outcome.
  fs::permissions(data, everyone);
  EXPECT_EQ(exitCode, 0) << Output();
  const ParsedSaveLine line = ParseSaveLine(ReadFileBytes(out / "line.txt"));
  ASSERT_TRUE(line.values.has_value()) << line.error;
  EXPECT_EQ(std::get<int>(line.values->at("gameLevel")), 40);
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(data))
    files += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, filesBefore) << "no file was added to the folder";
  for (const auto& [file, bytes] : before)
    EXPECT_TRUE(ReadFileBytes(file) == bytes) << file;
}

// A FILE that is no plain file takes the line as it comes: /dev/stdout into
// a pipe is reached through links only the kernel follows.
TEST_F(ExportImportTest, AnExportToStandardOutputWritesTheLineIntoThePipe) {
  const fs::path data = dir / "data";
  {
    auto opened = engine::SqlitePrefs::Open(data);
    ASSERT_NE(opened.prefs, nullptr) << opened.error;
    opened.prefs->SetInt("gameLevel", 12);
  }
  int ends[2];
  // With O_CLOEXEC the started program does not keep these two descriptors open by accident; it
  // gets the write end only as the standard output it is given.
  ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
  const pid_t child = StartChild(
      PELLMIRE_PROGRAM, {"--data-dir", data.string(), "--export-save", "/dev/stdout", "--quiet"},
      {.outputFile = dir / "output.txt", .stdoutFd = ends[1]});
  // The parent has to close its own copy of the write end. While one is open, read would wait for
  // more instead of reporting the end of the data.
  close(ends[1]);
  std::string piped;
  char chunk[4096];
  // The pipe is emptied before the child is waited for: a line larger than the pipe can hold would
  // block the child's write, and the two processes would wait for each other. The loop ends at 0,
  // the end of the data, or at a negative result, an error.
  for (ssize_t got; (got = read(ends[0], chunk, sizeof chunk)) > 0;)
    piped.append(chunk, static_cast<std::size_t>(got));
  close(ends[0]);
  ASSERT_EQ(WaitForChild(child), 0) << Output();
  const ParsedSaveLine line = ParseSaveLine(piped);
  ASSERT_TRUE(line.values.has_value()) << line.error << ": " << piped;
  EXPECT_EQ(std::get<int>(line.values->at("gameLevel")), 12);
}

// A large save takes a while to export. However the export is cut short, the
// file at its path is the earlier export, whole, or the new one, whole: the
// new line is written beside it and takes its name only when complete.
TEST_F(ExportImportTest, AnExportKilledMidwayLeavesTheEarlierExportWhole) {
  const fs::path data = dir / "data";
  {
    auto opened = engine::SqlitePrefs::Open(data);
    ASSERT_NE(opened.prefs, nullptr) << opened.error;
    // The 160 notes of 64 KiB each make 10 MiB of text, enough for the export to last long enough
    // to be interrupted, and above the 8 MiB asked of the line below.
    SaveValues big;
    for (int i = 0; i < 160; ++i)
      big["note" + std::to_string(i)] = std::string(64 * 1024, static_cast<char>('a' + i % 26));
    std::string error;
    ASSERT_TRUE(opened.prefs->ReplaceAll(big, error)) << error;
  }
  const fs::path line = dir / "line.txt";
  const std::vector<std::string> exportArgs = {"--data-dir", data.string(), "--export-save",
                                               line.string(), "--quiet"};
  // One full export is timed to learn how long the kills may be spread over; its file also becomes
  // the earlier export that each trial must leave whole.
  const auto startedAt = std::chrono::steady_clock::now();
  ASSERT_EQ(Run(exportArgs), 0) << Output();
  const auto exportTakes = std::chrono::steady_clock::now() - startedAt;
  const std::string earlier = ReadFileBytes(line);
  ASSERT_GT(earlier.size(), 8u << 20);

  // The fixed seed gives the same random sequence on every run, though how far an export gets
  // before its kill still depends on the machine.
  std::mt19937 random(2801);
  // Delays run from nothing to the whole measured time: an export of half a second gives 0 to
  // 500000 microseconds.
  std::uniform_int_distribution<long long> at(
      0, std::chrono::duration_cast<std::chrono::microseconds>(exportTakes).count());
  int killed = 0;
  for (int trial = 0; trial < 10; ++trial) {
    const pid_t child =
        StartChild(PELLMIRE_PROGRAM, exportArgs, {.outputFile = dir / "output.txt"});
    std::this_thread::sleep_for(std::chrono::microseconds(at(random)));
    // SIGKILL cannot be caught, so the program gets no chance to tidy up. If the export has
    // already ended, the signal changes nothing, and the process id stays taken until WaitForChild
    // collects it.
    kill(child, SIGKILL);
    // A killed child reports 128 + 9 = 137; an export that finished before the kill returns its
    // own code and is not counted.
    killed += WaitForChild(child) == 128 + SIGKILL ? 1 : 0;
    // The save does not change between trials, so a finished new export equals the earlier one,
    // and a single comparison covers both allowed outcomes.
    const std::string now = ReadFileBytes(line);
    // Compared whole, reported by size: the line is tens of megabytes.
    EXPECT_TRUE(now == earlier) << "trial " << trial << ": " << now.size() << " bytes of "
                                << earlier.size();
  }
  RecordProperty("killedMidway", killed);
  // If every export had ended before its kill, the trials would have shown nothing about an
  // interrupted one.
  EXPECT_GT(killed, 0) << "some kill came before the export ended";
}

}  // namespace
}  // namespace pellmire
