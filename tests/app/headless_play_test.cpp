// Whole headless runs of the program: the field plays itself from a save, and
// the same seed with the same save gives the same run.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;

class HeadlessPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("pellmire-play-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }

  // A save holding these integer keys.
  fs::path SaveWith(const std::string& name, const std::vector<std::pair<std::string, int>>& keys) {
    const fs::path dir = root / name;
    fs::create_directories(dir);
    sqlite3* db = nullptr;
    sqlite3_open((dir / "prefs.sqlite3").c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK "
                 "(type IN ('int','float','string')), value)",
                 nullptr, nullptr, nullptr);
    for (const auto& [key, value] : keys) {
      const std::string sql =
          "INSERT INTO prefs VALUES ('" + key + "', 'int', " + std::to_string(value) + ")";
      sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    return dir;
  }

  int Run(const fs::path& dataDir, const fs::path& report, double seconds, int seed) {
    std::vector<std::string> args = {
        "pellmire", "--headless",         "--sim-seconds", std::to_string(seconds),
        "--seed",   std::to_string(seed), "--data-dir",    dataDir.string(),
        "--report", report.string(),      "--quiet"};
    std::vector<char*> argv;
    for (std::string& arg : args)
      argv.push_back(arg.data());
    return RunApp(static_cast<int>(argv.size()), argv.data());
  }

  static std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path root;
};

const std::vector<std::pair<std::string, int>> kSaveWithBalls = {
    {"ballCount1", 4}, {"ballCount2", 2}, {"ballCount3", 2},
    {"ballCount4", 2}, {"ballCount5", 1}, {"ballCount6", 1},
};

TEST_F(HeadlessPlayTest, TheSameSeedAndSaveGiveTheSameReportByteForByte) {
  const fs::path a = SaveWith("a", kSaveWithBalls);
  const fs::path b = SaveWith("b", kSaveWithBalls);
  ASSERT_EQ(Run(a, root / "a.json", 120, 42), 0);
  ASSERT_EQ(Run(b, root / "b.json", 120, 42), 0);
  const std::string first = Slurp(root / "a.json");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, Slurp(root / "b.json"));
}

TEST_F(HeadlessPlayTest, SavedBallsPlayThroughLevelsAndStayInTheField) {
  const fs::path save = SaveWith("save", kSaveWithBalls);
  ASSERT_EQ(Run(save, root / "r.json", 300, 3), 0);
  const nlohmann::json report = nlohmann::json::parse(Slurp(root / "r.json"));
  const nlohmann::json& field = report.at("field");
  EXPECT_GT(field.at("levelsCompleted").get<int>(), 3);
  EXPECT_EQ(field.at("escapedBalls").get<int>(), 0);
  EXPECT_EQ(field.at("liveMainBalls").at("BASIC").get<int>(), 4);
  EXPECT_EQ(field.at("liveMainBalls").at("CANNON").get<int>(), 1);
  EXPECT_GT(field.at("contactsHandled").get<int>(), 100);
}

// With seed 1 a single basic ball from a new save flies, from about 2400 s,
// back and forth between two walls with a bump beside each, meeting no brick,
// for over an hour; turned at the speed checks it reaches level 5 by about
// 8400 s. Left in its orbit it gets there only after 13,000 s.
TEST_F(HeadlessPlayTest, ASingleBallCaughtInAnOrbitStillReachesLevelFive) {
  const fs::path save = SaveWith("save", {{"ballCount1", 1}});
  ASSERT_EQ(Run(save, root / "r.json", 11000, 1), 0);
  const nlohmann::json report = nlohmann::json::parse(Slurp(root / "r.json"));
  EXPECT_GE(report.at("state").at("curLevel").get<int>(), 5);
  EXPECT_GT(report.at("field").at("trappedBallTurns").get<int>(), 0);
}

}  // namespace
}  // namespace pellmire
