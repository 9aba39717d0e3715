#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app.h"
#include "tests/support/temp_dir.h"

namespace app_test {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFileBytes;
using testing_support::TempDir;
using testing_support::WriteFileBytes;

// Runs the whole program in this process with the given arguments.
int RunProgram(std::vector<std::string> args) {
  args.insert(args.begin(), "pellmire");
  std::vector<char*> argv;
  for (std::string& arg : args)
    argv.push_back(arg.data());
  argv.push_back(nullptr);
  return pellmire::RunApp(static_cast<int>(args.size()), argv.data());
}

std::string TableSchema(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string schema;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT group_concat(sql, ';') FROM sqlite_master WHERE type='table'",
                           -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0) != nullptr) {
      schema = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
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
  EXPECT_EQ(TableSchema(dir / "prefs.sqlite3"),
            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type "
            "IN ('int','float','string')), value)");
}

TEST(RunApp, UnusableDataFolderExitsTwo) {
  const TempDir dir;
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
  const auto json =
      nlohmann::json::parse(ReadFileBytes(report), nullptr, /*allow_exceptions=*/false);
  ASSERT_FALSE(json.is_discarded()) << ReadFileBytes(report);
  ASSERT_TRUE(json.is_object());
  const auto& run = json.at("run");
  EXPECT_EQ(run.at("gameSeconds").get<double>(), 5.0);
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
    full.insert(full.end(), {"--headless", "--data-dir", (dir / "save").string(), "--quiet"});
    EXPECT_NE(RunProgram(full), 0) << args[0];
  }
  EXPECT_FALSE(fs::exists(dir / "save"));
}

TEST(RunApp, SaveSurvivesFromOneRunToTheNext) {
  const TempDir dir;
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

}  // namespace
}  // namespace app_test
