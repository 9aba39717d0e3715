#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/save_line.h"

namespace pellmire {

// --export-save: the save's values as one line (app/save_line.h) in `file`.
bool ExportSave(const engine::SqlitePrefs& save, const std::filesystem::path& file,
                std::string& error);

// --import-save: the values of the line in `file`, or nothing with `error`
// saying why the file was refused (missing, damaged, another format).
std::optional<SaveValues> ReadExportedSave(const std::filesystem::path& file, std::string& error);

}  // namespace pellmire
