#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/graphics/image.h"

namespace pellmire {

// The sizes every picture is shown at on the contact sheet, left to right.
inline constexpr int kContactSheetSizes[] = {32, 64, 128};

// Every picture the game names, read from `iconDir` and drawn at each of
// kContactSheetSizes in a cell, cells in rows, on the game's background.
// A picture that cannot be read or drawn leaves its cell empty and adds a
// line to `problems`.
engine::Image DrawContactSheet(const std::filesystem::path& iconDir,
                               std::vector<std::string>* problems);

// The sheet as a PNG file; false (and why) when a picture is broken or the
// file cannot be written.
bool WriteContactSheet(const std::filesystem::path& iconDir, const std::string& path,
                       std::string* error);

}  // namespace pellmire
