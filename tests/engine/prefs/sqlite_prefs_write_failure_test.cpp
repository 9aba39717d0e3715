// A save whose disk stops taking writes mid-run: nothing the game wrote
// meanwhile may be lost once the disk takes writes again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/prefs/sqlite_prefs.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/log_capture.h"
#include "tests/support/raw_db.h"
#include "tests/support/temp_dir.h"

namespace prefs_test {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// What the game does to the store while the disk refuses, and what the file
// must hold once the disk takes writes again.
struct RefusedWrites {
  const char* name;
  std::function<void(engine::PrefsStore&)> write;
  // Holds the rows left by the case alone: the test adds the gameLevel row itself, so a case must
  // not list it. The money row stored before the refusal counts too, and a case that deletes it
  // leaves it out here.
  Rows landed;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in a
// failure, where it would otherwise dump the struct's raw bytes.
void PrintTo(const RefusedWrites& writes, std::ostream* out) {
  *out << writes.name;
}

class SqlitePrefsRefusedWrites : public ::testing::TestWithParam<RefusedWrites> {
 protected:
  fs::path File() const { return dir.Path() / "prefs.sqlite3"; }
  // Reads through a connection of its own, so the result is what SQLite has committed and not what
  // the store still holds in memory. ORDER BY makes the rows comparable with a sorted list.
  Rows FileRows() {
    RawDb raw(File());
    return raw.Rows("SELECT key, type, value FROM prefs ORDER BY key");
  }
  testing_support::TempDir dir;
};

TEST_P(SqlitePrefsRefusedWrites, AreKeptAndLandAtTheFirstWriteAfterTheDiskComesBack) {
  const testing_support::LogCapture log;
  auto opened = engine::SqlitePrefs::Open(dir.Path());
  ASSERT_NE(opened.prefs, nullptr) << opened.error;
  engine::SqlitePrefs& prefs = *opened.prefs;
  std::vector<std::string> reasons;
  prefs.SetNoticeHook(
      [&reasons](engine::PrefsStore::SaveProblem problem, const std::string& words) {
        EXPECT_EQ(problem, engine::PrefsStore::SaveProblem::NotWritten);
        reasons.push_back(words);
      });
  // These two writes succeed, which gives the later comparison a known content and brings the
  // write-ahead log into being so that its size can be measured.
  prefs.SetInt("gameLevel", 4);
  prefs.SetString("money", "12M");
  const Rows before = FileRows();

  {
    // The journal cannot grow: every commit from here on fails on the disk.
    const FileSizeLimit full(fs::file_size(fs::path(File()) += "-wal"));
    GetParam().write(prefs);
    EXPECT_FALSE(prefs.AllWritten());
    // The cases make 103, 201 and 102 calls, so a bound of 100 fits them all and would catch a
    // store that gives up after the first refusal.
    EXPECT_GE(prefs.FailedWrites(), 100u) << "every write was tried and refused";
    EXPECT_EQ(FileRows(), before) << "the refused writes are not in the file yet";
  }
  EXPECT_EQ(log.Count(spdlog::level::err), 1) << "one line for the whole spell, not one per write";
  ASSERT_EQ(reasons.size(), 1u) << "the player is told once";
  EXPECT_EQ(reasons[0], "disk I/O error") << "SQLite's words for the refused write";

  // No flush is asked for: one ordinary write has to carry the whole backlog with it.
  prefs.SetInt("gameLevel", 5);  // the game's next write, the disk taking writes again
  EXPECT_TRUE(prefs.AllWritten());
  EXPECT_TRUE(prefs.WriteError().empty());
  // The new row goes in at the front and the sort puts it where ORDER BY key would. In the first
  // case it moves behind breakBTotalCount and ahead of money.
  Rows expected = GetParam().landed;
  expected.insert(expected.begin(), {"gameLevel", "int", "5"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FileRows(), expected);
  // Recovery is silent: the count stays at the one notice from the refusal.
  EXPECT_EQ(reasons.size(), 1u);

  // Closing the store makes the next Open read from disk. The prefs reference dangles from here
  // on, so the checks below go through reopened.
  opened.prefs.reset();
  auto reopened = engine::SqlitePrefs::Open(dir.Path());
  ASSERT_NE(reopened.prefs, nullptr) << reopened.error;
  EXPECT_EQ(reopened.prefs->GetInt("gameLevel"), 5);
  EXPECT_EQ(reopened.prefs->Values().size(), expected.size());
}

INSTANTIATE_TEST_SUITE_P(Writes, SqlitePrefsRefusedWrites,
                         ::testing::Values(
                             RefusedWrites{
                                 "ManyValuesOfEachType",
                                 [](engine::PrefsStore& prefs) {
                                   // One key is overwritten a hundred times, so a single row with
                                   // the last value, 100, must land.
                                   for (int i = 1; i <= 100; ++i)
                                     prefs.SetInt("breakBTotalCount", i);
                                   prefs.SetFloat("puaddDur", 2.5f);
                                   // The explicit length of 6 keeps the NUL and the x behind it;
                                   // built from the bare literal, the string would end after 1.5K.
                                   prefs.SetString("money", std::string("1.5K\0x", 6));
                                   prefs.SetInt("prestigeC", 1);
                                 },
                                 {{"breakBTotalCount", "int", "100"},
                                  {"money", "string", "1.5K"},  // the raw reader stops at the NUL
                                  {"prestigeC", "int", "1"},
                                  {"puaddDur", "float", "2.5"}}},
                             RefusedWrites{"ARemovalAndAValueWrittenAgain",
                                           [](engine::PrefsStore& prefs) {
                                             for (int i = 0; i < 100; ++i) {
                                               prefs.DeleteKey("money");
                                               prefs.SetString("money", "13M");
                                             }
                                             // The last call is a removal, so the 12M row that
                                             // reached the file before the refusal must go as
                                             // well. Replaying just the latest set would leave 13M
                                             // behind.
                                             prefs.DeleteKey("money");
                                           },
                                           {}},
                             RefusedWrites{"EverythingRemovedThenOneValue",
                                           [](engine::PrefsStore& prefs) {
                                             for (int i = 0; i < 100; ++i)
                                               prefs.SetInt("ballCount", i);
                                             // This also covers gameLevel and money from before
                                             // the refusal. Order matters: were the clearing
                                             // applied after the following set, the 7 would be
                                             // lost.
                                             prefs.DeleteAll();
                                             prefs.SetInt("ballCount", 7);
                                           },
                                           {{"ballCount", "int", "7"}}}),
                         [](const ::testing::TestParamInfo<RefusedWrites>& info) {
                           // The name becomes part of the test's name, so it must be unique and
                           // made of letters, digits or underscores.
                           return std::string(info.param.name);
                         });

// Unlike the cases above, no further write follows: FinishWrites itself has to retry once the
// limit is gone, and its result says whether anything is still pending.
TEST(SqlitePrefsRefusedWritesAtQuit, FinishingReportsWhatIsStillUnsavedThenWritesItLater) {
  const testing_support::TempDir dir;
  auto opened = engine::SqlitePrefs::Open(dir.Path());
  ASSERT_NE(opened.prefs, nullptr) << opened.error;
  engine::SqlitePrefs& prefs = *opened.prefs;
  prefs.SetInt("gameLevel", 1);
  {
    const FileSizeLimit full(fs::file_size(dir / "prefs.sqlite3-wal"));
    prefs.SetInt("gameLevel", 2);
    EXPECT_FALSE(prefs.FinishWrites());
    // The pending change is one key, gameLevel with 2, while the file still has 1.
    EXPECT_EQ(prefs.UnsavedCount(), 1u);
    EXPECT_FALSE(prefs.WriteError().empty());
  }
  EXPECT_TRUE(prefs.FinishWrites());
  RawDb raw(dir / "prefs.sqlite3");
  EXPECT_EQ(raw.Rows("SELECT value FROM prefs WHERE key = 'gameLevel'"), (Rows{{"2"}}));
}

}  // namespace
}  // namespace prefs_test
