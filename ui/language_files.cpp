/*
 * Finds the folder of string tables and reads them into memory. FindLanguageDir lists candidates
 * in order of preference and takes the first that HoldsTables accepts; LoadLanguageFiles reads a
 * folder's tables whole. The folder checks take error codes, so a missing folder gives an empty
 * result and no exception.
 */
#include "ui/language_files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/log.h"

namespace pellmire {

namespace fs = std::filesystem;

namespace {

// Stops at the first match. The extension is compared with its case, so "A.TXT" does not count.
bool HoldsTables(const fs::path& dir) {
  std::error_code error;
  if (dir.empty() || !fs::is_directory(dir, error)) return false;
  for (const auto& entry : fs::directory_iterator(dir, error)) {
    if (entry.path().extension() == ".txt") return true;
  }
  return false;
}

// Follows the link Linux keeps to the running program; when it cannot be read, the empty path
// makes the caller skip both candidates based on it.
fs::path ExecutableDir() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path{} : exe.parent_path();
}

}  // namespace

fs::path FindLanguageDir(const fs::path& preferred) {
  std::vector<fs::path> candidates;
  if (!preferred.empty()) candidates.push_back(preferred);
  if (const char* assets = std::getenv("PELLMIRE_ASSET_DIR"); assets != nullptr && *assets) {
    candidates.push_back(fs::path(assets) / "lang");
  }
  if (const fs::path exeDir = ExecutableDir(); !exeDir.empty()) {
    candidates.push_back(exeDir / "assets" / "lang");
    // An executable in /usr/bin leads to /usr/share/pellmire/lang.
    candidates.push_back(exeDir.parent_path() / "share" / "pellmire" / "lang");
  }
#ifdef PELLMIRE_SOURCE_DIR
  candidates.push_back(fs::path(PELLMIRE_SOURCE_DIR) / "assets" / "lang");
#endif
  for (const fs::path& dir : candidates) {
    if (HoldsTables(dir)) return dir;
  }
  return {};
}

std::vector<LanguageFile> LoadLanguageFiles(const fs::path& dir) {
  std::vector<LanguageFile> files;
  std::error_code error;
  if (dir.empty() || !fs::is_directory(dir, error)) return files;
  for (const auto& entry : fs::directory_iterator(dir, error)) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    if (!in) {
      spdlog::warn("cannot read the string table {}", entry.path().string());
      continue;
    }
    files.push_back(
        {entry.path().stem().string(), std::string(std::istreambuf_iterator<char>(in), {})});
  }
  // Directory iteration has no specified order; sorting makes the result repeatable.
  std::sort(files.begin(), files.end(),
            [](const LanguageFile& a, const LanguageFile& b) { return a.name < b.name; });
  return files;
}

}  // namespace pellmire
