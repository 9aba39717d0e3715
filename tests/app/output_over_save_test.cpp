// --report and --screenshot never write over the save: a command line that
// names one of its files is refused before anything runs.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/prefs/sqlite_prefs.h"
#include "tests/support/child_process.h"
#include "tests/support/raw_db.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

constexpr int kBadCommandLine = 105;  // CLI11's code for a value it refuses

TEST(OutputOverSave, IsRefusedBeforeAnythingRunsAndTheSaveStaysAsItWas) {
  const TempDir dir;
  const fs::path data = dir / "save";
  ASSERT_EQ(
      RunProgram({"--headless", "--sim-seconds", "1", "--data-dir", data.string(), "--quiet"}), 0);
  fs::create_directory_symlink(data, dir / "link");
  fs::create_hard_link(data / "prefs.sqlite3", dir / "second-name");
  const std::string saved = ReadFileBytes(data / "prefs.sqlite3");

  struct Case {
    const char* option;
    fs::path file;
  };
  const Case refused[] = {
      {"--report", data / "prefs.sqlite3"},
      {"--report", data / "." / "prefs.sqlite3"},
      {"--report", data / ".." / "save" / "prefs.sqlite3"},
      {"--report", dir / "link" / "prefs.sqlite3"},
      {"--report", dir / "second-name"},
      {"--report", data / "prefs.sqlite3-wal"},
      {"--report", data / "prefs.sqlite3-shm"},
      {"--report", data / "prefs.lock"},
      {"--screenshot", data / "prefs.sqlite3"},
      {"--screenshot", dir / "link" / "prefs.sqlite3-wal"},
      {"--curve", data / "prefs.sqlite3"},
      {"--curve", dir / "link" / "prefs.lock"},
  };
  for (const Case& c : refused) {
    EXPECT_EQ(RunProgram({"--headless", "--sim-seconds", "1", "--data-dir", data.string(),
                          "--quiet", c.option, c.file.string()}),
              kBadCommandLine)
        << c.option << " " << c.file;
  }
  EXPECT_EQ(ReadFileBytes(data / "prefs.sqlite3"), saved);
  EXPECT_FALSE(fs::exists(data / "prefs.sqlite3-shm")) << "nothing opened the save";

  // A file beside the save is no file of it.
  EXPECT_EQ(RunProgram({"--headless", "--sim-seconds", "1", "--data-dir", data.string(), "--quiet",
                        "--report", (data / "prefs.sqlite3.json").string()}),
            0);
}

// A link may name a save file that does not exist yet (a first start): the
// output is judged by where it would land, links followed to their end.
TEST(OutputOverSave, ALinkToASaveFileNotYetMadeOrToTheBackupsIsRefused) {
  const TempDir dir;
  const fs::path data = dir / "save";
  fs::create_directory(data);
  fs::create_symlink(data / "prefs.sqlite3", dir / "to-save.json");
  fs::create_symlink(dir / "to-save.json", dir / "to-link.json");  // a link to the link
  fs::create_symlink(data / "prefs.sqlite3-wal", dir / "to-wal.csv");
  fs::create_symlink(fs::path("save") / "prefs.lock", dir / "relative-to-lock.json");
  fs::create_symlink(data / "backups", dir / "to-backups");
  fs::create_symlink(data / "backups" / "prefs-old.sqlite3", dir / "to-backup.png");

  struct Case {
    const char* option;
    fs::path file;
  };
  const Case refused[] = {
      {"--report", dir / "to-save.json"},
      {"--report", dir / "to-link.json"},
      {"--report", dir / "relative-to-lock.json"},
      {"--curve", dir / "to-wal.csv"},
      {"--export-save", dir / "to-link.json"},
      {"--report", data / "backups" / "report.json"},
      {"--report", dir / "to-backups" / "report.json"},
      {"--screenshot", dir / "to-backup.png"},
      {"--plot", data / "backups" / "plot.png"},
      {"--report", data / "backups"},
  };
  for (const Case& c : refused) {
    // Each case from a folder with no save in it, whatever the last one did.
    fs::remove_all(data);
    fs::create_directory(data);
    EXPECT_EQ(RunProgram({"--headless", "--sim-seconds", "1", "--data-dir", data.string(),
                          "--quiet", c.option, c.file.string()}),
              kBadCommandLine)
        << c.option << " " << c.file;
    EXPECT_FALSE(fs::exists(data / "prefs.sqlite3")) << c.option << " " << c.file;
    EXPECT_FALSE(fs::exists(data / "prefs.sqlite3-wal")) << c.option << " " << c.file;
    EXPECT_FALSE(fs::exists(data / "backups")) << c.option << " " << c.file;
  }
  // A link to a file outside the save is written through.
  fs::create_symlink(dir / "elsewhere.json", dir / "to-elsewhere.json");
  EXPECT_EQ(RunProgram({"--headless", "--sim-seconds", "1", "--data-dir", data.string(), "--quiet",
                        "--report", (dir / "to-elsewhere.json").string()}),
            0);
  EXPECT_TRUE(ReadReport(dir / "elsewhere.json").is_object());
  EXPECT_TRUE(fs::is_symlink(dir / "to-elsewhere.json"));
}

// The report file is checked again when it is opened at the end: a link put
// in its place while the game plays does not lead the report onto the save.
TEST(OutputOverSave, AReportFileTurnedIntoALinkToTheSaveDuringTheRunIsNotWritten) {
  const TempDir dir;
  const fs::path data = dir / "save";
  const fs::path report = dir / "report.json";
  const fs::path log = dir / "log.txt";
  WriteFileBytes(report, "");
  const pid_t game = StartChild(PELLMIRE_PROGRAM,
                                {"--headless", "--sim-seconds", "1000000000", "--data-dir",
                                 data.string(), "--report", report.string()},
                                {.outputFile = log});
  ASSERT_TRUE(WaitForText(log, "clock ", 60)) << ReadFileBytes(log);
  fs::remove(report);
  fs::create_symlink(data / "prefs.sqlite3", report);
  kill(game, SIGTERM);
  EXPECT_EQ(WaitForChild(game), 3) << ReadFileBytes(log);
  EXPECT_NE(ReadFileBytes(log).find("a file of the save"), std::string::npos) << ReadFileBytes(log);
  {
    RawDb raw(data / "prefs.sqlite3");
    EXPECT_EQ(raw.Rows("PRAGMA integrity_check"), (Rows{{"ok"}}));
  }
  auto reopened = engine::SqlitePrefs::Open(data);
  ASSERT_NE(reopened.prefs, nullptr) << reopened.error;
  EXPECT_TRUE(reopened.movedAside.empty());
  EXPECT_FALSE(reopened.prefs->GetString("offlineStartTime").empty()) << "the quit was saved";
}

}  // namespace
}  // namespace pellmire
