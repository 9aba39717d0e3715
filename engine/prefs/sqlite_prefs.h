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
    std::unique_ptr<SqlitePrefs> prefs;    // null when the folder cannot hold a store
    std::string error;                     // why, in words for the player
    std::filesystem::path movedAside;      // set when an unreadable file was moved away
    std::filesystem::path newestBackup;    // with movedAside: the backup to go back to, if any
    std::filesystem::path restoredBackup;  // with movedAside: the backup the save was made from
  };

  // Opens (or makes) <dataDir>/prefs.sqlite3. A file that is not a valid store
  // (or fails SQLite's full check) is renamed to prefs.sqlite3.corrupt-<time>
  // and the save is made again from the newest backup that passes the check,
  // or started fresh when there is none; the log and the notice hook name
  // both files. A sound save with values is first copied into backups/
  // (SaveBackups), named by `clock`.
  static OpenResult Open(const std::filesystem::path& dataDir, const LocalClock& clock = {});

  // Makes the data folder when it is missing; false, with why in `error`, when
  // it cannot be made or is not a folder.
  static bool EnsureDataFolder(const std::filesystem::path& dataDir, std::string& error);

  // The values of another store file (a backup), opened read-only; nothing,
  // with `error` set, when it is not a readable store. `Unchanging` reads a
  // file that nothing writes while it is read, in a folder that may be
  // read-only: SQLite then takes no lock and makes no -shm file, and reads
  // no -wal either (the caller knows there is none to read).
  using ValueMap = std::map<std::string, Value, std::less<>>;
  enum class FileUse { Shared, Unchanging };
  static std::optional<ValueMap> ReadStoreFile(const std::filesystem::path& file,
                                               std::string& error, FileUse use = FileUse::Shared);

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
  // A write that finds the file damaged moves it aside and writes every
  // value into a new file (the notice hook hears MovedAside).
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
  // Rows whose value is not of the type their row names (or of no type the
  // table knows) cannot be read back as anything: each is dropped with a
  // warning naming its key, and the rest of the save loads.
  bool DropRowsOfWrongType();
  bool LoadAll();
  // After the file was moved aside: the chosen backup's values into the new
  // file, and the log line and the notice that name both files.
  void RestoreAfterDamage(OpenResult& result, const std::string& damage);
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
  bool WriteUnsavedOnce();
  // Every value of the file replaced by `values`, in one transaction.
  bool WriteAll(const ValueMap& values);
  // After a write refused for lack of room (SQLITE_FULL): the journal, which
  // grows with every write until SQLite folds it back on its own, is folded
  // into the save and cut to nothing (wal_checkpoint(TRUNCATE)), which gives
  // its room back; true when the write may be tried again. On a nearly full
  // disk the save itself is a few pages and fits where the journal did not.
  bool MadeRoom();
  // `write` once, and once more after MadeRoom when the disk was full.
  template <typename Write>
  bool WriteMakingRoom(Write&& write) {
    return write() || (MadeRoom() && write());
  }
  // After a write found the file damaged ("malformed"): the file is moved
  // aside as a bad one is at open, and every value the store holds (the save
  // as loaded, which passed the full check, and every write since) goes into
  // a new file in one transaction. True when they landed; the log and the
  // notice hook name both files.
  bool WriteAnew();
  void Close();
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
  int lastCode_ = 0;  // SQLite's extended code of the last failure
  bool roomMadeLogged_ = false;
  bool writeAnewFailed_ = false;
  bool failureReported_ = false;
  std::string movedAsideNotice_;  // told to the hook once it is set
  NoticeHook noticeHook_;
};

}  // namespace engine
