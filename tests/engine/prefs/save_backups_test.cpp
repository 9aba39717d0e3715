// The backups the save keeps of itself at each start, driven by a stand-in
// local clock: the last five starts and the newest of each of the last seven
// days stay, everything older goes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/local_clock.h"
#include "engine/prefs/save_backups.h"
#include "engine/prefs/sqlite_prefs.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace prefs_test {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

class SaveBackupsTest : public ::testing::Test {
 protected:
  SaveBackupsTest() {
    // The clock asks for the time through this lambda on each reading, so a test moves time just
    // by assigning to now.
    clock.SetStandIn([this] { return now; });
  }

  // One start of the game at this local time: the store opens (and backs up
  // what it found), then the game counts the start.
  void StartAt(int day, int hour, int minute = 0, int second = 0) {
    // Set before the open, because the backup made there takes its name from this time.
    now = engine::SecondsSinceYear1(2026, 12, day, hour, minute, second);
    auto opened = engine::SqlitePrefs::Open(dir.Path(), clock);
    ASSERT_NE(opened.prefs, nullptr) << opened.error;
    // The count goes up after the backup was taken, so a backup holds one start fewer than the
    // save does when this start ends. The store closes as opened leaves scope, ready for the next
    // start.
    opened.prefs->SetInt("starts", opened.prefs->GetInt("starts") + 1);
  }

  // Keeps the order of List(), oldest first, which the tests compare as well as the names.
  std::vector<std::string> BackupNames() const {
    std::vector<std::string> names;
    for (const fs::path& path : engine::SaveBackups(dir.Path()).List())
      names.push_back(path.filename().string());
    return names;
  }

  // Reads the backup as a plain file, without a start that would make another backup. Gives -1 for
  // a file that cannot be read and 0 for a readable one without the key.
  int StartsIn(const fs::path& backup) {
    std::string error;
    const auto values = engine::SqlitePrefs::ReadStoreFile(backup, error);
    EXPECT_TRUE(values.has_value()) << error;
    if (!values) return -1;
    const auto found = values->find("starts");
    return found == values->end() ? 0 : std::get<int>(found->second);
  }

  testing_support::TempDir dir;
  engine::LocalClock clock;
  std::int64_t now = 0;
};

// Thirty starts leave 29 backups before pruning. The last five are three from the 10th and two
// from the 9th; the newest of each day from the 4th to the 10th are seven more, two of them
// already counted, so 5 + 7 - 2 = 10 stay.
TEST_F(SaveBackupsTest, KeepsTheLastFiveStartsAndTheNewestOfEachOfTheLastSevenDays) {
  for (int day = 1; day <= 10; ++day) {
    for (const int hour : {9, 13, 21})
      StartAt(day, hour);
  }
  EXPECT_EQ(BackupNames(), (std::vector<std::string>{
                               "prefs-2026-12-04T21-00-00.sqlite3",
                               "prefs-2026-12-05T21-00-00.sqlite3",
                               "prefs-2026-12-06T21-00-00.sqlite3",
                               "prefs-2026-12-07T21-00-00.sqlite3",
                               "prefs-2026-12-08T21-00-00.sqlite3",
                               "prefs-2026-12-09T13-00-00.sqlite3",
                               "prefs-2026-12-09T21-00-00.sqlite3",
                               "prefs-2026-12-10T09-00-00.sqlite3",
                               "prefs-2026-12-10T13-00-00.sqlite3",
                               "prefs-2026-12-10T21-00-00.sqlite3",
                           }));
  // Each is the save as its start found it: the first start had nothing to
  // keep, so the start at 12-10 21:00 (the 30th) found 29.
  EXPECT_EQ(StartsIn(dir.Path() / "backups" / "prefs-2026-12-10T21-00-00.sqlite3"), 29);
  // The 21:00 start on the 4th is the 12th start (4 days of 3), so it found 11.
  EXPECT_EQ(StartsIn(dir.Path() / "backups" / "prefs-2026-12-04T21-00-00.sqlite3"), 11);
}

TEST_F(SaveBackupsTest, StartsInTheSameSecondAreNumberedInOrderAndOtherFilesStay) {
  fs::create_directories(dir / "backups");
  // A file that is not a backup must neither be listed nor be removed by the pruning.
  WriteFileBytes(dir / "backups" / "notes.txt", "mine");
  for (int i = 0; i < 4; ++i)
    StartAt(24, 20, 31, 5);
  // Four starts give three backups, as the first found no save. The order is by number and not by
  // plain text, where "-2" would sort ahead of the unnumbered name, since '-' comes before '.'.
  EXPECT_EQ(BackupNames(), (std::vector<std::string>{
                               "prefs-2026-12-24T20-31-05.sqlite3",
                               "prefs-2026-12-24T20-31-05-2.sqlite3",
                               "prefs-2026-12-24T20-31-05-3.sqlite3",
                           }));
  const auto latest = engine::SaveBackups(dir.Path()).Find("latest");
  ASSERT_TRUE(latest.has_value());
  EXPECT_EQ(latest->filename(), "prefs-2026-12-24T20-31-05-3.sqlite3");
  // The fourth start made this backup, after three had been counted.
  EXPECT_EQ(StartsIn(*latest), 3);
  EXPECT_EQ(ReadFileBytes(dir / "backups" / "notes.txt"), "mine");
}

TEST_F(SaveBackupsTest, ABadSaveIsMovedAsideAndMadeAgainFromTheNewestBackup) {
  StartAt(23, 10);
  StartAt(24, 10);
  // Without SQLite's header at the front this is no database at all, so the open cannot use it.
  WriteFileBytes(dir / "prefs.sqlite3", std::string(5000, 'g'));
  const testing_support::LogCapture log;
  // Opened here and not through StartAt, which would count another start and keep the open result
  // to itself.
  now = engine::SecondsSinceYear1(2026, 12, 24, 11, 0, 0);
  auto opened = engine::SqlitePrefs::Open(dir.Path(), clock);
  ASSERT_NE(opened.prefs, nullptr) << opened.error;
  const fs::path newest = dir / "backups" / "prefs-2026-12-24T10-00-00.sqlite3";
  EXPECT_EQ(opened.restoredBackup, newest);
  // The second start's backup was taken before that start was counted, so the progress goes back
  // from 2 to 1.
  EXPECT_EQ(opened.prefs->GetInt("starts"), 1) << "the backup's progress is back";
  EXPECT_EQ(log.Count(spdlog::level::warn, newest.string()), 1);
  EXPECT_EQ(log.Count(spdlog::level::warn, opened.movedAside.string()), 1);

  std::vector<std::string> told;
  opened.prefs->SetNoticeHook(
      [&told](engine::PrefsStore::SaveProblem problem, const std::string& words) {
        EXPECT_EQ(problem, engine::PrefsStore::SaveProblem::MovedAside);
        told.push_back(words);
      });
  // The save was moved aside during the open, before a hook existed. The notice waited and is
  // delivered while the hook is being set, so it is already here; a second hook gets nothing.
  ASSERT_EQ(told.size(), 1u);
  EXPECT_THAT(told[0], ::testing::HasSubstr(newest.string()));
  EXPECT_THAT(told[0], ::testing::HasSubstr(opened.movedAside.string()));
  opened.prefs->SetNoticeHook([&told](engine::PrefsStore::SaveProblem, const std::string& words) {
    told.push_back(words);
  });
  EXPECT_EQ(told.size(), 1u) << "told once";
  EXPECT_EQ(StartsIn(newest), 1) << "the backup still holds the progress";
}

// A backup whose index lost agreement with its table: SQLite reads it, its
// full check does not pass it.
void DamageIndexOf(const fs::path& backup) {
  std::string bytes = ReadFileBytes(backup);
  // The third page, where the index lies. Searching from here skips the copy of the key in the
  // table's page, which has to stay as it is for the two to disagree.
  const std::size_t indexPage = 2 * 4096;
  const std::size_t at = bytes.find("starts", indexPage);
  ASSERT_NE(at, std::string::npos);
  // Turns the 't' into a 'u', so the index says "suarts" while the table says "starts". The length
  // is unchanged, so the page can still be read.
  bytes[at + 1] ^= 0x01;
  WriteFileBytes(backup, bytes);
}

TEST_F(SaveBackupsTest, ADamagedBackupIsPassedOverForTheNewestSoundOne) {
  StartAt(22, 10);
  StartAt(23, 10);  // backs up 1 start
  StartAt(24, 10);  // backs up 2 starts
  const fs::path newest = dir / "backups" / "prefs-2026-12-24T10-00-00.sqlite3";
  DamageIndexOf(newest);
  // With the save itself ruined too, the open has to choose a backup: the one of the 24th, with 2
  // starts, fails the check, and the one of the 23rd, with 1, is taken.
  WriteFileBytes(dir / "prefs.sqlite3", std::string(5000, 'g'));
  now = engine::SecondsSinceYear1(2026, 12, 24, 11, 0, 0);
  auto opened = engine::SqlitePrefs::Open(dir.Path(), clock);
  ASSERT_NE(opened.prefs, nullptr) << opened.error;
  EXPECT_EQ(opened.restoredBackup, dir / "backups" / "prefs-2026-12-23T10-00-00.sqlite3");
  EXPECT_EQ(opened.prefs->GetInt("starts"), 1);
}

TEST_F(SaveBackupsTest, TheNewestSoundBackupIsNeverPruned) {
  StartAt(1, 10);
  StartAt(1, 11);  // the one sound backup: 1 start
  const fs::path sound = dir / "backups" / "prefs-2026-12-01T11-00-00.sqlite3";
  ASSERT_EQ(BackupNames(), (std::vector<std::string>{sound.filename().string()}));
  // Later backups, all damaged, from more starts than the keep rule keeps.
  for (int day = 10; day <= 20; ++day) {
    const fs::path damaged =
        dir / "backups" / ("prefs-2026-12-" + std::to_string(day) + "T10-00-00.sqlite3");
    // Copied from the sound backup each time and damaged only afterwards, so the original stays
    // whole.
    fs::copy_file(sound, damaged);
    DamageIndexOf(damaged);
  }
  // Pruned directly, with the time given, because a real start would add a backup of its own and
  // change the count.
  engine::SaveBackups(dir.Path()).Prune(engine::SecondsSinceYear1(2026, 12, 20, 12, 0, 0));
  const std::vector<std::string> names = BackupNames();
  EXPECT_THAT(names, ::testing::Contains(sound.filename().string()));
  // Of the eleven damaged ones, the 14th to the 20th are the newest of the last seven days and
  // already include the last five. Those 7 and the sound one make 8; the 10th to the 13th go.
  EXPECT_EQ(names.size(), 8u) << "the damaged ones the keep rule keeps, and the sound one";
  EXPECT_EQ(StartsIn(sound), 1);
}

}  // namespace
}  // namespace prefs_test
