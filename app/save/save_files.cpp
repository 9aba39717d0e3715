#include "app/save/save_files.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "app/options.h"
#include "app/save/save_lock.h"
#include "engine/prefs/save_backups.h"
#include "engine/prefs/sqlite_prefs.h"

namespace pellmire {

namespace fs = std::filesystem;

namespace {

// As the kernel gives up on a chain of links.
constexpr int kMostLinksFollowed = 40;

// `path` is `folder` or lies somewhere below it.
bool IsWithin(const fs::path& path, const fs::path& folder) {
  const auto [folderEnd, pathAt] =
      std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return folderEnd == folder.end();
}

// `path` (absolute) one name at a time from the root: a link is followed
// where it stands, to its end, whether or not what it names exists; a ".."
// then steps out of the folder the link led to, as the kernel's does.
fs::path Resolve(const fs::path& path, int& links) {
  fs::path resolved = path.root_path();
  for (const fs::path& part : path.relative_path()) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      resolved = resolved.parent_path();
      continue;
    }
    fs::path next = resolved / part;
    std::error_code ec;
    if (links < kMostLinksFollowed && fs::is_symlink(fs::symlink_status(next, ec))) {
      const fs::path link = fs::read_symlink(next, ec);
      if (!ec) {
        ++links;
        next = Resolve(link.is_absolute() ? link : resolved / link, links);
      }
    }
    resolved = std::move(next);
  }
  return resolved;
}

}  // namespace

fs::path RealTarget(const fs::path& path) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(path, ec);
  if (ec) return path;
  int links = 0;
  return Resolve(absolute, links);
}

fs::path RealSaveFolder(const fs::path& dataDir) {
  return RealTarget(dataDir / engine::SqlitePrefs::kFileName).parent_path();
}

std::vector<fs::path> SaveFilePaths(const fs::path& dataDir) {
  const std::string save = engine::SqlitePrefs::kFileName;
  const std::string names[] = {save, save + "-wal", save + "-shm", save + "-journal",
                               SaveLock::kFileName};
  std::vector<fs::path> files;
  for (const fs::path& folder : {dataDir, RealSaveFolder(dataDir)}) {
    for (const std::string& name : names)
      files.push_back(folder / name);
  }
  return files;
}

bool IsASaveFile(const fs::path& file, const fs::path& dataDir) {
  if (dataDir.empty()) return false;
  const fs::path target = RealTarget(file);
  std::error_code ec;
  for (const fs::path& saveFile : SaveFilePaths(dataDir)) {
    if (RealTarget(saveFile) == target) return true;
    if (fs::exists(target, ec) && fs::exists(saveFile, ec) &&
        fs::equivalent(target, saveFile, ec)) {
      return true;
    }
  }
  // A report over a backup would leave the player nothing to go back to.
  return IsWithin(target, RealTarget(dataDir / engine::SaveBackups::kFolderName));
}

std::string OverSaveReason(const fs::path& file, const fs::path& dataDir) {
  return file.string() + " is a file of the save in " + dataDir.string() +
         "; writing it would destroy the save";
}

std::optional<std::string> OutputOverSave(const AppOptions& options) {
  const std::pair<const char*, const std::string&> outputs[] = {
      {"--report", options.reportPath},
      {"--screenshot", options.screenshotPath},
      {"--export-save", options.exportSavePath},
      {"--curve", options.curvePath},
      {"--plot", options.plotPath},
  };
  for (const auto& [option, file] : outputs) {
    if (file.empty() || file == "-") continue;
    if (IsASaveFile(file, options.dataDir)) {
      return std::string(option) + " " + OverSaveReason(file, options.dataDir);
    }
  }
  // The script's report and screenshot lines write files too.
  for (const ScriptLine& line : options.script) {
    const bool output = line.verb == ScriptVerb::Report || line.verb == ScriptVerb::Screenshot;
    if (!output || line.target == "-" || !IsASaveFile(line.target, options.dataDir)) continue;
    return "--script line " + std::to_string(line.lineNumber) + ": " +
           OverSaveReason(line.target, options.dataDir);
  }
  return std::nullopt;
}

}  // namespace pellmire
