#pragma once

#include <filesystem>
#include <string>

struct sqlite3;

namespace engine {

// SQLite's full check of a store file (PRAGMA integrity_check): every page,
// every row, and every index against its table. The lighter quick_check does
// not compare an index with its table, and a save whose index lost a row
// reads fine until a write finds it "malformed".
struct StoreCheck {
  bool answered = false;  // false: the check could not run (busy, no memory); `code` says why
  int code = 0;           // SQLite's result code when it could not run
  // Nothing wrong, or only rows whose type the table refuses ("CHECK
  // constraint failed"): the store drops those rows at load, and the pages
  // holding them are sound.
  bool sound = false;
  std::string problems;  // SQLite's words for what is wrong, empty when nothing is
};

StoreCheck CheckStore(sqlite3* db);

// A store file (a backup) that opens read-only and passes the full check.
bool IsSoundStoreFile(const std::filesystem::path& file);

}  // namespace engine
