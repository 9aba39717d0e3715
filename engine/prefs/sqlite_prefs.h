#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/memory_prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The preferences file: one SQLite table, every write its own transaction
// (WAL journal, synchronous=NORMAL), so a crash or kill loses nothing already
// written. Values are read from an in-memory copy loaded at open.
class SqlitePrefs final : public MemoryPrefs {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";
  static constexpr const char* kSchema =
      "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN "
      "('int','float','string')), value)";

  struct OpenResult {
    std::unique_ptr<SqlitePrefs> prefs;  // null when the folder cannot hold a store
    std::string error;                   // why, in words for the player
    std::filesystem::path movedAside;    // set when an unreadable file was moved away
  };

  // Opens (or makes) <dataDir>/prefs.sqlite3. A file that is not a valid store
  // is renamed to prefs.sqlite3.corrupt-<time> and a fresh one is made.
  static OpenResult Open(const std::filesystem::path& dataDir);

  ~SqlitePrefs() override;

  const std::filesystem::path& Path() const { return path_; }
  // Writes that failed (disk full, file gone); each failure is logged.
  std::size_t FailedWrites() const { return failedWrites_; }

 protected:
  void Persist(std::string_view key, const Value& value) override;
  void PersistDelete(std::string_view key) override;
  void PersistDeleteAll() override;

 private:
  SqlitePrefs(sqlite3* db, std::filesystem::path path);
  bool Prepare();
  bool LoadAll();
  void ReportFailure(const char* what, std::string_view key);

  sqlite3* db_;
  std::filesystem::path path_;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* removeAll_ = nullptr;
  std::size_t failedWrites_ = 0;
};

}  // namespace engine
