#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace pellmire {

struct AppOptions;

// True when `file` is one of the files that make the save in `dataDir` (the
// save, its -wal, -shm and -journal files, the lock), compared by canonical
// path: "dir/./prefs.sqlite3", a link to the folder or a second hard link
// name the same file.
bool IsASaveFile(const std::filesystem::path& file, const std::filesystem::path& dataDir);

// Why the files the command line asks the game to write (--report,
// --screenshot, --export-save, --curve, --plot) would overwrite the save, or nothing when none
// does.
std::optional<std::string> OutputOverSave(const AppOptions& options);

}  // namespace pellmire
