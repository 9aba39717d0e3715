/*
 * Runs the program with command lines in temporary folders and checks what it leaves behind: the
 * exit code, the save database, the JSON report and the two output streams. Tests that need only
 * the exit code and files call RunProgram directly. Those that read the streams or send a signal
 * use RunChild, which forks, redirects the streams, calls RunProgram in the child and gathers the
 * results once it has ended. The save is inspected or edited through SQLite between runs, so a run
 * must have finished before its database is opened.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/prefs/sqlite_prefs.h"
#include "tests/support/child_process.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace app_test {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// Joins the CREATE statements of all tables with ';'. The file is opened read-only, so a missing
// database is not created by looking at it. Any failure gives an empty string, which then fails
// the caller's comparison. With no tables the aggregate still yields one row, holding NULL, hence
// the check on the column.
std::string TableSchema(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string schema;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT group_concat(sql, ';') FROM sqlite_master WHERE type='table'",
                           -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0) != nullptr) {
      // The text belongs to the statement and is gone once that is finalized, so it is copied
      // first.
      schema = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    // Finalizing a null statement does nothing, so this also serves when the prepare failed.
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return schema;
}

TEST(RunApp, HeadlessRunExitsZeroAndLeavesASaveWithTheSchema) {
  const TempDir dir;
  EXPECT_EQ(RunProgram(
                {"--headless", "--sim-seconds", "5", "--data-dir", dir.Path().string(), "--quiet"}),
            0);
  // The match is exact: a second table, or even different spacing in the statement, fails it.
  EXPECT_EQ(TableSchema(dir / "prefs.sqlite3"),
            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type "
            "IN ('int','float','string')), value)");
}

TEST(RunApp, UnusableDataFolderExitsTwo) {
  const TempDir dir;
  // A regular file stands where a folder is needed, so creating "data" beneath it fails whatever
  // the user's permissions.
  WriteFileBytes(dir / "file", "x");
  EXPECT_EQ(RunProgram({"--headless", "--sim-seconds", "1", "--data-dir",
                        (dir / "file" / "data").string(), "--quiet"}),
            2);
  EXPECT_EQ(ReadFileBytes(dir / "file"), "x");
}

TEST(RunApp, ReportIsValidJsonOfTheRun) {
  const TempDir dir;
  const fs::path report = dir / "report.json";
  ASSERT_EQ(RunProgram({"--headless", "--sim-seconds", "5", "--seed", "1234", "--data-dir",
                        dir.Path().string(), "--quiet", "--report", report.string()}),
            0);
  // Without exceptions a parse error gives a discarded value, so the failure can print the text
  // that did not parse.
  const auto json =
      nlohmann::json::parse(ReadFileBytes(report), nullptr, /*allow_exceptions=*/false);
  ASSERT_FALSE(json.is_discarded()) << ReadFileBytes(report);
  ASSERT_TRUE(json.is_object());
  const auto& run = json.at("run");
  EXPECT_EQ(run.at("gameSeconds").get<double>(), 5.0);
  // 5 seconds in 250 frames is 0.02 seconds a frame, with one fixed step in each.
  EXPECT_EQ(run.at("frames").get<int>(), 250);
  EXPECT_EQ(run.at("fixedSteps").get<int>(), 250);
  EXPECT_EQ(run.at("seed").get<std::uint64_t>(), 1234u);
}

TEST(RunApp, ReportThatCannotBeWrittenIsAnError) {
  const TempDir dir;
  WriteFileBytes(dir / "file", "x");
  EXPECT_NE(RunProgram({"--headless", "--sim-seconds", "1", "--data-dir", dir.Path().string(),
                        "--quiet", "--report", (dir / "file" / "report.json").string()}),
            0);
}

TEST(RunApp, BadOptionStopsBeforeTouchingTheSave) {
  const TempDir dir;
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--sim-seconds", "-3"}, std::vector<std::string>{"--no-such"}}) {
    std::vector<std::string> full = args;
    // The bad option comes first and valid ones follow, so the run has a usable data folder named
    // and must still not create it.
    full.insert(full.end(), {"--headless", "--data-dir", (dir / "save").string(), "--quiet"});
    EXPECT_NE(RunProgram(full), 0) << args[0];
  }
  EXPECT_FALSE(fs::exists(dir / "save"));
}

TEST(RunApp, SaveSurvivesFromOneRunToTheNext) {
  const TempDir dir;
  // Both runs share one folder, so the second opens the save the first one left.
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(RunProgram({"--headless", "--sim-seconds", "0.1", "--data-dir", dir.Path().string(),
                          "--quiet"}),
              0);
  }
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.Path())) {
    names.push_back(entry.path().filename().string());
  }
  for (const std::string& name : names) {
    EXPECT_EQ(name.find("corrupt"), std::string::npos) << "the game's own save was moved aside";
  }
}

// The program in a child process, its standard output and error going to
// files (or to `stdoutPath` as given, such as /dev/full). With a signal, it is
// sent once the child has printed its first progress line. The exit code.
struct ChildRun {
  // Stays -1 until the child has been waited for.
  int exitCode = -1;
  std::string out;
  std::string err;
};
ChildRun RunChild(const std::vector<std::string>& args, const fs::path& dir,
                  const std::string& stdoutPath = {}, int signal = 0) {
  // A given path replaces only standard output; standard error still goes to a file in `dir`.
  const fs::path outPath = stdoutPath.empty() ? dir / "stdout.txt" : fs::path(stdoutPath);
  const fs::path errPath = dir / "stderr.txt";
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // From here on, whatever the child writes to the standard descriptors lands in the files.
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    // _exit ends the child without running the test runner's exit handlers or flushing stdio
    // buffers copied from the parent. Output still held in such a buffer is lost, so RunProgram
    // has to flush its own.
    _exit(RunProgram(args));
  }
  if (signal != 0) {
    // Waits at most 600 times 50 ms, 30 seconds, then sends the signal anyway. The progress line
    // shows the run is under way. A run with --quiet prints none and would use up the whole wait,
    // so don't combine it with a signal.
    for (int wait = 0; wait < 600; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      // The child may not have created the file yet, so its existence is checked before reading.
      if (fs::exists(errPath) && ReadFileBytes(errPath).find("clock ") != std::string::npos) break;
    }
    kill(pid, signal);
  }
  ChildRun run;
  // The files are read only after the child has ended, when their contents are complete.
  run.exitCode = testing_support::WaitForChild(pid);
  // A caller's own path is not read back: /dev/full, for one, yields zero bytes without end.
  if (stdoutPath.empty()) run.out = ReadFileBytes(outPath);
  run.err = ReadFileBytes(errPath);
  return run;
}

TEST(RunApp, ARunWithoutAFrameStillReportsTheSaveItWasGiven) {
  // Both lengths are shorter than one frame of 0.02 seconds, so no frame is played.
  for (const char* seconds : {"0", "0.001"}) {
    const TempDir dir;
    // This first run creates the database and the table that the rows below go into.
    ASSERT_EQ(RunProgram({"--headless", "--sim-seconds", "1", "--data-dir", dir.Path().string(),
                          "--quiet"}),
              0);
    {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite3").c_str(), &db), SQLITE_OK);
      // REPLACE is needed because the key is the primary key and the first run may already have
      // stored either one.
      sqlite3_exec(db,
                   "INSERT OR REPLACE INTO prefs VALUES ('gameLevel', 'int', 18), "
                   "('money', 'string', '4.5K')",
                   nullptr, nullptr, nullptr);
      sqlite3_close(db);
    }
    const fs::path report = dir / "report.json";
    ASSERT_EQ(RunProgram({"--headless", "--sim-seconds", seconds, "--data-dir", dir.Path().string(),
                          "--quiet", "--report", report.string()}),
              0);
    const auto json = nlohmann::json::parse(ReadFileBytes(report));
    // With no frames played, the level and money in the report can only come from the loaded save.
    EXPECT_EQ(json["run"]["frames"], 0) << seconds;
    EXPECT_EQ(json["state"]["curLevel"], 18) << seconds;
    EXPECT_EQ(json["state"]["moneyCount"], "4.5K") << seconds;
  }
}

// An output written at the end of the run is checked before its first frame,
// as the curve is: a report or a picture that could not be written stops the
// run before it plays, with the exit that names it, and the save untouched.
TEST(RunApp, AnOutputThatCannotBeWrittenStopsTheRunBeforeItPlays) {
  struct Case {
    const char* option;
    const char* file;
    int exit;
  };
  // The folder "missing" is never created, so opening each file fails with ENOENT. Each kind of
  // output has its own exit code, so a caller can tell which one failed.
  const Case cases[] = {
      {"--report", "missing/report.json", 3},
      {"--screenshot", "missing/shot.png", 4},
      {"--plot", "missing/plot.png", 9},
  };
  for (const Case& c : cases) {
    const TempDir dir;
    const fs::path data = dir / "save";
    const ChildRun run = RunChild({"--headless", "--sim-seconds", "60", "--data-dir", data.string(),
                                   "--quiet", c.option, (dir / c.file).string()},
                                  dir.Path());
    EXPECT_EQ(run.exitCode, c.exit) << c.option << ": " << run.err;
    // The message must name both the path and the system's reason.
    EXPECT_NE(run.err.find((dir / c.file).string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(std::strerror(ENOENT)), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(data / "prefs.sqlite3")) << c.option << ": the run did not start";
  }
  // The check leaves nothing behind where the file could be written.
  const TempDir dir;
  const fs::path report = dir / "report.json";
  const fs::path shot = dir / "shot.png";
  const ChildRun run =
      RunChild({"--headless", "--sim-seconds", "0", "--data-dir", (dir / "save").string(),
                "--quiet", "--report", report.string(), "--screenshot", shot.string()},
               dir.Path());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(ReadReport(report).is_object());
}

TEST(RunApp, AReportToAFullOutputIsAnError) {
  const TempDir dir;
  // "-" sends the report to standard output. /dev/full opens normally but refuses every write for
  // lack of space, so the failure appears only when the report is written, and it gives the same
  // exit code as an unwritable report file.
  const ChildRun run = RunChild({"--headless", "--sim-seconds", "0.1", "--data-dir",
                                 dir.Path().string(), "--quiet", "--report", "-"},
                                dir.Path(), "/dev/full");
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_NE(run.err.find("cannot write the report to standard output"), std::string::npos)
      << run.err;
}

TEST(RunApp, AScreenshotThatCannotBeWrittenSaysWhyOnceAndExitsFour) {
  const TempDir dir;
  const std::string shot = (dir / "missing" / "shot.png").string();
  const ChildRun run = RunChild({"--headless", "--sim-seconds", "0.1", "--data-dir",
                                 dir.Path().string(), "--quiet", "--screenshot", shot},
                                dir.Path());
  EXPECT_EQ(run.exitCode, 4);
  // Comparing the whole stream, not searching it, is what proves the message is printed once and
  // nothing else is.
  EXPECT_EQ(run.err,
            "pellmire: cannot write the screenshot " + shot + ": " + std::strerror(ENOENT) + "\n");
}

TEST(RunApp, QuietLeavesStandardErrorEmptyAndTheReportAloneOnStandardOutput) {
  const TempDir dir;
  const ChildRun run = RunChild({"--headless", "--sim-seconds", "2", "--data-dir",
                                 dir.Path().string(), "--quiet", "--report", "-"},
                                dir.Path());
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  // The entire output is parsed, so one stray line before or after the report would make it
  // invalid.
  const auto json = nlohmann::json::parse(run.out, nullptr, /*allow_exceptions=*/false);
  EXPECT_TRUE(json.is_object()) << run.out;
}

TEST(RunApp, EffectsMergedInABusyFrameAreCountedNotPrintedInAQuietRun) {
  const TempDir dir;
  // Twelve presses of a button in the same frame, each with its click: the
  // first click sounds, the other eleven are heard as that one.
  std::string script;
  for (int i = 0; i < 12; ++i)
    script += "at 1 press MainPanelCanvas/Root/SystemButton[0]\n";
  WriteFileBytes(dir / "presses.txt", script);
  const ChildRun run =
      RunChild({"--headless", "--sim-seconds", "2", "--data-dir", (dir / "save").string(),
                "--quiet", "--script", (dir / "presses.txt").string(), "--report", "-"},
               dir.Path());
  EXPECT_EQ(run.exitCode, 0);
  // Merging must leave no message here; the report's counts are the only trace of it.
  EXPECT_EQ(run.err, "");
  const auto json = nlohmann::json::parse(run.out, nullptr, /*allow_exceptions=*/false);
  ASSERT_TRUE(json.is_object()) << run.out;
  EXPECT_EQ(json["settings"]["mergedEffects"], 11) << json["settings"].dump();
  EXPECT_EQ(json["settings"]["droppedEffects"], 0) << json["settings"].dump();
}

// Hits vary in pitch and level and are merged by game time, all drawn from
// the seed: a busy run says the same twice, sound counts included.
TEST(RunApp, ASeededRunWithBusySoundGivesTheSameReportTwice) {
  std::string reports[2];
  for (std::string& report : reports) {
    // Each run gets a fresh folder, so the second does not start from the first one's save.
    const TempDir dir;
    const ChildRun run =
        RunChild({"--headless", "--autoplay", "--sim-seconds", "300", "--seed", "3", "--data-dir",
                  (dir / "save").string(), "--quiet", "--report", "-"},
                 dir.Path());
    EXPECT_EQ(run.exitCode, 0);
    report = run.out;
  }
  const auto json = nlohmann::json::parse(reports[0], nullptr, /*allow_exceptions=*/false);
  ASSERT_TRUE(json.is_object()) << reports[0];
  // Makes sure sounds were in fact merged; otherwise equal reports would say nothing about
  // merging.
  EXPECT_GT(json["settings"]["mergedEffects"], 0) << json["settings"].dump();
  // The reports are compared as text, so a value that followed the wall clock would break the
  // match.
  EXPECT_EQ(reports[0], reports[1]);
}

TEST(RunApp, AnInterruptOrTerminateEndsAHeadlessRunAsAQuitDoes) {
  for (const int signal : {SIGINT, SIGTERM}) {
    const TempDir dir;
    const fs::path report = dir / "report.json";
    // A billion seconds cannot be played out here, so the signal is what ends the run. --quiet is
    // left out because RunChild waits for a progress line.
    const ChildRun run = RunChild({"--headless", "--sim-seconds", "1000000000", "--data-dir",
                                   dir.Path().string(), "--report", report.string()},
                                  dir.Path(), {}, signal);
    EXPECT_EQ(run.exitCode, 0) << "signal " << signal << ": " << run.err;
    // Into a file the progress goes one line per update, never rewritten in place.
    EXPECT_EQ(run.err.find('\r'), std::string::npos);
    EXPECT_NE(run.err.find("stopped by signal"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("ran "), std::string::npos) << "the summary line";
    const auto json = nlohmann::json::parse(ReadFileBytes(report), nullptr, false);
    ASSERT_TRUE(json.is_object()) << "signal " << signal;
    const double played = json["run"]["gameSeconds"].get<double>();
    // Time above zero and below the requested length shows the report describes a run cut short,
    // not one that never started or that claims to be complete.
    EXPECT_GT(played, 0);
    EXPECT_LT(played, 1e9);
    // The quit saved the moment of leaving, and the journal was folded into the file.
    auto reopened = engine::SqlitePrefs::Open(dir.Path());
    // Stops here if the save does not open, as the next line goes through the pointer.
    ASSERT_TRUE(reopened.prefs);
    EXPECT_FALSE(reopened.prefs->GetString("offlineStartTime").empty());
  }
}

}  // namespace
}  // namespace app_test
