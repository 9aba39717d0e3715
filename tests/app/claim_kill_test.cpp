// A claim killed at any moment: the save it leaves holds the run before the
// claim or the run after it, never a part of each.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <thread>

#include "engine/prefs/sqlite_prefs.h"
#include "framework/save_batch.h"
#include "game/state/data_manager.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_context.h"
#include "tests/support/writable_state.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;

// The child's save folder: set by the parent before it starts this program
// again with only the child's test selected.
constexpr const char* kChildFolder = "PELLMIRE_CLAIM_LOOP_DIR";
constexpr int kGoldPerRun = 3;

// The child: a run of level 57 with gold, balls, a power-up charge and a
// stronger tap, then a claim, again and again until it is killed. The run is
// set up in one batch of its own, so that a save between two claims is
// always the whole run.
TEST(ClaimLoop, DISABLED_ClaimsUntilKilled) {
  const char* folder = std::getenv(kChildFolder);
  if (folder == nullptr) GTEST_SKIP() << "started by ClaimKilledAtRandomMoments only";
  testing_support::TestWorld world;
  auto opened = engine::SqlitePrefs::Open(folder);
  ASSERT_NE(opened.prefs, nullptr) << opened.error;
  world.ctx.SetPrefs(std::move(opened.prefs));
  DataManager& store = MutableStore();
  store.Init();
  for (;;) {
    // A child started on a save killed before its claim claims that run.
    if (store.RunGold() == 0) {
      const SaveBatch run(world.ctx.Prefs());
      store.UpdateCurLevel(57);
      store.AddGold(kGoldPerRun);
      store.ClickDamageUpgrade(1);
      store.AddBallCount(BallType::BASIC, 2);
      store.AddPowerUpsCount(1);
    }
    store.PrestigeClaim();
    world.Advance(0.02);
  }
}

// What a save left by the child says: "" when it is a whole run or a whole
// claim, else what does not fit.
std::string Mixed(const engine::PrefsStore& save) {
  const int claims = save.GetInt("prestigeC");
  const int gold = save.GetInt("goldCount");
  std::string wrong;
  const auto expect = [&wrong](bool holds, const std::string& what) {
    if (!holds) wrong += what + "; ";
  };
  expect(save.GetInt("cuGoldCount") == kGoldPerRun * claims,
         "spendable gold " + std::to_string(save.GetInt("cuGoldCount")) + " after " +
             std::to_string(claims) + " claims");
  if (gold == kGoldPerRun) {  // a run, before its claim
    expect(save.GetInt("gameLevel") == 57, "level of the run");
    expect(save.GetInt("clickDamage") == 2, "tap of the run");
    expect(save.GetInt("ballCount1") == 2, "balls of the run");
    expect(save.GetInt("pusCount") == 1, "charge of the run");
  } else if (claims > 0) {  // right after a claim
    expect(gold == 0, "gold " + std::to_string(gold) + " after a claim");
    expect(save.GetInt("gameLevel") == 5, "level after a claim");
    expect(save.GetInt("clickDamage") == 1, "tap after a claim");
    expect(save.GetInt("ballCount1") == 0, "balls after a claim");
    expect(save.GetInt("pusCount") == 0, "charges after a claim");
    expect(save.GetString("money") == "50.00", "money after a claim");
    expect(save.GetInt("reach101") == 1, "level-101 flag after a claim");
  }
  return wrong;
}

TEST(ClaimKilledAtRandomMoments, EverySaveLeftIsBeforeOrAfterAWholeClaim) {
  constexpr int kTrials = 60;
  const testing_support::TempDir dir;
  const fs::path data = dir / "save";
  ASSERT_EQ(setenv(kChildFolder, data.c_str(), 1), 0);
  std::mt19937 random(20261225);
  // As in the game's kill test, a moment is counted in the child's own
  // commits (pages added to the journal) and then microseconds.
  std::uniform_int_distribution<int> pagesBeforeKill(2, 40);
  std::uniform_int_distribution<int> thenMicroseconds(0, 2000);
  const auto journalBytes = [journal = data / "prefs.sqlite3-wal"] {
    std::error_code ec;
    const auto size = fs::file_size(journal, ec);
    return ec ? std::uintmax_t{0} : size;
  };
  int lastClaims = 0;
  int trialsThatClaimed = 0;
  for (int trial = 0; trial < kTrials; ++trial) {
    const pid_t child = testing_support::StartChild(
        "/proc/self/exe",
        {"--gtest_filter=ClaimLoop.DISABLED_ClaimsUntilKilled", "--gtest_also_run_disabled_tests"});
    const std::uintmax_t killAt = journalBytes() + std::uintmax_t(pagesBeforeKill(random)) * 4096;
    for (int wait = 0; wait < 20000 && journalBytes() < killAt; ++wait) {
      std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(thenMicroseconds(random)));
    kill(child, SIGKILL);
    ASSERT_EQ(testing_support::WaitForChild(child), 128 + SIGKILL) << "trial " << trial;
    auto opened = engine::SqlitePrefs::Open(data);
    ASSERT_NE(opened.prefs, nullptr) << "trial " << trial << ": " << opened.error;
    EXPECT_EQ(Mixed(*opened.prefs), "") << "trial " << trial;
    const int claims = opened.prefs->GetInt("prestigeC");
    EXPECT_GE(claims, lastClaims) << "trial " << trial;
    if (claims > lastClaims) ++trialsThatClaimed;
    lastClaims = claims;
  }
  unsetenv(kChildFolder);
  EXPECT_GE(trialsThatClaimed, kTrials / 2) << "most children were killed while claiming";
  RecordProperty("claims", lastClaims);
}

}  // namespace
}  // namespace pellmire
