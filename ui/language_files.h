#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pellmire {

// One string table as the game loads it: its name ("Chinese", "English",
// "ChineseT") and its text.
struct LanguageFile {
  std::string name;
  std::string text;
};

// The folder of the string tables (assets/lang). Looked for, in this order:
// `preferred` when given; $PELLMIRE_ASSET_DIR/lang; assets/lang next to the
// executable (and ../share/pellmire/lang for an installed game); the source
// tree the game was built from. Empty when none holds a table.
std::filesystem::path FindLanguageDir(const std::filesystem::path& preferred = {});

// Every "<name>.txt" of dir, by name.
std::vector<LanguageFile> LoadLanguageFiles(const std::filesystem::path& dir);

}  // namespace pellmire
