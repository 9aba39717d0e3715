/*
 * Moves a save's values to and from a one-line text file. The line's format and its checks belong
 * to FormatSaveLine and ParseSaveLine; the code here does the file work and turns failures into
 * messages.
 */
#include "app/save_export.h"

#include <fstream>
#include <iterator>

namespace pellmire {

namespace fs = std::filesystem;

bool ExportSave(const engine::SqlitePrefs& save, const fs::path& file, std::string& error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << FormatSaveLine(save.Values()) << '\n';
  // Closing flushes the buffer, so a disk that fills up at the last moment still shows in the test
  // below.
  out.close();
  if (out) return true;
  error = "cannot write the exported save to " + file.string();
  return false;
}

std::optional<SaveValues> ReadExportedSave(const fs::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read the save to import from " + file.string();
    return std::nullopt;
  }
  // The extra parentheses keep this from being read as a function declaration.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ParsedSaveLine parsed = ParseSaveLine(text);
  if (!parsed.values) {
    error = "the save to import from " + file.string() + " is refused: " + parsed.error;
    return std::nullopt;
  }
  // A member is not moved on return by itself; without std::move the values would be copied.
  return std::move(parsed.values);
}

}  // namespace pellmire
