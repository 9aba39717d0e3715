/*
 * Restoring takes two steps: ChooseBackup turns a name into a path, and RestoreBackup copies that
 * file's values into the open save. Both report a failure through `error`, which the caller shows
 * or logs.
 */
#include "app/save/save_restore.h"

#include "engine/core/log.h"
#include "engine/prefs/save_backups.h"

namespace pellmire {

namespace fs = std::filesystem;

std::optional<fs::path> ChooseBackup(const fs::path& dataDir, const std::string& nameOrLatest,
                                     std::string& error) {
  const engine::SaveBackups backups(dataDir);
  if (auto found = backups.Find(nameOrLatest)) return found;
  std::string names;
  // Joined with commas for the message: files a and b give "there are a, b", an empty folder
  // "there is none".
  for (const fs::path& path : backups.List())
    names += (names.empty() ? "" : ", ") + path.filename().string();
  error = "there is no backup " + nameOrLatest + " in " + backups.Folder().string() + " (" +
          (names.empty() ? std::string("there is none") : "there are " + names) + ")";
  return std::nullopt;
}

bool RestoreBackup(engine::SqlitePrefs& save, const fs::path& backup, std::string& error) {
  // The backup is read in full first, so an unreadable one returns before the save is touched.
  const auto values = engine::SqlitePrefs::ReadStoreFile(backup, error);
  if (!values) {
    // The right side is built before the assignment, so the reader's reason survives inside the
    // new message.
    error = "cannot read the backup " + backup.string() + ": " + error;
    return false;
  }
  std::string writeError;
  if (!save.ReplaceAll(*values, writeError)) {
    error = "cannot write the backup's values into the save file " + save.Path().string() + ": " +
            writeError;
    return false;
  }
  spdlog::info("the save file {} was restored from the backup {}", save.Path().string(),
               backup.string());
  return true;
}

}  // namespace pellmire
