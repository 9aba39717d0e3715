#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/prefs/sqlite_prefs.h"

namespace pellmire {

// The backup that --restore-backup NAME|latest names, chosen before the
// start makes its own backup (which "latest" would otherwise be); nothing,
// with a message naming the backups there are, when there is no such backup.
std::optional<std::filesystem::path> ChooseBackup(const std::filesystem::path& dataDir,
                                                  const std::string& nameOrLatest,
                                                  std::string& error);

// Replaces the save's values by the backup's, in one transaction. The save as
// it was is already a backup: the store made one at open.
bool RestoreBackup(engine::SqlitePrefs& save, const std::filesystem::path& backup,
                   std::string& error);

}  // namespace pellmire
