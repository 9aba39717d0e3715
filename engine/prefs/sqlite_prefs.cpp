#include "engine/prefs/sqlite_prefs.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <system_error>

#include "engine/core/log.h"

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
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Opens the file and makes sure it is our store (or empty, then makes it ours).
Check OpenChecked(const fs::path& path, sqlite3** out, std::string& error) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr);
  if (rc != SQLITE_OK) {
    error = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return Check::CannotOpen;
  }
  sqlite3_busy_timeout(db, 2000);
  const auto fail = [&](Check check) {
    error = sqlite3_errmsg(db);
    sqlite3_close(db);
    return check;
  };
  // The first read of the header tells a foreign or damaged file.
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE type='table' AND name='prefs'",
                         -1, &stmt, nullptr) != SQLITE_OK) {
    const int code = sqlite3_errcode(db);
    return fail(code == SQLITE_CANTOPEN || code == SQLITE_READONLY || code == SQLITE_PERM
                    ? Check::CannotOpen
                    : Check::NotAStore);
  }
  const int step = sqlite3_step(stmt);
  std::string schema;
  if (step == SQLITE_ROW) schema = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  sqlite3_finalize(stmt);
  if (step != SQLITE_ROW && step != SQLITE_DONE) return fail(Check::NotAStore);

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

  if (!Exec(db, "PRAGMA journal_mode=WAL") || !Exec(db, "PRAGMA synchronous=NORMAL")) {
    return fail(Check::CannotOpen);
  }
  if (step == SQLITE_DONE && !Exec(db, SqlitePrefs::kSchema)) {
    const int code = sqlite3_errcode(db);
    return fail(code == SQLITE_CORRUPT || code == SQLITE_NOTADB ? Check::NotAStore
                                                                : Check::CannotOpen);
  }
  *out = db;
  return Check::Valid;
}

}  // namespace

SqlitePrefs::OpenResult SqlitePrefs::Open(const fs::path& dataDir) {
  OpenResult result;
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec || !fs::is_directory(dataDir)) {
    result.error = "cannot use the save folder " + dataDir.string() + ": " +
                   (ec ? ec.message() : std::string("it is not a folder"));
    return result;
  }
  const fs::path path = dataDir / kFileName;
  sqlite3* db = nullptr;
  std::string error;
  Check check = OpenChecked(path, &db, error);
  if (check == Check::NotAStore) {
    fs::path aside = path;
    aside += ".corrupt-" + TimeStamp();
    fs::rename(path, aside, ec);
    if (ec) {
      result.error = "the save file " + path.string() + " is damaged (" + error +
                     ") and could not be moved aside: " + ec.message();
      return result;
    }
    // The journal files belong to the damaged file; keep them with it.
    for (const char* suffix : {"-wal", "-shm"}) {
      fs::path side = path;
      side += suffix;
      if (fs::exists(side)) {
        fs::path sideAside = aside;
        sideAside += suffix;
        fs::rename(side, sideAside, ec);
      }
    }
    spdlog::warn("the save file {} was not a valid store ({}); it was moved to {} and a new one "
                 "was started",
                 path.string(), error, aside.string());
    result.movedAside = aside;
    check = OpenChecked(path, &db, error);
  }
  if (check != Check::Valid) {
    result.error = "cannot write the save file " + path.string() + ": " + error;
    return result;
  }
  std::unique_ptr<SqlitePrefs> prefs(new SqlitePrefs(db, path));
  if (!prefs->Prepare() || !prefs->LoadAll()) {
    result.error = "cannot read the save file " + path.string() + ": " + sqlite3_errmsg(db);
    return result;
  }
  result.prefs = std::move(prefs);
  return result;
}

SqlitePrefs::SqlitePrefs(sqlite3* db, fs::path path) : db_(db), path_(std::move(path)) {}

SqlitePrefs::~SqlitePrefs() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  sqlite3_finalize(removeAll_);
  sqlite3_close(db_);
}

bool SqlitePrefs::Prepare() {
  return sqlite3_prepare_v3(db_,
                            "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = "
                            "excluded.value",
                            -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1,
                            SQLITE_PREPARE_PERSISTENT, &remove_, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v3(db_, "DELETE FROM prefs", -1, SQLITE_PREPARE_PERSISTENT, &removeAll_,
                            nullptr) == SQLITE_OK;
}

bool SqlitePrefs::LoadAll() {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &stmt, nullptr) !=
      SQLITE_OK) {
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    std::string key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    const std::string_view type = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    if (type == "int") {
      Load(std::move(key), static_cast<int>(sqlite3_column_int64(stmt, 2)));
    } else if (type == "float") {
      Load(std::move(key), static_cast<float>(sqlite3_column_double(stmt, 2)));
    } else {
      const unsigned char* text = sqlite3_column_text(stmt, 2);
      Load(std::move(key), std::string(text != nullptr ? reinterpret_cast<const char*>(text) : ""));
    }
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE;
}

void SqlitePrefs::ReportFailure(const char* what, std::string_view key) {
  ++failedWrites_;
  spdlog::error("could not {} '{}' in {}: {}", what, key, path_.string(), sqlite3_errmsg(db_));
}

void SqlitePrefs::Persist(std::string_view key, const Value& value) {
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
  if (sqlite3_step(upsert_) != SQLITE_DONE) ReportFailure("save", key);
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
}

void SqlitePrefs::PersistDelete(std::string_view key) {
  sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (sqlite3_step(remove_) != SQLITE_DONE) ReportFailure("delete", key);
  sqlite3_reset(remove_);
  sqlite3_clear_bindings(remove_);
}

void SqlitePrefs::PersistDeleteAll() {
  if (sqlite3_step(removeAll_) != SQLITE_DONE) ReportFailure("delete", "every key");
  sqlite3_reset(removeAll_);
}

}  // namespace engine
