// The game killed at random moments while it plays: every save it leaves is
// a sound SQLite file, opens without being moved aside, and never goes back.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <thread>

#include "engine/prefs/sqlite_prefs.h"
#include "tests/support/child_process.h"
#include "tests/support/raw_db.h"
#include "tests/support/temp_dir.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;

// Upgrades bought, over every kind of ball: a count the game only ever raises
// without a prestige, which the seconds of these runs never reach. (The
// bricks' total is only counted in memory, not saved while the game runs.)
int UpgradeLevels(const engine::SqlitePrefs& save) {
  int total = 0;
  for (const auto& [key, value] : save.Values()) {
    const bool upgrade = key.starts_with("powerLevel") || key.starts_with("speedLevel") ||
                         key.starts_with("rangeLevel");
    if (const int* level = std::get_if<int>(&value); upgrade && level != nullptr) total += *level;
  }
  return total;
}

TEST(KilledGame, EverySaveLeftIsSoundAndNeverGoesBack) {
  constexpr int kTrials = 30;
  const testing_support::TempDir dir;
  const fs::path data = dir / "save";
  std::mt19937 random(20261224);
  // A moment is counted in the game's own writes (each commit adds at least a
  // page to the journal) and then microseconds, so that a slow machine or a
  // sanitizer build is killed as far into play as a fast one.
  std::uniform_int_distribution<int> writesBeforeKill(1, 16);
  std::uniform_int_distribution<int> thenMicroseconds(0, 3000);
  int lastClaims = 0;
  int lastLevel = 0;
  int lastUpgrades = 0;
  for (int trial = 0; trial < kTrials; ++trial) {
    const pid_t game = testing_support::StartChild(
        PELLMIRE_PROGRAM, {"--headless", "--autoplay", "--sim-seconds", "1000000", "--seed",
                           std::to_string(trial + 1), "--data-dir", data.string(), "--quiet"});
    // The journal is gone between trials: the last close folds it in.
    const auto journalBytes = [journal = data / "prefs.sqlite3-wal"] {
      std::error_code ec;
      const auto size = fs::file_size(journal, ec);
      return ec ? std::uintmax_t{0} : size;
    };
    const std::uintmax_t killAt = static_cast<std::uintmax_t>(writesBeforeKill(random)) * 4096;
    for (int wait = 0; wait < 20000 && journalBytes() < killAt; ++wait) {
      std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(thenMicroseconds(random)));
    kill(game, SIGKILL);
    ASSERT_EQ(testing_support::WaitForChild(game), 128 + SIGKILL) << "trial " << trial;
    ASSERT_TRUE(fs::exists(data / "prefs.sqlite3")) << "trial " << trial;
    {
      testing_support::RawDb raw(data / "prefs.sqlite3");
      EXPECT_EQ(raw.Rows("PRAGMA integrity_check"), (testing_support::Rows{{"ok"}}))
          << "trial " << trial;
    }
    auto opened = engine::SqlitePrefs::Open(data);
    ASSERT_NE(opened.prefs, nullptr) << "trial " << trial << ": " << opened.error;
    EXPECT_TRUE(opened.movedAside.empty()) << "trial " << trial;
    // A slow machine plays long enough between kills for the autoplayer to
    // claim, which sets the level and the upgrades back on purpose: progress
    // is the claims, then the level and upgrades since the last claim.
    const int claims = opened.prefs->GetInt("prestigeC");
    const int level = opened.prefs->GetInt("gameLevel");
    const int upgrades = UpgradeLevels(*opened.prefs);
    EXPECT_GE(claims, lastClaims) << "trial " << trial;
    if (claims == lastClaims) {
      EXPECT_GE(level, lastLevel) << "trial " << trial;
      EXPECT_GE(upgrades, lastUpgrades) << "trial " << trial;
    }
    lastClaims = claims;
    lastLevel = level;
    lastUpgrades = upgrades;
  }
  EXPECT_TRUE(lastClaims > 0 || (lastLevel > 1 && lastUpgrades > 0))
      << "the game played and saved between the kills";
  RecordProperty("lastLevel", lastLevel);
  RecordProperty("lastUpgrades", lastUpgrades);
}

}  // namespace
}  // namespace pellmire
