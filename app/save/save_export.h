#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/save/save_line.h"

namespace pellmire {

// --export-save: the save's values as one line (app/save/save_line.h) in `file`.
// The line is written to a new file beside where `file`'s links end, flushed
// to the disk and only then renamed over it: an export cut short (a kill, a
// full disk) leaves the earlier file at that path as it was. A file of the
// save in `dataDir` is refused.
bool ExportSave(const SaveValues& values, const std::filesystem::path& file,
                const std::filesystem::path& dataDir, std::string& error);

// The values of the save in `dataDir`, read without writing anything there
// (the folder may be read-only): none when there is no save yet; nothing,
// with `error`, when the file is not a store that can be read.
std::optional<SaveValues> ReadSaveToExport(const std::filesystem::path& dataDir,
                                           std::string& error);

// --import-save: the values of the line in `file`, or nothing with `error`
// saying why the file was refused (missing, damaged, another format).
std::optional<SaveValues> ReadExportedSave(const std::filesystem::path& file, std::string& error);

}  // namespace pellmire
