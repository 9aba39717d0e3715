#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#ifndef PELLMIRE_VERSION
#define PELLMIRE_VERSION "dev"
#endif

namespace pellmire {

std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return std::filesystem::path(xdg) / "pellmire";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "pellmire";
  }
  return std::filesystem::current_path() / "pellmire-data";
}

std::optional<int> ParseOptions(int argc, char** argv, AppOptions& options) {
  CLI::App cli{"Pellmire, an idle brick-breaker.", "pellmire"};
  cli.set_version_flag("--version", std::string("pellmire ") + PELLMIRE_VERSION);
  cli.add_flag("--headless", options.headless,
               "Run the game without a window or audio, the clock advanced as fast as it goes");
  cli.add_option("--sim-seconds", options.simSeconds,
                 "Headless: seconds of game clock to run, then exit")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--seed", options.seed, "Seed of the game's random draws (same seed, same run)");
  cli.add_option("--data-dir", options.dataDir,
                 "Folder of the save file (default $XDG_DATA_HOME/pellmire or "
                 "~/.local/share/pellmire)");
  cli.add_option("--report", options.reportPath,
                 "Write the game state as JSON at exit to FILE, or - for standard output");
  cli.add_option("--lang", options.language,
                 "Language of the game's texts, kept as the player's choice (default: the saved "
                 "choice, or at first start the language of the environment)")
      ->check(CLI::IsMember({"Chinese", "English", "ChineseTraditional"}));
  cli.add_flag("--debug", options.debug, "Show debug lines in the log");
  cli.add_flag("--quiet", options.quiet, "No progress line while a headless run goes");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  return std::nullopt;
}

}  // namespace pellmire
