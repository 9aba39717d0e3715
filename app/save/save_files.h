#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pellmire {

struct AppOptions;

// Where writing to `path` would land: the path made absolute, its folders
// resolved, and a link at its end followed to its end even when what it
// names does not exist yet (a link to a save file a first start has not made).
std::filesystem::path RealTarget(const std::filesystem::path& path);

// The folder that holds the save file itself: the data folder, or the folder
// a linked prefs.sqlite3 leads to. Its journal, its lock and its companions
// live there.
std::filesystem::path RealSaveFolder(const std::filesystem::path& dataDir);

// The files that make the save in `dataDir`: the save, its -wal, -shm and
// -journal files and the lock, beside the link in the data folder and beside
// the real save it leads to.
std::vector<std::filesystem::path> SaveFilePaths(const std::filesystem::path& dataDir);

// True when `file` is one of the save's files (SaveFilePaths) or lies in its
// backups folder, compared by where it really lands (RealTarget): a link,
// "dir/./prefs.sqlite3", a link to the folder or a second hard link name the
// same file. An empty `dataDir` has no save.
bool IsASaveFile(const std::filesystem::path& file, const std::filesystem::path& dataDir);

// The words that refuse to write `file` over the save in `dataDir`.
std::string OverSaveReason(const std::filesystem::path& file, const std::filesystem::path& dataDir);

// Why the files the command line asks the game to write (--report,
// --screenshot, --export-save, --curve, --plot) would overwrite the save, or nothing when none
// does.
std::optional<std::string> OutputOverSave(const AppOptions& options);

}  // namespace pellmire
