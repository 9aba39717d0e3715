#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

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
  bool quiet = false;  // no progress line
};

// Parses argv. Returns an exit code when the program should stop at once
// (--help, --version, a bad option), nothing when it should run.
std::optional<int> ParseOptions(int argc, char** argv, AppOptions& options);

// $XDG_DATA_HOME/pellmire, else ~/.local/share/pellmire.
std::filesystem::path DefaultDataDir();

}  // namespace pellmire
