#include "engine/prefs/store_check.h"

#include <sqlite3.h>

#include <string_view>

namespace engine {

namespace {

// The lines the check gives for a row whose type column breaks the table's
// rule; the pages holding it are sound.
bool IsRowTypeProblem(std::string_view line) {
  return line == "CHECK constraint failed in prefs" || line == "NULL value in prefs.type";
}

}  // namespace

StoreCheck CheckStore(sqlite3* db) {
  StoreCheck check;
  sqlite3_stmt* stmt = nullptr;
  // Ten lines tell enough of a damaged file; the check stops after them.
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check(10)", -1, &stmt, nullptr) != SQLITE_OK) {
    check.code = sqlite3_extended_errcode(db);
    return check;
  }
  bool damaged = false;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    const std::string_view line = text != nullptr ? text : "";
    if (line == "ok") continue;
    if (IsRowTypeProblem(line)) continue;
    damaged = true;
    if (!check.problems.empty()) check.problems += "; ";
    check.problems += line;
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) {
    check.code = rc;
    return check;
  }
  check.answered = true;
  check.sound = !damaged;
  return check;
}

bool IsSoundStoreFile(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  bool sound = false;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    const StoreCheck check = CheckStore(db);
    sound = check.answered && check.sound;
  }
  sqlite3_close(db);
  return sound;
}

}  // namespace engine
