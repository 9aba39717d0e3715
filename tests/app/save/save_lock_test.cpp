// One game per data folder: a second start is refused while the first runs,
// and a game that was killed leaves nothing that blocks the next start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "app/exit_code.h"
#include "app/save/save_lock.h"
#include "game/state/game_types.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

TEST(SaveLock, ASecondTakeIsRefusedWithTheFolderAndTheHolderUntilTheFirstLetsGo) {
  const TempDir dir;
  {
    // The lock lives in this result, so the end of the block lets it go before the last take
    // below.
    SaveLockResult first = TakeSaveLock(dir.Path());
    ASSERT_TRUE(first.lock.has_value()) << first.error;
    const SaveLockResult second = TakeSaveLock(dir.Path());
    EXPECT_FALSE(second.lock.has_value());
    EXPECT_THAT(second.error, ::testing::HasSubstr(dir.Path().string()));
    // Both takes come from this one process, so the lock must refuse its own process too, and the
    // holder it names is the test itself.
    EXPECT_THAT(second.error, ::testing::HasSubstr("process id " + std::to_string(getpid())));
  }
  EXPECT_TRUE(TakeSaveLock(dir.Path()).lock.has_value()) << "the lock went with its holder";
}

// A process that takes the folder's lock and holds it until it is killed.
pid_t HoldLockInChild(const fs::path& dataDir) {
  // The child sends one byte through the pipe after trying the lock, so the caller goes on only
  // once the folder is really held.
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(ready[0]);
    const SaveLockResult held = TakeSaveLock(dataDir);
    const char taken = held.lock ? 'y' : 'n';
    // _exit ends the forked copy without running the exit handlers and stream flushes it inherited
    // from the test program.
    if (write(ready[1], &taken, 1) != 1) _exit(1);
    // pause returns after a handled signal, so the loop keeps the child, and with it the lock, in
    // place until a signal ends the process.
    for (;;)
      pause();
  }
  // With the parent's copy of the write end closed, a child that dies before writing makes the
  // read return 0 instead of blocking for good; that counts as not taken.
  close(ready[1]);
  char taken = 'n';
  if (read(ready[0], &taken, 1) != 1) taken = 'n';
  close(ready[0]);
  return taken == 'y' ? child : -1;
}

TEST(SaveLock, TheProgramIsRefusedWhileAnotherHoldsTheFolderAndStartsOnceItIsKilled) {
  const TempDir dir;
  // Nothing has made this folder yet, so taking the lock has to work on a data folder that does
  // not exist.
  const fs::path data = dir / "save";
  const pid_t holder = HoldLockInChild(data);
  ASSERT_GT(holder, 0);

  const fs::path output = dir / "output.txt";
  const std::vector<std::string> args = {"--headless", "--sim-seconds", "1",
                                         "--data-dir", data.string(),   "--quiet"};
  const pid_t refused = testing_support::StartChild(PELLMIRE_PROGRAM, args, {.outputFile = output});
  EXPECT_EQ(testing_support::WaitForChild(refused), ToInt(ExitCode::SaveFolderUnusable));
  const std::string text = ReadFileBytes(output);
  EXPECT_THAT(text, ::testing::HasSubstr(data.string()));
  EXPECT_THAT(text, ::testing::HasSubstr("process id " + std::to_string(holder)));
  // The holder took the lock and opened no save, so a save file here could only come from the
  // refused program.
  EXPECT_FALSE(fs::exists(data / "prefs.sqlite3")) << "the refused game did not touch the save";

  // SIGKILL cannot be caught, so no destructor or clean-up runs in the holder; the lock has to
  // fall away with the process alone.
  kill(holder, SIGKILL);
  // Waiting also makes sure the holder is gone before the next start; 128 + 9 gives 137.
  EXPECT_EQ(testing_support::WaitForChild(holder), 128 + SIGKILL);
  const pid_t next = testing_support::StartChild(PELLMIRE_PROGRAM, args, {.outputFile = output});
  EXPECT_EQ(testing_support::WaitForChild(next), 0) << ReadFileBytes(output);
}

// A second folder whose prefs.sqlite3 is a link to the first one's save is
// the same save: whichever folder a game runs on, a game on the other is
// refused.
TEST(SaveLock, TwoFoldersSharingOneSaveThroughALinkRunOneGame) {
  for (const bool firstOnTheLink : {false, true}) {
    const TempDir dir;
    const fs::path real = dir / "real";
    const fs::path linked = dir / "linked";
    fs::create_directories(real);
    fs::create_directories(linked);
    // The link points at a file that does not exist yet; the first game creates it, through the
    // link or directly, depending on the order.
    fs::create_symlink(real / "prefs.sqlite3", linked / "prefs.sqlite3");
    const fs::path first = firstOnTheLink ? linked : real;
    const fs::path second = firstOnTheLink ? real : linked;

    const fs::path log = dir / "first.txt";
    const pid_t running =
        StartChild(PELLMIRE_PROGRAM,
                   {"--headless", "--sim-seconds", "1000000000", "--data-dir", first.string()},
                   {.outputFile = log});
    // The first game must be past its start before the second is tried, or the two would race for
    // the lock. It runs without --quiet because this text is awaited in its log.
    ASSERT_TRUE(WaitForText(log, "clock ", 60)) << ReadFileBytes(log);
    const fs::path output = dir / "second.txt";
    const pid_t refused =
        StartChild(PELLMIRE_PROGRAM,
                   {"--headless", "--sim-seconds", "1", "--data-dir", second.string(), "--quiet"},
                   {.outputFile = output});
    EXPECT_EQ(WaitForChild(refused), ToInt(ExitCode::SaveFolderUnusable))
        << "first on the link: " << firstOnTheLink << "\n"
        << ReadFileBytes(output);
    EXPECT_THAT(ReadFileBytes(output),
                ::testing::HasSubstr("process id " + std::to_string(running)));
    // SIGTERM, unlike the SIGKILL above, lets the game end in its own way, hence exit code 0
    // rather than 128 plus the signal.
    kill(running, SIGTERM);
    EXPECT_EQ(WaitForChild(running), 0) << ReadFileBytes(log);
  }
}

}  // namespace
}  // namespace pellmire
