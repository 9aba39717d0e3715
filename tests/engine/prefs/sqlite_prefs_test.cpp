/*
 * These tests drive engine::SqlitePrefs against real files in a temporary folder and then judge
 * the result from outside, through a raw SQLite connection or the bytes on disk. The plain tests
 * cover the schema, write visibility, batches, locking and folder errors. Two parameterised suites
 * plant a damaged file or a wrong row at the store's path before opening it. The order is plant,
 * open, compare, and where a test reopens the file or reads it after closing, the store is closed
 * first by reset() or by leaving a scope. An OpenResult tells the outcomes apart by its store
 * pointer, its error text and the path a bad file was moved to.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/sqlite_prefs.h"
#include "tests/support/log_capture.h"
#include "tests/support/raw_db.h"
#include "tests/support/temp_dir.h"

namespace prefs_test {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// This text is used in two ways: to plant valid stores, and as the exact string expected back from
// sqlite_master. SQLite keeps a table's CREATE statement as it was written, so a change of one
// space in the store's own statement fails the comparison.
constexpr const char* kDocumentedSchema =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN "
    "('int','float','string')), value)";

// GoogleTest builds a new fixture object for each test, so no test finds files left by another.
class SqlitePrefsTest : public ::testing::Test {
 protected:
  fs::path File() const { return dir.Path() / "prefs.sqlite3"; }
  engine::SqlitePrefs::OpenResult Open() { return engine::SqlitePrefs::Open(dir.Path()); }

  // Files in the folder whose names start with the aside prefix.
  std::vector<fs::path> AsideFiles(const std::string& suffix = "") const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
      const std::string name = entry.path().filename().string();
      // With no suffix this finds the moved databases alone and leaves out their -wal and -shm
      // companions; with a suffix it finds the names ending in it. The order of the result is that
      // of the directory iterator, which is unspecified, so compare more than one entry with care.
      if (name.starts_with("prefs.sqlite3.corrupt-") &&
          (suffix.empty() ? !name.ends_with("-wal") && !name.ends_with("-shm")
                          : name.ends_with(suffix))) {
        found.push_back(entry.path());
      }
    }
    return found;
  }

  testing_support::TempDir dir;
};

TEST_F(SqlitePrefsTest, NewFileHoldsExactlyTheDocumentedSchema) {
  auto opened = Open();
  ASSERT_NE(opened.prefs, nullptr) << opened.error;
  EXPECT_TRUE(opened.movedAside.empty());
  EXPECT_EQ(opened.prefs->Path(), File());
  // The store is closed here so that the raw connection reads a file at rest.
  opened.prefs.reset();

  RawDb raw(File());
  EXPECT_EQ(raw.Rows("SELECT type, name, sql FROM sqlite_master WHERE type = 'table'"),
            (Rows{{"table", "prefs", kDocumentedSchema}}));
  // The only other object is the index SQLite makes for the primary key itself.
  EXPECT_EQ(raw.Rows("SELECT type, tbl_name, sql FROM sqlite_master WHERE type <> 'table'"),
            (Rows{{"index", "prefs", "NULL"}}));
  // WAL mode is recorded in the database file itself, which is why a new connection that never
  // asked for it still reports it.
  EXPECT_EQ(raw.Rows("PRAGMA journal_mode"), (Rows{{"wal"}}));
}

TEST_F(SqlitePrefsTest, ValuesAreStoredWithTheirTypeNamesAndSqliteTypes) {
  {
    // The block ends the store's life before the raw connection opens.
    auto opened = Open();
    ASSERT_NE(opened.prefs, nullptr) << opened.error;
    opened.prefs->SetInt("gameLevel", 12);
    opened.prefs->SetFloat("puaddDur", 1.5f);
    opened.prefs->SetString("money", "1.5K");
  }
  RawDb raw(File());
  // typeof() shows the storage class of the value itself. The value column has no declared type,
  // so SQLite converts nothing on the way in and a wrong binding would show here. 1.5 is exact in
  // binary, so widening the float to SQLite's double does not change its text.
  EXPECT_EQ(raw.Rows("SELECT key, type, typeof(value), value FROM prefs ORDER BY key"),
            (Rows{{"gameLevel", "int", "integer", "12"},
                  {"money", "string", "text", "1.5K"},
                  {"puaddDur", "float", "real", "1.5"}}));
}

TEST_F(SqlitePrefsTest, EveryWriteIsInTheFileAtOnce) {
  auto opened = Open();
  ASSERT_NE(opened.prefs, nullptr) << opened.error;
  opened.prefs->SetInt("gameLevel", 3);
  opened.prefs->SetString("money", "12M");
  // The key was written two lines earlier, so its absence below shows that a delete reaches the
  // file as promptly as a write.
  opened.prefs->DeleteKey("gameLevel");
  opened.prefs->SetInt("prestigeC", 1);

  // Another connection sees every committed write while the store is still
  // open, as the next start after a kill would.
  RawDb raw(File());
  EXPECT_EQ(raw.Rows("SELECT key, value FROM prefs ORDER BY key"),
            (Rows{{"money", "12M"}, {"prestigeC", "1"}}));
  // A write that failed without changing the rows checked above would still be caught by this
  // count.
  EXPECT_EQ(opened.prefs->FailedWrites(), 0u);
}

TEST_F(SqlitePrefsTest, ABatchReachesTheFileWholeAtItsOutermostEnd) {
  auto opened = Open();
  ASSERT_NE(opened.prefs, nullptr) << opened.error;
  engine::SqlitePrefs& prefs = *opened.prefs;
  prefs.SetInt("gameLevel", 57);
  prefs.SetString("money", "7M");
  RawDb raw(File());
  // The query runs afresh at each call, so each call sees what is committed at that moment. Rows
  // kept from one earlier call could not show the change at the outer end.
  const auto fileRows = [&raw] { return raw.Rows("SELECT key, value FROM prefs ORDER BY key"); };
  const Rows before{{"gameLevel", "57"}, {"money", "7M"}};

  prefs.BeginBatch();
  prefs.SetInt("gameLevel", 5);
  prefs.BeginBatch();  // a claim inside a larger step
  // Set, delete and set again on one key inside the batch: the last operation has to win, so the
  // file must end with 50.00 and neither the old 7M nor a missing row.
  prefs.SetString("money", "50.00");
  prefs.DeleteKey("money");
  prefs.SetString("money", "50.00");
  prefs.SetInt("prestigeC", 1);
  // This closes the inner level alone. Batches nest, and the commit belongs to the EndBatch that
  // matches the first BeginBatch.
  prefs.EndBatch();
  EXPECT_EQ(prefs.GetInt("gameLevel"), 5) << "the store reads its new values at once";
  EXPECT_EQ(fileRows(), before) << "another connection sees nothing of an unfinished batch";
  // A write after the inner end still belongs to the outer batch, so the file must go on showing
  // 57 and 7M.
  prefs.SetInt("cuGoldCount", 3);
  EXPECT_EQ(fileRows(), before);
  prefs.EndBatch();

  EXPECT_EQ(
      fileRows(),
      (Rows{{"cuGoldCount", "3"}, {"gameLevel", "5"}, {"money", "50.00"}, {"prestigeC", "1"}}));
  EXPECT_TRUE(prefs.AllWritten());
  prefs.SetInt("gameLevel", 6);  // after the batch, every write lands at once again
  EXPECT_EQ(raw.Rows("SELECT value FROM prefs WHERE key = 'gameLevel'"), (Rows{{"6"}}));
}

TEST_F(SqlitePrefsTest, EmptyFileIsTakenAsAFreshStore) {
  // SQLite reads a file of zero bytes as a database with nothing in it, so there is nothing to
  // keep and no reason to move it.
  WriteFileBytes(File(), "");
  auto opened = Open();
  ASSERT_NE(opened.prefs, nullptr) << opened.error;
  EXPECT_TRUE(opened.movedAside.empty());
  EXPECT_TRUE(AsideFiles().empty());
  opened.prefs->SetInt("gameLevel", 2);
  opened.prefs.reset();
  // The temporary result owns the store until the end of the full expression, long enough for the
  // read.
  EXPECT_EQ(Open().prefs->GetInt("gameLevel"), 2);
}

// Plants a file that is not a valid store in the folder.
struct BadFile {
  // It becomes the last part of the test's name, so it must be unique in the suite and made of
  // letters and digits.
  const char* name;
  // Receives the full path of the store file and runs before the store is opened.
  std::function<void(const fs::path&)> plant;
};

// The connection lives just as long as this function, so callers can read or rewrite the file's
// bytes once it returns.
void PlantSqlite(const fs::path& path, const std::string& sql) {
  RawDb raw(path);
  raw.Exec(sql);
}

// A real store whose table pages were overwritten: the header and schema read
// fine, the rows do not.
void PlantDamagedStore(const fs::path& path) {
  {
    RawDb raw(path);
    raw.Exec(kDocumentedSchema);
    // One transaction around the inserts spares a commit, and its disk sync, for each of the 400
    // rows.
    raw.Exec("BEGIN");
    // 400 rows with 100 characters of text come to more than 40,000 bytes, well over the 24,576
    // that the size check below asks for.
    for (int i = 0; i < 400; ++i) {
      raw.Exec("INSERT INTO prefs VALUES ('key" + std::to_string(i) + "', 'string', '" +
               std::string(100, 'x') + "')");
    }
    raw.Exec("COMMIT");
  }
  std::string bytes = ReadFileBytes(path);
  // A fatal assertion returns from this helper alone; the calling test is marked as failed but
  // runs on.
  ASSERT_GT(bytes.size(), 6u * 4096u);
  // With 4096-byte pages this overwrites bytes 20480 to 24575, which is the sixth page. The file
  // header and the schema are on the first page and stay readable, so the damage shows when the
  // rows are read.
  for (std::size_t i = 5 * 4096; i < 6 * 4096; ++i)
    bytes[i] = static_cast<char>(0xA5);
  WriteFileBytes(path, bytes);
}

// A real store with some bytes of it replaced: the shapes of damage the fuzz
// runs found, each of which SQLite reports with another code.
void PlantStoreWithBytes(const fs::path& path, const std::function<void(std::string&)>& damage,
                         const std::string& sql = kDocumentedSchema) {
  // The page size has to be set before the first table is created, since it is fixed once the
  // database has content. 512 is the smallest size SQLite allows and keeps the planted file small.
  PlantSqlite(path, "PRAGMA page_size = 512;" + sql);
  std::string bytes = ReadFileBytes(path);
  // The callback edits the bytes in place. Offsets given to it count from the start of the file,
  // so header fields can be addressed directly.
  damage(bytes);
  WriteFileBytes(path, bytes);
}

// The file a fuzz run made that SQLite reads as "string or blob too big"
// (a record claiming more than SQLite allows), byte for byte.
constexpr const char* kTooBigRecordFileHex =
    "53514c69746520666f726d617420330002000101004020200000000200000003000000000000000000000001"
    "0000000400000000000000000000000100000000000000000000000000000000000000000000000000000000"
    "0000000000000002002e63010d01f80002013d00013d01cd0000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "00000000000000000000000000000000000000000000000000000000000000ffffffffffffffffffffffffff"
    "ffffffffffffffffffffffffffff010061200015b9b8ffffffffffffffffffffffffffffffffffffffffffff"
    "ffffffffffffffffffffffffffffffffffffffffff0000000000000000000000000000000000000000000081"
    "0d01071717170181797461626c657072656673707265667302435245415445205441424c4520707265667320"
    "286b65792054455854205052494d415259204b4559204e4f54204e554c4c2c20747970652054455854204e4f"
    "54204e554c4c20434845434b20287479706520494e202827696e74272c27666c6f6174272c27737472696e67"
    "2729292c2076616c756529290206173d170100696e64657873716c6974655f6175746f696e6465785f707265"
    "66735f3170726566730300000008000000000d0000000401a50001e901da01bc01a500000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "000000000000000000000000000000000000000000000000000053514c69746520666f726d61742033000200"
    "0101004020200000000200000003000000000000000000000001000000040000000000000000000000010000"
    "00000000000000000000000000000000000000000000000000000000000000000002002e63010d01f8000201"
    "3d00013d01cd0000000000000000000000000000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000000000810d01071717170181"
    "797461626c657072656673707265667302435245415445205441424c4520707265667320286b657920544558"
    "54205052494d415259204b4559204e4f54204e554c4c2c20747970652054455854204e4f54204e554c4c2043"
    "4845434b20287479706520494e202827696e74272c27666c6f6174272c27737472696e672729292c2076616c"
    "756529290206173d170100696e64657873716c6974655f6175746f696e6465785f70726566735f3170726566"
    "730300000008000000000d0000000401b10001ef01dc01c401b1000000000000000000000000000000000000"
    "000000003f000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "000000000000000000007e000000000000000000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "00000000000000000000";

// Turns two hex digits at a time into one byte: "0aff" gives the two bytes 10 and 255. A pair that
// does not start with a hex digit makes std::stoi throw.
std::string FromHex(std::string_view hex) {
  std::string bytes;
  // Testing i + 1 against the size, and not i against the size minus one, keeps empty input from
  // wrapping around the unsigned size. An odd last digit is dropped.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return bytes;
}

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of BadFile. Failures then show the case's name and not a dump of the object.
void PrintTo(const BadFile& file, std::ostream* out) {
  *out << file.name;
}

class SqlitePrefsBadFile : public SqlitePrefsTest, public ::testing::WithParamInterface<BadFile> {};

// The sequence covers the whole life of a bad file: it is moved with its bytes unchanged, an empty
// store takes its place, and that store survives a write, a close and a second opening.
TEST_P(SqlitePrefsBadFile, IsMovedAsideWithItsBytesKeptAndAFreshStoreOpens) {
  GetParam().plant(File());
  // Read before opening, because afterwards this path holds the fresh store.
  const std::string oldBytes = ReadFileBytes(File());

  auto opened = Open();
  ASSERT_NE(opened.prefs, nullptr) << opened.error;
  ASSERT_FALSE(opened.movedAside.empty());
  EXPECT_EQ(opened.movedAside.parent_path(), dir.Path());
  EXPECT_TRUE(opened.movedAside.filename().string().starts_with("prefs.sqlite3.corrupt-"))
      << opened.movedAside;
  // Comparing the whole list also shows that one move was made and that the reported path is the
  // real one.
  EXPECT_EQ(AsideFiles(), std::vector<fs::path>{opened.movedAside});
  EXPECT_EQ(ReadFileBytes(opened.movedAside), oldBytes) << "nothing of the old file is lost";

  // key1 is one of the rows PlantDamagedStore writes, so finding it here would mean that rows of
  // the damaged file were carried over.
  EXPECT_FALSE(opened.prefs->HasKey("key1")) << "the new store starts empty";
  opened.prefs->SetString("money", "50");
  opened.prefs.reset();

  auto again = Open();
  ASSERT_NE(again.prefs, nullptr) << again.error;
  EXPECT_TRUE(again.movedAside.empty()) << "the fresh store is a valid one";
  EXPECT_EQ(again.prefs->GetString("money"), "50");
  again.prefs.reset();
  RawDb raw(File());
  EXPECT_EQ(raw.Rows("SELECT sql FROM sqlite_master WHERE type = 'table'"),
            (Rows{{kDocumentedSchema}}));
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqlitePrefsBadFile,
    ::testing::Values(
        BadFile{"GarbageBytes",
                [](const fs::path& p) {
                  std::string bytes;
                  // The values run 3, 10, 17 and so on, wrapping at 256. As 7 is odd, every byte
                  // value turns up, and the start does not match SQLite's header string.
                  for (int i = 0; i < 5000; ++i)
                    bytes.push_back(static_cast<char>(i * 7 + 3));
                  WriteFileBytes(p, bytes);
                }},
        BadFile{"TextFile", [](const fs::path& p) { WriteFileBytes(p, "money=50\n"); }},
        BadFile{"SqliteWithAnotherTable",
                [](const fs::path& p) {
                  // A healthy database, but not a prefs store: being readable by SQLite is not
                  // enough to be adopted.
                  PlantSqlite(p,
                              "CREATE TABLE scores (name TEXT, points INTEGER);"
                              "INSERT INTO scores VALUES ('a', 1)");
                }},
        BadFile{"PrefsTableOfAnotherLayout",
                [](const fs::path& p) {
                  // The table has the right name and even a money row, yet no type column, so its
                  // rows cannot be taken as typed values.
                  PlantSqlite(p,
                              "CREATE TABLE prefs (key TEXT, value TEXT);"
                              "INSERT INTO prefs VALUES ('money', '50')");
                }},
        BadFile{"PrefsTableWithoutTheTypeCheck",
                [](const fs::path& p) {
                  // This layout lacks nothing but the CHECK, so the store has to compare the
                  // table's definition and not just its name and columns.
                  PlantSqlite(p,
                              "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT "
                              "NOT NULL, value)");
                }},
        BadFile{"DamagedPages", PlantDamagedStore},
        BadFile{"RecordTooBig",
                [](const fs::path& p) { WriteFileBytes(p, FromHex(kTooBigRecordFileHex)); }},
        // Byte 18 is the format version needed to write: SQLite opens
        // the file read-only and the first write fails.
        BadFile{
            "HeaderOfAWriteFormatToCome",
            [](const fs::path& p) { PlantStoreWithBytes(p, [](std::string& b) { b[18] = 3; }); }},
        BadFile{
            "HeaderOfAReadFormatToCome",
            [](const fs::path& p) { PlantStoreWithBytes(p, [](std::string& b) { b[19] = 3; }); }},
        // Bytes 44..47: the schema format, 1..4. "unsupported file format".
        BadFile{
            "SchemaFormatToCome",
            [](const fs::path& p) { PlantStoreWithBytes(p, [](std::string& b) { b[47] = 12; }); }},
        // The schema's text overwritten: SQLite runs out of memory
        // reading it rather than calling it damaged.
        BadFile{"SchemaTextOverwritten",
                [](const fs::path& p) {
                  PlantStoreWithBytes(p, [](std::string& b) {
                    const std::size_t check = b.find("CHECK (type");
                    // The fatal assertion returns from the lambda, which has to return void for it
                    // to compile. It also keeps a failed search from being used as an offset
                    // below.
                    ASSERT_NE(check, std::string::npos);
                    // 58 bytes replace 58 bytes, so the file's length and the offsets in it stay
                    // the same. From the second letter of CHECK the schema text has 47 bytes left,
                    // so the last 11 fall on what is stored after it.
                    b.replace(check + 1, 58, 58, '\xFF');
                  });
                }},
        // No tables, so it looks new, but byte 107 (fragmented bytes of page 1)
        // is wrong: adopted, it would be moved aside at the next start with
        // everything written since.
        BadFile{"EmptyDatabaseWithADamagedFirstPage",
                [](const fs::path& p) {
                  // Creating and dropping a table leaves a written first page with an empty
                  // schema. That page's own header follows the 100-byte file header, and its count
                  // of fragmented bytes is at offset 7, hence byte 107.
                  PlantStoreWithBytes(
                      p, [](std::string& b) { b[107] = 5; }, "CREATE TABLE t (x); DROP TABLE t;");
                }}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// A row whose type breaks the table's rule, planted past the table's check
// as a hand edit or an old tool might leave it.
struct WrongRow {
  const char* name;
  const char* row;  // the VALUES of one row with the key "gameLevel"
};

// Plays the same part for WrongRow as the overload for BadFile above.
void PrintTo(const WrongRow& row, std::ostream* out) {
  *out << row.name;
}

class SqlitePrefsWrongRow : public SqlitePrefsTest,
                            public ::testing::WithParamInterface<WrongRow> {};

TEST_P(SqlitePrefsWrongRow, IsDroppedWithAWarningNamingItsKeyAndTheRestLoads) {
  {
    RawDb raw(File());
    raw.Exec(kDocumentedSchema);
    raw.Exec("INSERT INTO prefs VALUES ('bossLevel', 'int', 6), ('money', 'string', '12M')");
    // The setting belongs to this connection alone. It lets the insert below past the CHECK
    // without altering the schema, so the store still finds the documented table.
    raw.Exec("PRAGMA ignore_check_constraints = 1");
    raw.Exec(std::string("INSERT INTO prefs VALUES ") + GetParam().row);
  }
  // Has to exist before the store opens, as the warning is logged during Open().
  const testing_support::LogCapture log;
  auto opened = Open();
  ASSERT_NE(opened.prefs, nullptr) << opened.error;
  EXPECT_TRUE(opened.movedAside.empty()) << "one row does not make the save unreadable";
  EXPECT_EQ(opened.prefs->GetInt("bossLevel"), 6);
  EXPECT_EQ(opened.prefs->GetString("money"), "12M");
  EXPECT_FALSE(opened.prefs->HasKey("gameLevel"));
  // The key is searched for with its quotes, and the count must be exactly one: a second warning
  // for the same row fails the test too.
  EXPECT_EQ(log.Count(spdlog::level::warn, "'gameLevel'"), 1);
  opened.prefs.reset();
  RawDb raw(File());
  // The row must be gone from the file as well as from memory, or the next start would meet it
  // again.
  EXPECT_EQ(raw.Rows("SELECT count(*) FROM prefs WHERE key = 'gameLevel'"), (Rows{{"0"}}));
  EXPECT_EQ(raw.Rows("PRAGMA integrity_check"), (Rows{{"ok"}}));
}

// The first row alone breaks the CHECK, with a type name it does not list. The other four have a
// permitted type but a value of another storage class, or NULL, which the untyped value column
// accepts. Those can be noticed only by comparing the type with the value while loading.
INSTANTIATE_TEST_SUITE_P(
    Rows, SqlitePrefsWrongRow,
    ::testing::Values(WrongRow{"TypeTheTableDoesNotKnow", "('gameLevel', 'integer', 57)"},
                      WrongRow{"IntHoldingText", "('gameLevel', 'int', 'fifty')"},
                      WrongRow{"FloatHoldingText", "('gameLevel', 'float', 'loud')"},
                      WrongRow{"StringHoldingBytes", "('gameLevel', 'string', X'00FF')"},
                      WrongRow{"NoValue", "('gameLevel', 'int', NULL)"}),
    [](const ::testing::TestParamInfo<WrongRow>& info) { return std::string(info.param.name); });

TEST_F(SqlitePrefsTest, JournalFilesOfAMovedFileGoWithIt) {
  WriteFileBytes(File(), std::string(4096, 'g'));
  // Left under its old name, this journal would lie beside the fresh store as though it belonged
  // to it.
  WriteFileBytes(dir / "prefs.sqlite3-wal", "old journal");
  auto opened = Open();
  ASSERT_NE(opened.prefs, nullptr) << opened.error;
  fs::path wal = opened.movedAside;
  // += appends to the file name without a separator, where /= would make a new path element. The
  // journal must keep the moved file's full name plus -wal, or SQLite would not pair the two.
  wal += "-wal";
  EXPECT_EQ(ReadFileBytes(wal), "old journal");
}

TEST_F(SqlitePrefsTest, TwoBadFilesInARowAreBothKept) {
  std::vector<fs::path> asides;
  for (const char* bytes : {"first bad file", "second bad file"}) {
    // The store of the previous round was closed at the end of the loop body, so this overwrites a
    // file at rest. The two moves follow closely on each other, so the aside name has to differ
    // even then.
    WriteFileBytes(File(), std::string(bytes) + std::string(600, '!'));
    auto opened = Open();
    ASSERT_NE(opened.prefs, nullptr) << opened.error;
    ASSERT_FALSE(opened.movedAside.empty());
    asides.push_back(opened.movedAside);
  }
  ASSERT_NE(asides[0], asides[1]) << "the second move must not overwrite the first";
  EXPECT_TRUE(ReadFileBytes(asides[0]).starts_with("first bad file"));
  EXPECT_TRUE(ReadFileBytes(asides[1]).starts_with("second bad file"));
}

TEST_F(SqlitePrefsTest, AStoreLockedByAnotherProgramIsNotMovedAside) {
  // A valid store in rollback-journal mode, held under an exclusive lock.
  PlantSqlite(File(), std::string(kDocumentedSchema) +
                          "; INSERT INTO prefs VALUES ('money', 'string', '12M')");
  // Rollback-journal mode matters here: an exclusive transaction then keeps readers out as well,
  // while in WAL mode it would still let them read.
  RawDb holder(File());
  holder.Exec("BEGIN EXCLUSIVE");

  auto opened = Open();
  EXPECT_EQ(opened.prefs, nullptr);
  EXPECT_FALSE(opened.error.empty());
  EXPECT_TRUE(opened.movedAside.empty()) << "a busy file is not a damaged one";
  EXPECT_TRUE(AsideFiles().empty());

  // Ends the transaction and its lock. The second opening must find the same save, which shows
  // that the refused one changed nothing it depends on.
  holder.Exec("ROLLBACK");
  auto later = Open();
  ASSERT_NE(later.prefs, nullptr) << later.error;
  EXPECT_EQ(later.prefs->GetString("money"), "12M");
}

TEST_F(SqlitePrefsTest, UnusableDataFolderGivesAnErrorAndNoStore) {
  WriteFileBytes(dir / "plain-file", "not a folder");
  // Neither path can be a folder: the first is a regular file, and the second would have to be
  // created beneath that file.
  for (const fs::path& folder : {dir / "plain-file", dir / "plain-file" / "pellmire"}) {
    const auto opened = engine::SqlitePrefs::Open(folder);
    EXPECT_EQ(opened.prefs, nullptr) << folder;
    // The message has to contain the folder's path, so that whoever reads it knows which place
    // failed.
    EXPECT_THAT(opened.error, ::testing::HasSubstr(folder.string()));
    EXPECT_TRUE(opened.movedAside.empty());
  }
  EXPECT_EQ(ReadFileBytes(dir / "plain-file"), "not a folder");
}

TEST_F(SqlitePrefsTest, SaveFileThatIsAFolderGivesAnErrorAndIsLeftAlone) {
  // Here the folder is usable but the store's own name is taken by a directory. That counts as an
  // error and not as a damaged save, so nothing is moved.
  fs::create_directory(File());
  const auto opened = Open();
  EXPECT_EQ(opened.prefs, nullptr);
  EXPECT_FALSE(opened.error.empty());
  EXPECT_TRUE(fs::is_directory(File()));
}

TEST_F(SqlitePrefsTest, MissingDataFolderIsMade) {
  // None of the three levels exists yet, so opening has to create the parents too.
  const fs::path nested = dir / "a" / "b" / "pellmire";
  auto opened = engine::SqlitePrefs::Open(nested);
  ASSERT_NE(opened.prefs, nullptr) << opened.error;
  EXPECT_TRUE(fs::exists(nested / "prefs.sqlite3"));
}

TEST_F(SqlitePrefsTest, AfterFinishingTheFileAloneHoldsTheSaveWhileTheStoreIsStillOpen) {
  auto opened = Open();
  ASSERT_NE(opened.prefs, nullptr) << opened.error;
  // The same key is written 50 times, from 0 to 49, so the copy below must hold 49. An older value
  // would mean that part of the journal was left behind.
  for (int i = 0; i < 50; ++i)
    opened.prefs->SetInt("breakBTotalCount", i);
  opened.prefs->SetString("money", "12M");
  // The suffix is added to a copy of the path.
  const fs::path wal = fs::path(File()) += "-wal";
  ASSERT_GT(fs::file_size(wal), 0u) << "the writes sit in the journal";

  ASSERT_TRUE(opened.prefs->FinishWrites());
  // The journal still exists, as the store is open, but it has been emptied: its content now lies
  // in the main file.
  EXPECT_EQ(fs::file_size(wal), 0u);
  // A copy of prefs.sqlite3 alone, as a player's backup of that one file.
  const testing_support::TempDir elsewhere;
  // The journal is deliberately not copied, so the raw connection below can see nothing but what
  // the main file holds.
  fs::copy_file(File(), elsewhere / "prefs.sqlite3");
  RawDb copy(elsewhere / "prefs.sqlite3");
  EXPECT_EQ(copy.Rows("SELECT key, value FROM prefs ORDER BY key"),
            (Rows{{"breakBTotalCount", "49"}, {"money", "12M"}}));
}

}  // namespace
}  // namespace prefs_test
