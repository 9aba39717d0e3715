#include "engine/prefs/sqlite_prefs.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/prefs/save_backups.h"
#include "engine/prefs/save_file_platform.h"
#include "engine/prefs/store_check.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

enum class Check { Valid, NotAStore, CannotOpen };

std::string TimeStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
  return text;
}

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Normalises white space so that the schema compares as SQLite stored it.
std::string Squeeze(std::string_view sql) {
  std::string out;
  for (const char c : sql) {
    if (c == ' ' || c == '\n' || c == '\t') {
      if (!out.empty() && out.back() != ' ') out.push_back(' ');
    } else {
      out.push_back(c);
    }
  }
  while (!out.empty() && out.back() == ' ')
    out.pop_back();
  return out;
}

// SQLite's own words for "this file is not a database we can read". Every
// other failure (a lock held by another copy of the game, a read error, no
// memory) says nothing about the file, which must then be left where it is.
// "String or blob too big" counts too: the store's own values are small, so a
// record that claims to be larger than SQLite allows is a damaged page.
bool IsDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_TOOBIG;
}

// A write that fails with these found the file itself damaged; any other
// failure (a full disk, a value too big) leaves a sound file.
bool IsDamageFoundByWrite(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The first read of the schema runs a fixed, valid query on a store of a few
// kilobytes, so a plain error or running out of memory there is the file's: a
// header SQLite cannot read ("unsupported file format") or one that claims
// absurd sizes.
bool IsUnreadableSchema(int code) {
  const int primary = code & 0xff;
  return IsDamage(code) || primary == SQLITE_ERROR || primary == SQLITE_NOMEM;
}

// A file that does not even start as a SQLite file is judged before SQLite
// opens it: closing a connection to such a file deletes the journal lying
// beside it, and that journal may hold the player's last writes.
bool HasForeignHeader(const fs::path& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec || size == 0) return false;  // missing, empty or not a file: SQLite decides
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return false;
  static constexpr char kMagic[16] = "SQLite format 3";  // with its closing NUL
  // Bytes 18 and 19 are the format versions needed to write and to read the
  // file: 1 (rollback journal) or 2 (WAL). SQLite opens a file with a higher
  // one read-only or not at all, and this game must write its save.
  constexpr std::size_t kVersionsAt = 18;
  char header[kVersionsAt + 2] = {};
  in.read(header, sizeof header);
  const auto isKnownVersion = [](char v) { return v == 1 || v == 2; };
  return in.gcount() != static_cast<std::streamsize>(sizeof header) ||
         std::memcmp(header, kMagic, sizeof kMagic) != 0 || !isKnownVersion(header[kVersionsAt]) ||
         !isKnownVersion(header[kVersionsAt + 1]);
}

// prefs.sqlite3.corrupt-<time>, with a number added when a file of that name
// is already there: a second bad file in the same second must not replace the
// first.
fs::path AsidePath(const fs::path& path) {
  const std::string base = path.string() + ".corrupt-" + TimeStamp();
  std::error_code ec;
  fs::path candidate = base;
  for (int n = 2; fs::exists(candidate, ec) || fs::exists(candidate.string() + "-wal", ec); ++n) {
    candidate = base + "-" + std::to_string(n);
  }
  return candidate;
}

// The file renamed to `aside`; its journal files belong to it and go with it.
std::error_code MoveAside(const fs::path& path, const fs::path& aside) {
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) return ec;
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path side = path;
    side += suffix;
    std::error_code sideError;
    if (fs::exists(side, sideError)) {
      fs::path sideAside = aside;
      sideAside += suffix;
      fs::rename(side, sideAside, sideError);
    }
  }
  return ec;
}

// Opens the file and makes sure it is our store (or empty, then makes it ours).
Check OpenChecked(const fs::path& path, sqlite3** out, std::string& error) {
  sqlite3* db = nullptr;
  const int rc =
      sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    error = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return Check::CannotOpen;
  }
  sqlite3_busy_timeout(db, 2000);
  const auto fail = [&](int code, bool (*isTheFiles)(int) = IsDamage) {
    error = sqlite3_errmsg(db);
    sqlite3_close(db);
    return isTheFiles(code) ? Check::NotAStore : Check::CannotOpen;
  };
  // The first read of the header tells a foreign or damaged file.
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE type='table' AND name='prefs'",
                         -1, &stmt, nullptr) != SQLITE_OK) {
    return fail(sqlite3_extended_errcode(db), IsUnreadableSchema);
  }
  const int step = sqlite3_step(stmt);
  std::string schema;
  if (step == SQLITE_ROW) schema = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  sqlite3_finalize(stmt);
  if (step != SQLITE_ROW && step != SQLITE_DONE) return fail(step);

  if (step == SQLITE_DONE) {
    // No prefs table: a new file is fine, a database of something else is not ours.
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &count, nullptr);
    sqlite3_step(count);
    const int objects = sqlite3_column_int(count, 0);
    sqlite3_finalize(count);
    if (objects > 0) {
      error = "the file holds other tables and no prefs table";
      sqlite3_close(db);
      return Check::NotAStore;
    }
  } else if (Squeeze(schema) != Squeeze(SqlitePrefs::kSchema)) {
    error = "the prefs table has another layout: " + schema;
    sqlite3_close(db);
    return Check::NotAStore;
  }
  // A readable header and schema may still sit on damaged pages, or on an
  // index that disagrees with its table; the store is small (bench_save_check:
  // 0.1 ms for a late game's 12 KB, 11 ms for 2.5 MB), so all of it is checked
  // once, before anything writes to it. A file without a prefs table too: adopted
  // with a damaged first page, it would take the player's writes and be
  // moved aside at the next start.
  const StoreCheck verdict = CheckStore(db);
  if (!verdict.answered) return fail(verdict.code);
  if (!verdict.sound) {
    error = "the file is damaged: " + verdict.problems;
    sqlite3_close(db);
    return Check::NotAStore;
  }

  for (const char* pragma : {JournalModePragma(), "PRAGMA synchronous=NORMAL"}) {
    if (!Exec(db, pragma)) return fail(sqlite3_extended_errcode(db));
  }
  WatchCommits(db);
  if (step == SQLITE_DONE && !Exec(db, SqlitePrefs::kSchema)) {
    return fail(sqlite3_extended_errcode(db));
  }
  *out = db;
  return Check::Valid;
}

// A row the store can read back: its value is of the type the row names. A
// float written as a whole number by hand is a float still.
constexpr const char* kRowOfItsType =
    "((type = 'int' AND typeof(value) = 'integer') OR (type = 'float' AND typeof(value) IN "
    "('real', 'integer')) OR (type = 'string' AND typeof(value) = 'text'))";

// Every row of the prefs table, each handed to `take` as its key and value.
// Texts are taken with their byte counts, so that a NUL inside a key or a
// value comes back as it went in.
template <class Take>
bool ReadRows(sqlite3* db, Take&& take) {
  sqlite3_stmt* stmt = nullptr;
  const std::string select =
      std::string("SELECT key, type, value FROM prefs WHERE ") + kRowOfItsType;
  if (sqlite3_prepare_v2(db, select.c_str(), -1, &stmt, nullptr) != SQLITE_OK) return false;
  const auto text = [&stmt](int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (bytes == nullptr) return std::string();
    return std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
  };
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    std::string key = text(0);
    const std::string type = text(1);
    if (type == "int") {
      take(std::move(key), static_cast<int>(sqlite3_column_int64(stmt, 2)));
    } else if (type == "float") {
      take(std::move(key), static_cast<float>(sqlite3_column_double(stmt, 2)));
    } else {
      take(std::move(key), text(2));
    }
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE;
}

}  // namespace

bool SqlitePrefs::EnsureDataFolder(const fs::path& dataDir, std::string& error) {
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (!ec && fs::is_directory(dataDir)) return true;
  error = "cannot use the save folder " + dataDir.string() + ": " +
          (ec ? ec.message() : std::string("it is not a folder"));
  return false;
}

SqlitePrefs::OpenResult SqlitePrefs::Open(const fs::path& dataDir, const LocalClock& clock) {
  OpenResult result;
  std::error_code ec;
  if (!EnsureDataFolder(dataDir, result.error)) return result;
  const fs::path path = dataDir / kFileName;
  sqlite3* db = nullptr;
  std::string error;
  Check check = Check::NotAStore;
  std::string damage;  // why the file found here was moved aside
  if (HasForeignHeader(path)) {
    error = "the file is not a SQLite file";
  } else {
    check = OpenChecked(path, &db, error);
  }
  if (check == Check::NotAStore) {
    const fs::path aside = AsidePath(path);
    ec = MoveAside(path, aside);
    if (ec) {
      result.error = "the save file " + path.string() + " is damaged (" + error +
                     ") and could not be moved aside: " + ec.message();
      return result;
    }
    result.movedAside = aside;
    const SaveBackups backups(dataDir);
    if (const auto newest = backups.Newest()) result.newestBackup = *newest;
    if (const auto sound = backups.NewestSound()) result.restoredBackup = *sound;
    damage = error;
    check = OpenChecked(path, &db, error);
  }
  if (check != Check::Valid) {
    result.error = "cannot write the save file " + path.string() + ": " + error;
    return result;
  }
  std::unique_ptr<SqlitePrefs> prefs(new SqlitePrefs(db, path));
  if (!prefs->Prepare() || !prefs->DropRowsOfWrongType() || !prefs->LoadAll()) {
    result.error = "cannot read the save file " + path.string() + ": " + sqlite3_errmsg(db);
    return result;
  }
  if (!result.movedAside.empty()) {
    prefs->RestoreAfterDamage(result, damage);
  } else if (!prefs->Values().empty()) {
    // Before anything is written: a copy of the save as this start found it.
    std::string backupError;
    if (!SaveBackups(dataDir).Make(db, clock.NowSecondsSinceYear1(), backupError)) {
      spdlog::warn("could not back up the save file {}: {}", path.string(), backupError);
    }
  }
  // The file holds every page of the save from the start (a new store's first
  // pages, the journal a killed run left), so that folding the journal in
  // later only rewrites pages: on a full disk, it must not need room to grow.
  sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  result.prefs = std::move(prefs);
  return result;
}

void SqlitePrefs::RestoreAfterDamage(OpenResult& result, const std::string& damage) {
  std::string restoreError;
  if (!result.restoredBackup.empty()) {
    const auto values = ReadStoreFile(result.restoredBackup, restoreError);
    if (!values || !ReplaceAll(*values, restoreError)) {
      spdlog::error("could not restore the backup {}: {}", result.restoredBackup.string(),
                    restoreError);
      result.restoredBackup.clear();
    }
  }
  const std::string aside = result.movedAside.string();
  if (!result.restoredBackup.empty()) {
    const std::string backup = result.restoredBackup.string();
    spdlog::warn(
        "the save file {} is damaged ({}); it was moved to {} and the save was made again from "
        "the backup {}",
        path_.string(), damage, aside, backup);
    movedAsideNotice_ = "the save file was damaged and was moved to " + aside +
                        "; the game goes on from the backup " + backup +
                        ", so progress made after that backup is missing";
    return;
  }
  // No sound backup: the player learns where the old file is and which
  // backup is newest, should a tool of their own read more of it.
  const std::string advice = result.newestBackup.empty()
                                 ? std::string("there is no backup to go back to")
                                 : "no backup passes the check either (the newest is " +
                                       result.newestBackup.string() + ")";
  spdlog::warn(
      "the save file {} is damaged ({}); it was moved to {} and a new game was started; {}",
      path_.string(), damage, aside, advice);
  movedAsideNotice_ =
      "the save file was damaged and was moved to " + aside + "; a new game was started; " + advice;
}

SqlitePrefs::SqlitePrefs(sqlite3* db, fs::path path) : db_(db), path_(std::move(path)) {}

SqlitePrefs::~SqlitePrefs() {
  FinishWrites();
  Close();
}

void SqlitePrefs::Close() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  sqlite3_finalize(removeAll_);
  upsert_ = remove_ = removeAll_ = nullptr;
  sqlite3_close(db_);
  db_ = nullptr;
}

bool SqlitePrefs::WriteAnew() {
  // A file that could not be replaced once stays as it is, and the writes go
  // on failing as on a full disk, with the values kept.
  if (writeAnewFailed_) return false;
  writeAnewFailed_ = true;
  const std::string damage = lastError_;
  const fs::path aside = AsidePath(path_);
  // Closed before the move: closing folds the journal into the file and
  // removes the journal by its name, which would then be the new file's.
  Close();
  const std::error_code moved = MoveAside(path_, aside);
  std::string error = moved ? "it could not be moved aside: " + moved.message() : std::string();
  sqlite3* db = nullptr;
  const bool fresh = !moved && OpenChecked(path_, &db, error) == Check::Valid;
  if (!fresh) {
    // The file as it is, so that later writes go on trying and failing
    // as they did, with the values kept.
    sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  }
  db_ = db;
  if (!Prepare() || !fresh) {
    spdlog::error("the save file {} is damaged ({}) and no new file could take its place: {}",
                  path_.string(), damage, error);
    return false;
  }
  if (!WriteAll(Values())) return false;
  writeAnewFailed_ = false;
  unsaved_.clear();
  unsavedDeleteAll_ = false;
  spdlog::warn(
      "the save file {} was found damaged by a write ({}); it was moved to {} and the game's "
      "values were written to a new {}",
      path_.string(), damage, aside.string(), path_.string());
  const std::string words = "the save file was damaged while the game played and was moved to " +
                            aside.string() + "; the progress the game holds was written to a new " +
                            path_.string() + ", so nothing is lost";
  if (noticeHook_) {
    noticeHook_(SaveProblem::MovedAside, words);
  } else {
    movedAsideNotice_ = words;
  }
  return true;
}

bool SqlitePrefs::Prepare() {
  return sqlite3_prepare_v3(db_,
                            "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = "
                            "excluded.value",
                            -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                            &remove_, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v3(db_, "DELETE FROM prefs", -1, SQLITE_PREPARE_PERSISTENT, &removeAll_,
                            nullptr) == SQLITE_OK;
}

bool SqlitePrefs::DropRowsOfWrongType() {
  const std::string where = std::string(" FROM prefs WHERE NOT ") + kRowOfItsType;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, ("SELECT quote(key), quote(type), quote(value)" + where).c_str(), -1,
                         &stmt, nullptr) != SQLITE_OK) {
    return false;
  }
  int dropped = 0;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const auto column = [&stmt](int i) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
      return std::string(text != nullptr ? text : "");
    };
    spdlog::warn(
        "the save file {} held the key {} as type {} with the value {}, which is not "
        "of that type; the row was dropped and the key loads its default",
        path_.string(), column(0), column(1), column(2));
    ++dropped;
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) return false;
  // Left in the file (a read-only disk), the rows are skipped at every load.
  if (dropped > 0 && !Run(("DELETE" + where).c_str())) {
    spdlog::warn("could not drop them from the save file {}: {}", path_.string(), lastError_);
  }
  return true;
}

bool SqlitePrefs::LoadAll() {
  return ReadRows(db_,
                  [this](std::string key, Value value) { Load(std::move(key), std::move(value)); });
}

std::optional<SqlitePrefs::ValueMap> SqlitePrefs::ReadStoreFile(const fs::path& file,
                                                                std::string& error, FileUse use) {
  sqlite3* db = nullptr;
  std::optional<ValueMap> values;
  std::string name = file.string();
  int flags = SQLITE_OPEN_READONLY;
  if (use == FileUse::Unchanging) {
    // immutable=1: no lock, no -shm, no -wal. A URI's path escapes the
    // three characters that would end it or start an escape.
    std::string uri = "file:";
    for (const char c : name) {
      if (c == '%' || c == '?' || c == '#') {
        uri += fmt::format("%{:02x}", static_cast<unsigned char>(c));
      } else {
        uri += c;
      }
    }
    name = uri + "?immutable=1";
    flags |= SQLITE_OPEN_URI;
  }
  if (sqlite3_open_v2(name.c_str(), &db, flags, nullptr) == SQLITE_OK) {
    ValueMap read;
    if (ReadRows(db, [&read](std::string key, Value value) {
          read.insert_or_assign(std::move(key), std::move(value));
        })) {
      values = std::move(read);
    }
  }
  if (!values) error = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
  sqlite3_close(db);
  return values;
}

bool SqlitePrefs::ReplaceAll(const ValueMap& values, std::string& error) {
  if (!RetryUnsaved()) {
    error = writeError_;
    return false;
  }
  if (!WriteMakingRoom([&] { return WriteAll(values); })) {
    error = lastError_;
    return false;
  }
  UnloadAll();
  for (const auto& [key, value] : values)
    Load(key, value);
  return true;
}

bool SqlitePrefs::WriteAll(const ValueMap& values) {
  bool written = Run("BEGIN IMMEDIATE") && WriteDeleteAll();
  for (auto entry = values.begin(); written && entry != values.end(); ++entry) {
    written = WriteValue(entry->first, entry->second);
  }
  if (written) written = Run("COMMIT");
  if (!written && !sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
  return written;
}

bool SqlitePrefs::MadeRoom() {
  if ((lastCode_ & 0xff) != SQLITE_FULL) return false;
  if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
  const int folded =
      sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (!roomMadeLogged_) {
    roomMadeLogged_ = true;
    spdlog::info("the disk of the save file {} is full; {}", path_.string(),
                 folded == SQLITE_OK
                     ? "the journal was folded into the save file to make room"
                     : std::string("folding the journal in failed too: ") + sqlite3_errmsg(db_));
  }
  return folded == SQLITE_OK;
}

void SqlitePrefs::SetNoticeHook(NoticeHook hook) {
  noticeHook_ = std::move(hook);
  if (noticeHook_ && !movedAsideNotice_.empty()) {
    noticeHook_(SaveProblem::MovedAside, std::exchange(movedAsideNotice_, std::string()));
  }
}

void SqlitePrefs::ReportFailure() {
  ++failedWrites_;
  const bool first = writeError_.empty();
  writeError_ = lastError_;
  if (!first) return;
  spdlog::error(
      "cannot write the save file {}: {}; the game keeps the unsaved values and tries "
      "them again at each write",
      path_.string(), writeError_);
  if (!failureReported_ && noticeHook_) {
    failureReported_ = true;
    noticeHook_(SaveProblem::NotWritten, writeError_);
  }
}

bool SqlitePrefs::Step(sqlite3_stmt* stmt) {
  const bool done = sqlite3_step(stmt) == SQLITE_DONE;
  if (!done) NoteError();
  sqlite3_reset(stmt);
  return done;
}

bool SqlitePrefs::Run(const char* sql) {
  if (Exec(db_, sql)) return true;
  NoteError();
  return false;
}

void SqlitePrefs::NoteError() {
  lastError_ = sqlite3_errmsg(db_);
  lastCode_ = sqlite3_extended_errcode(db_);
}

void SqlitePrefs::MarkUnsaved(std::string_view key) {
  if (!unsaved_.contains(key)) unsaved_.emplace(key);
}

bool SqlitePrefs::WriteValue(std::string_view key, const Value& value) {
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (const int* i = std::get_if<int>(&value)) {
    sqlite3_bind_text(upsert_, 2, "int", 3, SQLITE_STATIC);
    sqlite3_bind_int64(upsert_, 3, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    sqlite3_bind_text(upsert_, 2, "float", 5, SQLITE_STATIC);
    sqlite3_bind_double(upsert_, 3, *f);
  } else {
    const std::string& s = std::get<std::string>(value);
    sqlite3_bind_text(upsert_, 2, "string", 6, SQLITE_STATIC);
    sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
  }
  const bool written = Step(upsert_);
  sqlite3_clear_bindings(upsert_);
  return written;
}

bool SqlitePrefs::WriteDelete(std::string_view key) {
  sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  const bool written = Step(remove_);
  sqlite3_clear_bindings(remove_);
  return written;
}

bool SqlitePrefs::WriteDeleteAll() {
  return Step(removeAll_);
}

bool SqlitePrefs::WriteUnsaved() {
  if (WriteMakingRoom([&] { return WriteUnsavedOnce(); })) return true;
  return IsDamageFoundByWrite(lastCode_) && WriteAnew();
}

bool SqlitePrefs::WriteUnsavedOnce() {
  bool written = Run("BEGIN IMMEDIATE");
  if (written && unsavedDeleteAll_) written = WriteDeleteAll();
  for (auto key = unsaved_.begin(); written && key != unsaved_.end(); ++key) {
    const auto found = Values().find(*key);
    written = found != Values().end() ? WriteValue(*key, found->second) : WriteDelete(*key);
  }
  if (written) written = Run("COMMIT");
  if (!written) {
    if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
    return false;
  }
  unsaved_.clear();
  unsavedDeleteAll_ = false;
  return true;
}

bool SqlitePrefs::RetryUnsaved() {
  if (AllWritten()) return true;
  const std::size_t count = UnsavedCount();
  if (!WriteUnsaved()) {
    ReportFailure();
    return false;
  }
  spdlog::info("the save file {} takes writes again; {} unsaved values were written",
               path_.string(), count);
  writeError_.clear();
  return true;
}

void SqlitePrefs::KeepUnsaved() {
  if (batchDepth_ > 0) return;  // the batch's end writes it with the others
  // A damaged file takes no write again: the values go into a new one now.
  if (IsDamageFoundByWrite(lastCode_) && WriteAnew()) return;
  if (writeError_.empty()) {
    ReportFailure();  // the first failure: the retry waits for the next write
  } else {
    RetryUnsaved();
  }
}

void SqlitePrefs::EndBatch() {
  if (batchDepth_ == 0 || --batchDepth_ > 0 || AllWritten()) return;
  if (!writeError_.empty()) {
    RetryUnsaved();
  } else if (!WriteUnsaved()) {
    ReportFailure();
  }
}

void SqlitePrefs::Persist(std::string_view key, const Value& value) {
  if (batchDepth_ == 0 && AllWritten() && WriteMakingRoom([&] { return WriteValue(key, value); })) {
    return;
  }
  MarkUnsaved(key);
  KeepUnsaved();
}

void SqlitePrefs::PersistDelete(std::string_view key) {
  if (batchDepth_ == 0 && AllWritten() && WriteMakingRoom([&] { return WriteDelete(key); })) {
    return;
  }
  MarkUnsaved(key);
  KeepUnsaved();
}

void SqlitePrefs::PersistDeleteAll() {
  if (batchDepth_ == 0 && AllWritten() && WriteMakingRoom([&] { return WriteDeleteAll(); })) {
    return;
  }
  // Every key is gone from the map: one removal of all stands for them.
  unsaved_.clear();
  unsavedDeleteAll_ = true;
  KeepUnsaved();
}

bool SqlitePrefs::KeepBackup(std::int64_t now, std::string& error) {
  return SaveBackups(path_.parent_path()).Make(db_, now, error).has_value();
}

bool SqlitePrefs::FinishWrites() {
  if (!RetryUnsaved()) return false;
  if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) !=
      SQLITE_OK) {
    spdlog::warn("could not fold the journal into the save file {}: {}", path_.string(),
                 sqlite3_errmsg(db_));
  }
  return true;
}

}  // namespace engine
