#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/local_clock.h"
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
    std::filesystem::path newestBackup;  // with movedAside: the backup to go back to, if any
  };

  // Opens (or makes) <dataDir>/prefs.sqlite3. A file that is not a valid store
  // is renamed to prefs.sqlite3.corrupt-<time> and a fresh one is made. A save
  // with values is first copied into backups/ (SaveBackups), named by `clock`.
  static OpenResult Open(const std::filesystem::path& dataDir, const LocalClock& clock = {});

  // Makes the data folder when it is missing; false, with why in `error`, when
  // it cannot be made or is not a folder.
  static bool EnsureDataFolder(const std::filesystem::path& dataDir, std::string& error);

  // The values of another store file (a backup), opened read-only; nothing,
  // with `error` set, when it is not a readable store.
  using ValueMap = std::map<std::string, Value, std::less<>>;
  static std::optional<ValueMap> ReadStoreFile(const std::filesystem::path& file,
                                               std::string& error);

  ~SqlitePrefs() override;

  const std::filesystem::path& Path() const { return path_; }
  // Writes that failed (disk full, file read-only, file gone), retries included.
  std::size_t FailedWrites() const { return failedWrites_; }

  // A write that fails leaves its key unsaved: the value stays in memory and
  // every later write first tries the unsaved keys again, in one transaction,
  // so that when the disk comes back everything lands. The first failure is
  // logged once, and the hook hears of it once in the store's life.
  void SetNoticeHook(NoticeHook hook) override;
  // Keys whose value (or removal) is not in the file yet.
  std::size_t UnsavedCount() const { return unsaved_.size() + (unsavedDeleteAll_ ? 1 : 0); }
  bool AllWritten() const { return UnsavedCount() == 0; }
  // SQLite's words for the last failed write; empty while every write landed.
  const std::string& WriteError() const { return writeError_; }

  // At quit: tries the unsaved keys once more, then folds the journal into the
  // file (wal_checkpoint(TRUNCATE)) so that prefs.sqlite3 alone holds the save.
  // True when everything is written.
  bool FinishWrites();

  // A copy in backups/ beside the file, made and pruned as at a start.
  bool KeepBackup(std::int64_t now, std::string& error) override;

  // Every value replaced by `values` in one transaction (a restored backup, an
  // imported save); false, with the store as it was and SQLite's words in
  // `error`, when the disk refuses.
  bool ReplaceAll(const ValueMap& values, std::string& error);

  // A batch keeps its keys until the outermost EndBatch, which writes them
  // with any unsaved keys in one transaction (PrefsStore::BeginBatch).
  void BeginBatch() override { ++batchDepth_; }
  void EndBatch() override;

 protected:
  void Persist(std::string_view key, const Value& value) override;
  void PersistDelete(std::string_view key) override;
  void PersistDeleteAll() override;

 private:
  SqlitePrefs(sqlite3* db, std::filesystem::path path);
  bool Prepare();
  bool LoadAll();
  // One statement or SQL text; a failure keeps SQLite's words in lastError_.
  bool Step(sqlite3_stmt* stmt);
  bool Run(const char* sql);
  void NoteError();
  bool WriteValue(std::string_view key, const Value& value);
  bool WriteDelete(std::string_view key);
  bool WriteDeleteAll();
  // Writes every unsaved key as the map holds it now, in one transaction;
  // true when they landed.
  bool WriteUnsaved();
  // The same after a failure, with the log line when the disk takes them.
  bool RetryUnsaved();
  // A write the file has not taken yet: kept unsaved, then, outside a batch,
  // the first failure is reported or the unsaved keys are tried again.
  void KeepUnsaved();
  void MarkUnsaved(std::string_view key);
  void ReportFailure();

  sqlite3* db_;
  std::filesystem::path path_;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* removeAll_ = nullptr;
  std::size_t failedWrites_ = 0;
  std::set<std::string, std::less<>> unsaved_;
  bool unsavedDeleteAll_ = false;  // a DeleteAll that did not land, before the keys
  int batchDepth_ = 0;
  std::string writeError_;
  std::string lastError_;
  bool failureReported_ = false;
  std::string movedAsideNotice_;  // told to the hook once it is set
  NoticeHook noticeHook_;
};

}  // namespace engine
