/*
 * Carries a save's values out to a text file and back; the import only returns them, leaving it to
 * the caller to apply them.
 */
#include "app/save_export.h"

#include <fstream>

#include "app/input_file.h"

namespace pellmire {

namespace fs = std::filesystem;

bool ExportSave(const engine::SqlitePrefs& save, const fs::path& file, std::string& error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << FormatSaveLine(save.Values()) << '\n';
  // Closing flushes what is still buffered, so a write that fails only now, or an open that failed
  // earlier, shows in the test below.
  out.close();
  if (out) return true;
  error = "cannot write the exported save to " + file.string();
  return false;
}

std::optional<SaveValues> ReadExportedSave(const fs::path& file, std::string& error) {
  std::string why;
  const std::optional<std::string> text = ReadInputFile(file, kMostImportBytes, why);
  if (!text) {
    error = "cannot read the save to import from " + file.string() + ": " + why;
    return std::nullopt;
  }
  ParsedSaveLine parsed = ParseSaveLine(*text);
  if (!parsed.values) {
    error = "the save to import from " + file.string() + " is refused: " + parsed.error;
    return std::nullopt;
  }
  return std::move(parsed.values);
}

}  // namespace pellmire
