// Signals and closed outputs never kill the game before its quit: Ctrl-C or
// SIGTERM at any moment from the start ends the run as a quit does, and a
// standard output or error nobody reads any more is a failed write, not a
// SIGPIPE.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/prefs/sqlite_prefs.h"
#include "tests/support/child_process.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

constexpr int kNotEnded = -1;

// The child's exit code, or kNotEnded (and the child killed) when it has not
// ended within `seconds`.
int WaitAtMost(pid_t child, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  kill(child, SIGKILL);
  WaitForChild(child);
  return kNotEnded;
}

// What the quit leaves: the moment of leaving saved, and the journal folded
// into the save file.
void ExpectTheQuitsWrites(const fs::path& data, const std::string& trial) {
  std::error_code ec;
  const std::uintmax_t journal = fs::file_size(data / "prefs.sqlite3-wal", ec);
  EXPECT_EQ(ec ? 0 : journal, 0u) << trial << ": the journal is folded into the save";
  auto reopened = engine::SqlitePrefs::Open(data);
  ASSERT_NE(reopened.prefs, nullptr) << trial << ": " << reopened.error;
  EXPECT_FALSE(reopened.prefs->GetString("offlineStartTime").empty()) << trial;
}

// A signal can come before the program has run a line of its own (while
// the system loads it): the child starts with the two signals blocked, as a
// launcher may hand them down, so that such a signal waits for the program
// to take it instead of killing it in the loader. Every later moment is the
// program's own to answer.
TEST(StopSignal, AnInterruptOrTerminateAtAnyMomentFromTheStartIsAQuitWithAReport) {
  constexpr int kTrials = 16;
  const TempDir dir;
  std::mt19937 random(2807);
  std::uniform_int_distribution<int> earlyMicroseconds(0, 50'000);
  std::uniform_int_distribution<int> laterMicroseconds(50'000, 400'000);
  for (int trial = 0; trial < kTrials; ++trial) {
    const int signal = trial % 2 == 0 ? SIGINT : SIGTERM;
    const int after = trial % 4 < 3 ? earlyMicroseconds(random) : laterMicroseconds(random);
    const std::string name = "trial " + std::to_string(trial) + " (signal " +
                             std::to_string(signal) + " after " + std::to_string(after) + " us)";
    const fs::path data = dir / ("save" + std::to_string(trial));
    const fs::path report = dir / ("report" + std::to_string(trial) + ".json");
    const fs::path log = dir / ("log" + std::to_string(trial) + ".txt");
    const pid_t game = StartChild(PELLMIRE_PROGRAM,
                                  {"--headless", "--sim-seconds", "1000000000", "--data-dir",
                                   data.string(), "--report", report.string()},
                                  {.outputFile = log, .stopSignalsBlocked = true});
    std::this_thread::sleep_for(std::chrono::microseconds(after));
    kill(game, signal);
    const int exitCode = WaitAtMost(game, 20);
    ASSERT_EQ(exitCode, 0) << name << "\n" << ReadFileBytes(log);
    EXPECT_THAT(ReadFileBytes(log), ::testing::HasSubstr("stopped by signal")) << name;
    const nlohmann::json json = ReadReport(report);
    ASSERT_TRUE(json.is_object()) << name;
    EXPECT_LT(json["run"]["gameSeconds"].get<double>(), 1e9) << name;
    ExpectTheQuitsWrites(data, name);
  }
}

// A pipe whose reading end is already closed, as `pellmire --report - | true`
// leaves it.
struct ClosedPipe {
  int writeEnd = -1;
  ClosedPipe() {
    int ends[2];
    if (pipe(ends) != 0) return;
    close(ends[0]);
    writeEnd = ends[1];
  }
  ~ClosedPipe() {
    if (writeEnd >= 0) close(writeEnd);
  }
};

TEST(ClosedOutput, AReportToAClosedStandardOutputExitsThreeAfterTheQuitsWrites) {
  const TempDir dir;
  const fs::path data = dir / "save";
  const ClosedPipe out;
  ASSERT_GE(out.writeEnd, 0);
  const fs::path log = dir / "log.txt";
  const pid_t game =
      StartChild(PELLMIRE_PROGRAM,
                 {"--headless", "--sim-seconds", "2", "--data-dir", data.string(), "--report", "-"},
                 {.outputFile = log, .stdoutFd = out.writeEnd});
  EXPECT_EQ(WaitAtMost(game, 60), 3) << ReadFileBytes(log);
  EXPECT_THAT(ReadFileBytes(log),
              ::testing::HasSubstr("cannot write the report to standard output"));
  ExpectTheQuitsWrites(data, "closed standard output");
}

// Standard error closed while the game plays (the terminal or the reader of
// its log went away): the progress lines fail from then on, and the run
// still ends as a quit.
TEST(ClosedOutput, AStandardErrorClosedMidRunLeavesTheQuitsWritesAndTheReport) {
  const TempDir dir;
  const fs::path data = dir / "save";
  const fs::path report = dir / "report.json";
  // Close-on-exec: the program must not hold the reading end itself.
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
  const pid_t game = StartChild(PELLMIRE_PROGRAM,
                                {"--headless", "--sim-seconds", "1000000000", "--data-dir",
                                 data.string(), "--report", report.string()},
                                {.outputFile = {}, .stderrFd = ends[1]});
  close(ends[1]);
  // Read until the first progress line, then stop reading for good.
  std::string seen;
  char chunk[256];
  while (seen.find("clock ") == std::string::npos) {
    const ssize_t got = read(ends[0], chunk, sizeof chunk);
    if (got <= 0) break;
    seen.append(chunk, static_cast<std::size_t>(got));
  }
  ASSERT_THAT(seen, ::testing::HasSubstr("clock ")) << "the progress line came";
  close(ends[0]);
  // The next progress line comes within a second or so of wall time.
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  kill(game, SIGTERM);
  EXPECT_EQ(WaitAtMost(game, 60), 0);
  EXPECT_TRUE(ReadReport(report).is_object());
  ExpectTheQuitsWrites(data, "closed standard error");
}

}  // namespace
}  // namespace pellmire
