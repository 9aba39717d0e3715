// --report and --screenshot never write over the save: a command line that
// names one of its files is refused before anything runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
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

}  // namespace
}  // namespace pellmire
