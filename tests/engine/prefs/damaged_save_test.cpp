// A late save with bytes changed on the disk: every start either finds it
// healthy or moves it aside and brings back the newest sound backup. A save
// whose pages disagree with each other is never adopted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/local_clock.h"
#include "engine/prefs/save_backups.h"
#include "engine/prefs/sqlite_prefs.h"
#include "tests/support/log_capture.h"
#include "tests/support/raw_db.h"
#include "tests/support/temp_dir.h"

namespace prefs_test {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

constexpr std::size_t kPageSize = 4096;  // SQLite's default, which the store keeps

// Values a long game leaves behind, spread over the key names the game uses.
void WriteLateSave(engine::SqlitePrefs& save) {
  save.BeginBatch();
  save.SetString("money", "1.29aa");
  save.SetString("money2", "3.5M");
  save.SetString("systemLanguage", "English");
  save.SetInt("gameLevel", 143);
  save.SetInt("bossLevel", 6);
  save.SetInt("clickDamage", 12);
  save.SetInt("laserLevel", 4);
  save.SetInt("showBallIndex", 6);
  save.SetInt("breakBBCount", 345);
  save.SetInt("breakBTotalCount", 98765);
  save.SetInt("prestigeC", 2);
  save.SetInt("cuGoldCount", 41);
  save.SetInt("skillPointCount", 7);
  for (int kind = 1; kind <= 6; ++kind) {
    const std::string n = std::to_string(kind);
    save.SetInt("ballCount" + n, kind * 3);
    save.SetInt("speedLevel" + n, kind + 1);
    save.SetInt("powerLevel" + n, kind * 5);
  }
  for (int kind = 0; kind < 5; ++kind) {
    save.SetInt("pus" + std::to_string(kind), kind % 2 == 0 ? 1 : -1);
    save.SetInt("prestigeLevel" + std::to_string(kind), kind + 2);
  }
  for (int chain = 1; chain <= 6; ++chain) {
    for (int node = 1; node <= 4; ++node)
      save.SetInt("isGetSkill" + std::to_string(chain) + std::to_string(node), 1);
  }
  save.SetFloat("musicVolume", 0.75f);
  save.EndBatch();
}

// Where in the file a change lands, found from the file's own layout.
struct Flip {
  const char* name;
  std::function<void(std::string& bytes, std::int64_t tablePage, std::int64_t indexPage)> change;
  bool staysHealthy;  // false: the start must find it damaged
};

void PrintTo(const Flip& flip, std::ostream* out) {
  *out << flip.name;
}

// The first place `text` is written inside page `page` (numbered from 1).
std::size_t FindInPage(const std::string& bytes, std::int64_t page, const std::string& text) {
  const std::size_t start = static_cast<std::size_t>(page - 1) * kPageSize;
  const std::size_t at = bytes.find(text, start);
  EXPECT_TRUE(at != std::string::npos && at < start + kPageSize) << text << " in page " << page;
  return at == std::string::npos ? start : at;
}

const Flip kFlips[] = {
    // Byte 0 of a b-tree page says what kind of page it is.
    {"TablePageHeader",
     [](std::string& b, std::int64_t table, std::int64_t) {
       b[static_cast<std::size_t>(table - 1) * kPageSize] = 0x07;
     },
     false},
    {"IndexPageHeader",
     [](std::string& b, std::int64_t, std::int64_t index) {
       b[static_cast<std::size_t>(index - 1) * kPageSize] = 0x07;
     },
     false},
    // A letter of a key in the index: the table and its index disagree,
    // which only the full check sees.
    {"KeyInTheIndex",
     [](std::string& b, std::int64_t, std::int64_t index) {
       b[FindInPage(b, index, "skillPointCount") + 3] ^= 0x01;
     },
     false},
    {"KeyInARow",
     [](std::string& b, std::int64_t table, std::int64_t) {
       b[FindInPage(b, table, "systemLanguage") + 2] ^= 0x04;
     },
     false},
    // The number of cells of the index page.
    {"CellCountOfTheIndex",
     [](std::string& b, std::int64_t, std::int64_t index) {
       b[static_cast<std::size_t>(index - 1) * kPageSize + 4] ^= 0x02;
     },
     false},
    // The file's last byte cut off, as a copy that stopped short.
    {"LastByteCut", [](std::string& b, std::int64_t, std::int64_t) { b.pop_back(); }, false},
    // A letter of a text value: still a sound file, with another value.
    {"LetterOfAValue",
     [](std::string& b, std::int64_t table, std::int64_t) {
       b[FindInPage(b, table, "English") + 1] = 'N';
     },
     true},
};

class DamagedSave : public ::testing::TestWithParam<Flip> {
 protected:
  DamagedSave() {
    clock.SetStandIn([this] { return now; });
  }

  engine::SqlitePrefs::OpenResult StartAt(int hour) {
    now = engine::SecondsSinceYear1(2026, 12, 24, hour, 0, 0);
    return engine::SqlitePrefs::Open(dir.Path(), clock);
  }

  fs::path File() const { return dir / "prefs.sqlite3"; }

  testing_support::TempDir dir;
  engine::LocalClock clock;
  std::int64_t now = 0;
};

std::string IntegrityOf(const fs::path& file) {
  RawDb raw(file);
  const Rows rows = raw.Rows("PRAGMA integrity_check");
  return rows.empty() ? "no answer" : rows.front().front();
}

TEST_P(DamagedSave, IsHealthyOrMovedAsideWithTheNewestSoundBackupBack) {
  {
    auto first = StartAt(9);
    ASSERT_NE(first.prefs, nullptr) << first.error;
    WriteLateSave(*first.prefs);
  }
  {
    auto second = StartAt(10);  // backs the late save up
    ASSERT_NE(second.prefs, nullptr) << second.error;
    second.prefs->SetInt("gameLevel", 150);  // then plays on
  }
  const auto backups = engine::SaveBackups(dir.Path()).List();
  ASSERT_EQ(backups.size(), 1u);
  std::int64_t tablePage = 0;
  std::int64_t indexPage = 0;
  {
    RawDb raw(File());
    const Rows roots = raw.Rows("SELECT type, rootpage FROM sqlite_master ORDER BY type");
    ASSERT_EQ(roots.size(), 2u);
    indexPage = std::stoll(roots[0][1]);
    tablePage = std::stoll(roots[1][1]);
  }
  std::string bytes = ReadFileBytes(File());
  ASSERT_EQ(bytes.size() % kPageSize, 0u) << "the journal was folded in at the last close";
  GetParam().change(bytes, tablePage, indexPage);
  WriteFileBytes(File(), bytes);
  const std::string damaged = bytes;

  const LogCapture log;
  auto opened = StartAt(11);
  ASSERT_NE(opened.prefs, nullptr) << opened.error;
  if (GetParam().staysHealthy) {
    EXPECT_TRUE(opened.movedAside.empty());
    EXPECT_EQ(opened.prefs->GetInt("gameLevel"), 150);
  } else {
    ASSERT_FALSE(opened.movedAside.empty()) << "adopted although damaged";
    EXPECT_EQ(ReadFileBytes(opened.movedAside), damaged) << "the damaged file is kept as it was";
    EXPECT_EQ(opened.restoredBackup, backups.front());
    EXPECT_EQ(opened.prefs->GetInt("gameLevel"), 143) << "the backup's progress is back";
    EXPECT_EQ(opened.prefs->GetString("systemLanguage"), "English");
    EXPECT_EQ(log.Count(spdlog::level::warn, opened.movedAside.string()), 1);
    EXPECT_EQ(log.Count(spdlog::level::warn, backups.front().string()), 1);
  }
  // Whatever the start chose, the file it plays on is sound and takes writes.
  opened.prefs->SetInt("bossLevel", 7);
  EXPECT_TRUE(opened.prefs->AllWritten()) << opened.prefs->WriteError();
  opened.prefs.reset();
  EXPECT_EQ(IntegrityOf(File()), "ok");
  for (const fs::path& backup : engine::SaveBackups(dir.Path()).List())
    EXPECT_EQ(IntegrityOf(backup), "ok") << backup;
}

INSTANTIATE_TEST_SUITE_P(Flips, DamagedSave, ::testing::ValuesIn(kFlips),
                         [](const ::testing::TestParamInfo<Flip>& info) {
                           return std::string(info.param.name);
                         });

// The file damaged under a running game (a disk that failed, another program
// that wrote into it): the first write that finds it "malformed" moves it
// aside, and the game's values, which it holds whole, go into a new file.
TEST(DamagedWhilePlaying, TheFirstWriteThatFindsItMovesItAsideAndWritesEverythingAnew) {
  const TempDir dir;
  const fs::path file = dir / "prefs.sqlite3";
  auto opened = engine::SqlitePrefs::Open(dir.Path());
  ASSERT_NE(opened.prefs, nullptr) << opened.error;
  engine::SqlitePrefs& save = *opened.prefs;
  WriteLateSave(save);
  ASSERT_TRUE(save.FinishWrites());
  std::vector<std::string> told;
  save.SetNoticeHook([&told](engine::PrefsStore::SaveProblem problem, const std::string& words) {
    EXPECT_EQ(problem, engine::PrefsStore::SaveProblem::MovedAside);
    told.push_back(words);
  });
  std::string bytes = ReadFileBytes(file);
  ASSERT_GE(bytes.size(), 3 * kPageSize);
  bytes[2 * kPageSize] = 0x07;  // the index's page says it is of no kind SQLite knows
  WriteFileBytes(file, bytes);
  {
    // Another program's write, which makes the game read the pages again.
    RawDb other(file);
    other.Exec("PRAGMA user_version = 7");
  }
  save.SetInt("gameLevel", 200);
  EXPECT_TRUE(save.AllWritten()) << save.WriteError();
  save.SetInt("bossLevel", 8);
  EXPECT_TRUE(save.AllWritten()) << save.WriteError();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_THAT(told[0], ::testing::HasSubstr((dir / "prefs.sqlite3.corrupt-").string()));
  EXPECT_THAT(told[0], ::testing::HasSubstr(file.string()));
  opened.prefs.reset();
  EXPECT_EQ(IntegrityOf(file), "ok");
  auto again = engine::SqlitePrefs::Open(dir.Path());
  ASSERT_NE(again.prefs, nullptr) << again.error;
  EXPECT_TRUE(again.movedAside.empty());
  EXPECT_EQ(again.prefs->GetInt("gameLevel"), 200);
  EXPECT_EQ(again.prefs->GetInt("bossLevel"), 8);
  EXPECT_EQ(again.prefs->GetString("systemLanguage"), "English");
  EXPECT_EQ(again.prefs->GetInt("isGetSkill64"), 1);
}

}  // namespace
}  // namespace prefs_test
