// The files the command line reads (--import-save, --config, --script) are
// read only when they are plain files of a bounded size: a folder, an endless
// device, a named pipe nobody writes or a huge file is refused at once with
// the documented exit and the reason, never an abort, a wait or a memory
// exhaustion.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/exit_code.h"
#include "app/input_file.h"
#include "game/state/game_types.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

constexpr int kBadCommandLine = 105;  // CLI11's code for a value it refuses
constexpr int kStillRunning = -1;
constexpr int kTooMuchMemory = -2;

// Resident memory of a process, in bytes; 0 when it cannot be read.
std::uint64_t ResidentBytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string word;
  while (status >> word) {
    if (word == "VmRSS:") {
      std::uint64_t kilobytes = 0;
      status >> kilobytes;
      return kilobytes * 1024;
    }
  }
  return 0;
}

// The program's exit code; kStillRunning when it did not end within a few
// seconds and kTooMuchMemory when it took more than this machine's share
// (either way it is killed).
int RunBounded(const std::vector<std::string>& args, const fs::path& output) {
  constexpr auto kWait = std::chrono::seconds(20);
  constexpr std::uint64_t kMostResidentBytes = 768ull << 20;
  const pid_t child = StartChild(PELLMIRE_PROGRAM, args, {.outputFile = output});
  const auto until = std::chrono::steady_clock::now() + kWait;
  while (std::chrono::steady_clock::now() < until) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (ResidentBytes(child) > kMostResidentBytes) {
      kill(child, SIGKILL);
      WaitForChild(child);
      return kTooMuchMemory;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  kill(child, SIGKILL);
  WaitForChild(child);
  return kStillRunning;
}

TEST(InputFile, OnlyABoundedPlainFileIsReadAndEveryOtherKindIsRefusedWithTheReason) {
  const TempDir dir;
  const fs::path folder = dir / "folder";
  fs::create_directory(folder);
  const fs::path fifo = dir / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  const fs::path huge = dir / "huge.txt";
  {
    // Sparse: as large as it says without taking the disk.
    std::ofstream make(huge);
  }
  fs::resize_file(huge, kMostImportBytes + 1);

  struct Case {
    const char* option;
    fs::path file;
    int exit;
    const char* reason;
  };
  const Case cases[] = {
      {"--import-save", folder, ToInt(ExitCode::SaveNotLoaded), "not a plain file"},
      {"--import-save", "/dev/zero", ToInt(ExitCode::SaveNotLoaded), "not a plain file"},
      {"--import-save", fifo, ToInt(ExitCode::SaveNotLoaded), "not a plain file"},
      {"--import-save", huge, ToInt(ExitCode::SaveNotLoaded), "larger than"},
      {"--import-save", dir / "missing.txt", ToInt(ExitCode::SaveNotLoaded), "No such file"},
      {"--config", folder, ToInt(ExitCode::BuildSettingsUnusable), "not a plain file"},
      {"--config", "/dev/zero", ToInt(ExitCode::BuildSettingsUnusable), "not a plain file"},
      {"--config", fifo, ToInt(ExitCode::BuildSettingsUnusable), "not a plain file"},
      {"--config", huge, ToInt(ExitCode::BuildSettingsUnusable), "larger than"},
      {"--script", folder, kBadCommandLine, "not a plain file"},
      {"--script", "/dev/zero", kBadCommandLine, "not a plain file"},
      {"--script", fifo, kBadCommandLine, "not a plain file"},
      {"--script", huge, kBadCommandLine, "larger than"},
  };
  for (const Case& c : cases) {
    const fs::path data = dir / "save";
    const fs::path output = dir / "output.txt";
    EXPECT_EQ(RunBounded({"--headless", "--sim-seconds", "1", "--data-dir", data.string(),
                          "--quiet", c.option, c.file.string()},
                         output),
              c.exit)
        << c.option << " " << c.file << ": " << ReadFileBytes(output);
    const std::string said = ReadFileBytes(output);
    EXPECT_THAT(said, ::testing::HasSubstr(c.file.string())) << c.option;
    EXPECT_THAT(said, ::testing::HasSubstr(c.reason)) << c.option << " " << c.file;
    EXPECT_THAT(said, ::testing::Not(::testing::HasSubstr("terminate"))) << c.option;
  }
}

}  // namespace
}  // namespace pellmire
