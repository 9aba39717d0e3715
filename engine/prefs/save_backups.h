#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace engine {

// The save's backups in <data dir>/backups/, one made at each start before
// anything is written: prefs-2026-12-24T20-31-05.sqlite3 by the local clock,
// with -2, -3 ... for a second start in the same second. Kept: the last
// kKeepStarts, and the newest of each of the last kKeepDays days (today
// included); every older one is removed, except the newest backup that passes
// SQLite's full check, which stays whatever its age: it may be the only way
// back. Files of other names are left alone.
class SaveBackups {
 public:
  static constexpr const char* kFolderName = "backups";
  static constexpr std::size_t kKeepStarts = 5;
  static constexpr int kKeepDays = 7;

  explicit SaveBackups(const std::filesystem::path& dataDir);

  const std::filesystem::path& Folder() const { return folder_; }

  // A consistent copy of the open database through SQLite's online backup
  // API (never a copy of a live file), named for `now` (SecondsSinceYear1 by
  // the local clock), made whole and checked before it gets its name (a copy
  // that fails the check is removed: a damaged backup is worse than none);
  // then the old ones are pruned. The new backup's path, or nothing with
  // `error` set.
  std::optional<std::filesystem::path> Make(sqlite3* db, std::int64_t now, std::string& error);

  // Removes what copies that never finished left (a game killed while it
  // copied: prefs-....sqlite3.partial and SQLite's -journal, -wal and -shm of
  // it). Only for the game that holds the save folder: another game playing
  // there may be writing one. The count removed.
  int RemovePartials();

  // Removes every backup that the keep rule does not keep at `now`.
  void Prune(std::int64_t now);

  // The backups, oldest first.
  std::vector<std::filesystem::path> List() const;
  std::optional<std::filesystem::path> Newest() const;
  // The newest backup that passes SQLite's full check, the one a damaged save
  // is made again from.
  std::optional<std::filesystem::path> NewestSound() const;
  // A backup by its file name, or "latest" for the newest.
  std::optional<std::filesystem::path> Find(std::string_view nameOrLatest) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace engine
