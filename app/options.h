#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/script.h"
#include "engine/graphics/rect.h"
#include "shell/ads/ad_outcome.h"

namespace pellmire {

// What the command line asked for.
struct AppOptions {
  bool headless = false;
  // Game-clock seconds to run (0: no frame at all); none: a headless run plays
  // kDefaultSessionSeconds, a window runs until it is closed.
  std::optional<double> simSeconds;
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
  // --contact-sheet: every picture of the game in one PNG, then exit.
  std::string contactSheetPath;
  // --ad-script: what the stand-in ad network answers, in order; none = every
  // request granted after a second (in a window: the sponsor screen).
  std::optional<std::vector<AdOutcome>> adScript;
  // --hykb-result: what the stand-in anti-addiction service reports at start,
  // "ok" or a failure code (2003 and 2005 refuse the player).
  std::string hykbResult = "ok";
  // --config: the build settings; empty = assets/config/build.json.
  std::filesystem::path configPath;
  std::string restoreBackup;   // --restore-backup: a backup's file name or "latest"; empty = none
  std::string exportSavePath;  // --export-save: write the save as one line there and stop
  std::string importSavePath;  // --import-save: load the save from such a line, then run
  // --script: timed presses, taps, reports and screenshots, parsed and in
  // time order; empty path = none.
  std::filesystem::path scriptPath;
  std::vector<ScriptLine> script;
  // --consent: "ask" shows the consent dialog to a first start, "agree"
  // answers it for this run only (nothing saved); empty: a window asks, a
  // headless run agrees.
  std::string consent;
  // --away: start as if the save had been left this many seconds ago.
  std::optional<std::int64_t> awaySeconds;
  // --curve: a CSV row of the progress per minute of game clock; --plot: a
  // picture of those rows at the end. Empty = none.
  std::string curvePath;
  std::string plotPath;
};

// The sides a window may have, in window units.
inline constexpr int kMinWindowSide = 16;
inline constexpr int kMaxWindowSide = 16384;
// The longest run --sim-seconds takes: about 31 years of game clock.
inline constexpr double kMaxSimSeconds = 1e9;

// "540x960" -> 540 x 960; nothing for anything else or a side outside
// kMinWindowSide .. kMaxWindowSide.
std::optional<engine::PixelSize> ParseWindowSize(const std::string& text);
// A whole decimal number from 0 to 2^64 - 1, nothing else (no sign, no wrap).
std::optional<std::uint64_t> ParseSeed(std::string_view text);
// A finite decimal number of seconds from 0 to kMaxSimSeconds.
std::optional<double> ParseSimSeconds(std::string_view text);
// A whole number of seconds from 0 to kMaxSimSeconds, nothing else.
std::optional<std::int64_t> ParseAwaySeconds(std::string_view text);
// A file name that ends in ".png", in any case, with a name before it.
bool EndsWithPng(std::string_view path);

// Parses argv. Returns an exit code when the program should stop at once
// (--help, --version, a bad option), nothing when it should run.
std::optional<int> ParseOptions(int argc, char** argv, AppOptions& options);

// $XDG_DATA_HOME/pellmire, else ~/.local/share/pellmire.
std::filesystem::path DefaultDataDir();

}  // namespace pellmire
