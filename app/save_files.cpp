/*
 * Finds out whether an output the user asked for would land on the save. OutputOverSave goes
 * through the command line's output paths, then the script's, and asks IsASaveFile about each; the
 * first hit becomes the message. It opens nothing, so it has to run before any of the outputs is
 * written.
 */
#include "app/save_files.h"

#include <system_error>
#include <utility>

#include "app/options.h"
#include "app/save_lock.h"
#include "engine/prefs/sqlite_prefs.h"

namespace pellmire {

namespace fs = std::filesystem;

bool IsASaveFile(const fs::path& file, const fs::path& dataDir) {
  std::error_code ec;
  // Resolves links and ".." and also works for a file that does not exist yet, as an output often
  // does not.
  const fs::path target = fs::weakly_canonical(file, ec);
  if (ec) return false;
  const std::string save = engine::SqlitePrefs::kFileName;
  // SQLite keeps its log, shared memory and journal beside the database under these endings;
  // overwriting one can damage the save as much as overwriting the database.
  for (const std::string& name :
       {save, save + "-wal", save + "-shm", save + "-journal", std::string(SaveLock::kFileName)}) {
    const fs::path saveFile = dataDir / name;
    if (fs::weakly_canonical(saveFile, ec) == target && !ec) return true;
    // Hard links give one file two different paths, which the comparison above cannot see;
    // equivalent() can, but it needs both files to exist.
    if (fs::exists(target, ec) && fs::exists(saveFile, ec) &&
        fs::equivalent(target, saveFile, ec)) {
      return true;
    }
  }
  return false;
}

std::optional<std::string> OutputOverSave(const AppOptions& options) {
  // The pairs refer to the strings in options and copy none of them.
  const std::pair<const char*, const std::string&> outputs[] = {
      {"--report", options.reportPath},
      {"--screenshot", options.screenshotPath},
      {"--export-save", options.exportSavePath},
      {"--curve", options.curvePath},
      {"--plot", options.plotPath},
  };
  const auto overSave = [&options](const std::string& what, const std::string& file) {
    return std::optional<std::string>(what + " " + file + " is a file of the save in " +
                                      options.dataDir.string() +
                                      "; writing it would destroy the save");
  };
  for (const auto& [option, file] : outputs) {
    // Empty is an option not given, and "-" is the report's standard output.
    if (file.empty() || file == "-") continue;
    if (IsASaveFile(file, options.dataDir)) return overSave(option, file);
  }
  // The script's report and screenshot lines write files too.
  for (const ScriptLine& line : options.script) {
    const bool output = line.verb == ScriptVerb::Report || line.verb == ScriptVerb::Screenshot;
    if (!output || line.target == "-" || !IsASaveFile(line.target, options.dataDir)) continue;
    return overSave("--script line " + std::to_string(line.lineNumber) + ":", line.target);
  }
  return std::nullopt;
}

}  // namespace pellmire
