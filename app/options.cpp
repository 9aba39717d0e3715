#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "app/save_files.h"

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

std::optional<engine::PixelSize> ParseWindowSize(const std::string& text) {
  constexpr int kMinSide = 16;
  constexpr int kMaxSide = 16384;
  const auto x = text.find('x');
  if (x == std::string::npos || x == 0 || x + 1 == text.size()) return std::nullopt;
  const auto side = [](std::string_view digits) -> std::optional<int> {
    if (digits.empty() || digits.size() > 5) return std::nullopt;
    int value = 0;
    for (const char c : digits) {
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
    }
    if (value < kMinSide || value > kMaxSide) return std::nullopt;
    return value;
  };
  const std::string_view all(text);
  const auto width = side(all.substr(0, x));
  const auto height = side(all.substr(x + 1));
  if (!width || !height) return std::nullopt;
  return engine::PixelSize{*width, *height};
}

std::optional<int> ParseOptions(int argc, char** argv, AppOptions& options) {
  CLI::App cli{"Pellmire, an idle brick-breaker.", "pellmire"};
  cli.set_version_flag("--version", std::string("pellmire ") + PELLMIRE_VERSION);
  cli.add_flag("--headless", options.headless,
               "Run the game without a window or audio, the clock advanced as fast as it goes");
  cli.add_option("--sim-seconds", options.simSeconds,
                 "Seconds of game clock to run, then exit (headless default 10; a window "
                 "otherwise runs until it is closed)")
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
  cli.add_flag("--autoplay", options.autoplay,
               "A simple player buys balls and upgrades through the panels' buttons and taps "
               "bricks early on");
  std::string windowText;
  cli.add_option("--window", windowText,
                 "Window size WxH in window units (default 540x960); also the size of a "
                 "screenshot")
      ->check(
          [](const std::string& text) {
            return ParseWindowSize(text) ? std::string()
                                         : std::string("expected WxH, e.g. 540x960");
          },
          "WxH");
  cli.add_option("--screenshot", options.screenshotPath,
                 "After the run, draw the last frame offscreen at the window size and write it "
                 "as a PNG file");
  auto* restore = cli.add_option(
      "--restore-backup", options.restoreBackup,
      "Before the run, go back to a backup of the save in DATA_DIR/backups (a file name there, "
      "or latest); the save as it was is kept as a backup first");
  auto* exportSave = cli.add_option(
      "--export-save", options.exportSavePath,
      "Write the save as one checksummed line of text to FILE, then exit without running");
  cli.add_option("--import-save", options.importSavePath,
                 "Before the run, load the save from a line that --export-save wrote; the save "
                 "as it was is kept as a backup first")
      ->excludes(restore)
      ->excludes(exportSave);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  if (!windowText.empty()) options.window = *ParseWindowSize(windowText);
  if (const auto overSave = OutputOverSave(options)) {
    return cli.exit(CLI::ValidationError(*overSave));
  }
  return std::nullopt;
}

}  // namespace pellmire
