#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/graphics/rect.h"

namespace pellmire {

// What the command line asked for.
struct AppOptions {
  bool headless = false;
  double simSeconds = 0;  // headless: game-clock seconds to run; 0 = until closed (window)
  std::uint64_t seed = 1;
  std::filesystem::path dataDir;  // empty: the platform default
  std::string reportPath;         // "-" = standard output; empty = none
  std::string language;           // --lang: Chinese, English or ChineseTraditional; empty = none
  bool debug = false;
  bool quiet = false;     // no progress line
  bool autoplay = false;  // a simple player presses the panels' buttons
  // Window units; also the size of a screenshot and of a headless screen.
  engine::PixelSize window{540, 960};
  std::string screenshotPath;  // empty = none
  std::string restoreBackup;   // --restore-backup: a backup's file name or "latest"; empty = none
  std::string exportSavePath;  // --export-save: write the save as one line there and stop
  std::string importSavePath;  // --import-save: load the save from such a line, then run
};

// "540x960" -> 540 x 960; nothing for anything else or a side outside 16 .. 16384.
std::optional<engine::PixelSize> ParseWindowSize(const std::string& text);

// Parses argv. Returns an exit code when the program should stop at once
// (--help, --version, a bad option), nothing when it should run.
std::optional<int> ParseOptions(int argc, char** argv, AppOptions& options);

// $XDG_DATA_HOME/pellmire, else ~/.local/share/pellmire.
std::filesystem::path DefaultDataDir();

}  // namespace pellmire
