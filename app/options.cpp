/*
 * Turns the command line into AppOptions and tells the caller whether to stop. Strict little
 * parsers read the values, and ParseOptions uses several of them twice: as CLI11 checks while the
 * arguments are read, then to convert the same text once parsing has succeeded. After that the
 * order matters: the data folder is settled and the script loaded before the options go to
 * OutputOverSave. A failure at any of these stages ends in cli.exit, whose code is returned, and
 * an unknown option also gets a suggestion on standard error.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "app/exit_code_help.h"
#include "app/input_file.h"
#include "app/option_suggestion.h"
#include "app/save/save_files.h"
#include "app/version_text.h"
#include "engine/core/number_chars.h"

namespace pellmire {

// A variable that is set but empty counts as unset, else the result would be a path relative to
// nothing useful. With neither variable the folder is "pellmire-data" under the current directory.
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
  constexpr int kMinSide = kMinWindowSide;
  constexpr int kMaxSide = kMaxWindowSide;
  const auto x = text.find('x');
  // Both sides need at least one character: "x960" has x at 0, and "540x" has x + 1 equal to the
  // size. Only the first 'x' splits, so in "540x960x2" the height is "960x2", which the digit test
  // below refuses.
  if (x == std::string::npos || x == 0 || x + 1 == text.size()) return std::nullopt;
  const auto side = [](std::string_view digits) -> std::optional<int> {
    // Five digits hold the largest side, 16384, and keep value at 99999 at most, so the sum cannot
    // overflow an int. Leading zeros count too: "00540" is 540, but "000540" is refused.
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

std::optional<std::uint64_t> ParseSeed(std::string_view text) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  // The emptiness test comes first because front() needs a character.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // Both tests are needed: "18446744073709551616" is one too large and sets error, while "12a"
  // reads as 12 without an error but stops before end.
  if (error != std::errc() || at != end) return std::nullopt;
  return value;
}

std::optional<std::int64_t> ParseAwaySeconds(std::string_view text) {
  const std::optional<std::uint64_t> whole = ParseSeed(text);
  // The limit is applied while the number is still unsigned, so the cast below gets at most
  // 1000000000 and cannot turn a huge value negative.
  if (!whole || *whole > static_cast<std::uint64_t>(kMaxSimSeconds)) return std::nullopt;
  return static_cast<std::int64_t>(*whole);
}

std::optional<double> ParseSimSeconds(std::string_view text) {
  // Digits with at most one point; no sign, exponent, "nan" or "inf", so that
  // a message never has to print a 309-digit number back.
  bool digits = false;
  // Set at the first point, so the second one in "1.2.3" falls through to the refusal.
  bool point = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  // A lone "." passes the loop but has no digit. The length limit counts the point and leading
  // zeros as well.
  if (!digits || text.size() > 20) return std::nullopt;
  double value = 0;
  const auto [at, error] = engine::ParseFloat(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || at != text.data() + text.size()) return std::nullopt;
  // Exactly 0 and exactly kMaxSimSeconds are both accepted; 0 is the run that plays no frame.
  if (!std::isfinite(value) || value < 0 || value > kMaxSimSeconds) return std::nullopt;
  return value;
}

bool EndsWithPng(std::string_view path) {
  constexpr std::string_view kPng = ".png";
  // Less than or equal, so that ".png" with no name before it is refused; "a.PNG" has five
  // characters and goes on to the comparison.
  if (path.size() <= kPng.size()) return false;
  const std::string_view tail = path.substr(path.size() - kPng.size());
  for (std::size_t i = 0; i < kPng.size(); ++i) {
    // The cast keeps tolower defined for bytes above 127, which a plain char may hold as negative
    // numbers.
    if (std::tolower(static_cast<unsigned char>(tail[i])) != kPng[i]) return false;
  }
  return true;
}

namespace {

// A CLI11 check from a parser: "" when the text parses, else the message.
template <class Parse>
CLI::Validator Accepts(Parse parse, std::string message, std::string name) {
  // parse may return a bool or an optional. For an optional the test asks whether there is a
  // value, not what it is, so "0" passes for the seed and the seconds. Both captures are copies,
  // because the check runs long after this call has returned.
  return CLI::Validator(
      [parse, message](const std::string& text) { return parse(text) ? std::string() : message; },
      name);
}

// A file option given no file would take the next option as its file
// (`--report --headless` writing a file named "--headless"): a value that
// starts with "--" is refused. "-" and names with one dash stay files.
CLI::Validator NotAnOption() {
  return CLI::Validator(
      [](const std::string& text) {
        return text.starts_with("--")
                   ? text + " is an option, not a file name (is the file left out?)"
                   : std::string();
      },
      "");
}

// Reads and parses the script into the options; why not, with the line.
std::optional<std::string> LoadScript(const std::string& file, AppOptions& options) {
  // options is written only after both the reading and the parsing have succeeded, so a failure
  // leaves the path and the lines as they were. The text returned is shown to the player by
  // ParseOptions.
  std::string why;
  const std::optional<std::string> text = ReadInputFile(file, kMostScriptBytes, why);
  if (!text) return "--script " + file + ": cannot be read: " + why;
  ScriptParse parse = ParseScript(*text);
  if (parse.error) return "--script " + file + ": " + Describe(*parse.error);
  options.scriptPath = file;
  options.script = std::move(parse.lines);
  return std::nullopt;
}

// After "not expected: --sim-second 5", a line for each option that is a slip
// of a known one: "did you mean --sim-seconds?".
void SuggestOptions(const CLI::App& cli) {
  // get_lnames gives the names without dashes; they are put back because the typed argument still
  // has its own, and the distance counts them.
  std::vector<std::string> known;
  for (const CLI::Option* option : cli.get_options()) {
    for (const std::string& name : option->get_lnames())
      known.push_back("--" + name);
  }
  for (const std::string& arg : cli.remaining()) {
    // The leftovers also hold stray values, such as the "5" after "--sim-second", which are no
    // option names.
    if (!arg.starts_with("--")) continue;
    if (const auto nearest = NearestOption(arg, known)) {
      std::cerr << "pellmire: " << arg.substr(0, arg.find('=')) << ": did you mean " << *nearest
                << "?\n";
    }
  }
}

}  // namespace

// Flags and plain paths are bound straight to options, so a parse that fails may leave some fields
// already set; the caller should use them only when nothing is returned.
std::optional<int> ParseOptions(int argc, char** argv, AppOptions& options) {
  CLI::App cli{"Pellmire, an idle brick-breaker.", "pellmire"};
  cli.set_version_flag("--version", VersionText,
                       "Print the version and the build's channel, then exit");
  cli.footer(ExitCodesHelp());
  cli.add_flag("--headless", options.headless,
               "Run the game without a window or audio, the clock advanced as fast as it goes");
  // CLI11 keeps a reference to this text and to the others like it, so they must live until
  // cli.parse is done. They start empty, and empty afterwards means the option was not given,
  // which leaves the default in AppOptions alone.
  std::string simText;
  cli.add_option("--sim-seconds", simText,
                 "Seconds of game clock to run, then exit; 0 runs no frame (headless default "
                 "10; a window otherwise runs until it is closed)")
      ->option_text("SECONDS")
      ->check(Accepts(ParseSimSeconds, "expected seconds from 0 to 1000000000, e.g. 60 or 0.5",
                      "SECONDS"));
  std::string seedText;
  cli.add_option("--seed", seedText, "Seed of the game's random draws (same seed, same run)")
      ->option_text("N")
      ->check(Accepts(ParseSeed, "expected a whole number from 0 to 18446744073709551615", "N"));
  // The check refuses an empty name because an empty text would later be taken for no option at
  // all and silently lead to the default folder.
  std::string dataDirText;
  cli.add_option("--data-dir", dataDirText,
                 "Folder of the save file (default $XDG_DATA_HOME/pellmire or "
                 "~/.local/share/pellmire)")
      ->option_text("DIR")
      ->check(Accepts([](const std::string& text) { return !text.empty(); },
                      "expected the name of a folder", "DIR"))
      ->check(NotAnOption());
  cli.add_option("--report", options.reportPath,
                 "Write the game state as JSON at exit to FILE, or - for standard output")
      ->option_text("FILE|-")
      ->check(NotAnOption());
  cli.add_option("--lang", options.language,
                 "Language of the game's texts, kept as the player's choice (default: the saved "
                 "choice, or at first start the language of the environment)")
      ->option_text("Chinese|English|ChineseTraditional")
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
      ->option_text("WxH")
      ->check(
          [](const std::string& text) {
            return ParseWindowSize(text)
                       ? std::string()
                       : std::string("expected WxH with each side from 16 to 16384, e.g. 540x960");
          },
          "WxH");
  cli.add_option("--screenshot", options.screenshotPath,
                 "After the run, draw the last frame offscreen at the window size and write it "
                 "as a PNG file")
      ->option_text("FILE.png")
      ->check(NotAnOption())
      ->check(Accepts(EndsWithPng, "expected a file name ending in .png", "FILE.png"));
  cli.add_option("--contact-sheet", options.contactSheetPath,
                 "Draw every picture of the game at 32, 64 and 128 px into one PNG file and exit "
                 "(no game is started and the save is not opened)")
      ->option_text("FILE.png")
      ->check(Accepts(EndsWithPng, "expected a file name ending in .png", "FILE.png"));
  cli.add_option("--curve", options.curvePath,
                 "Write a CSV row of the progress (level, money, gold, balls, claims...) for "
                 "every minute of game clock to FILE.csv")
      ->option_text("FILE.csv")
      ->check(NotAnOption());
  cli.add_option("--plot", options.plotPath,
                 "At the end, draw the minute-by-minute progress (level and money over game "
                 "clock) offscreen and write it as a 1280x720 PNG file")
      ->option_text("FILE.png")
      ->check(NotAnOption())
      ->check(Accepts(EndsWithPng, "expected a file name ending in .png", "FILE.png"));
  // The validator hands back the parser's own error text, where an empty one means accepted. The
  // outcomes are not kept here; the text is parsed again after cli.parse.
  std::string adScriptText;
  cli.add_option("--ad-script", adScriptText,
                 "What the stand-in ad network answers to each rewarded request, in order, e.g. "
                 "grant,skip,fail,notready,hang,double (default: every request granted after 1 s)")
      ->option_text("OUTCOMES")
      ->check(CLI::Validator([](const std::string& text) { return ParseAdScript(text).error; },
                             "OUTCOMES"));
  cli.add_option("--hykb-result", options.hykbResult,
                 "What the stand-in HYKB anti-addiction service reports when a build with HYKB "
                 "starts it: ok, or a failure code (2003 and 2005 refuse the player)")
      ->option_text("ok|CODE")
      ->check(CLI::Validator(
          [](const std::string& text) {
            // Nine digits at most, so the largest code, 999999999, fits a 32-bit int.
            const bool digits = !text.empty() && text.size() <= 9 &&
                                text.find_first_not_of("0123456789") == std::string::npos;
            return text == "ok" || digits ? std::string() : std::string("expected ok or a code");
          },
          "ok|CODE"));
  std::string configText;
  cli.add_option("--config", configText,
                 "Build settings (which ad networks and SDKs, their ids) instead of "
                 "assets/config/build.json")
      ->option_text("FILE")
      ->check(Accepts([](const std::string& text) { return !text.empty(); },
                      "expected the name of a file", "FILE"))
      ->check(NotAnOption());
  // This pointer and exportSave are kept so that --import-save can name both as excluded. CLI11
  // applies an exclusion in both directions, whichever option comes first, while --restore-backup
  // and --export-save may still go together.
  auto* restore = cli.add_option(
      "--restore-backup", options.restoreBackup,
      "Before the run, go back to a backup of the save in DATA_DIR/backups (a file name there, "
      "or latest); the save as it was is kept as a backup first; cannot go with --import-save");
  restore->option_text("NAME|latest")->check(NotAnOption());
  auto* exportSave = cli.add_option(
      "--export-save", options.exportSavePath,
      "Write the save as one checksummed line of text to FILE, then exit without running; "
      "cannot go with --import-save");
  exportSave->option_text("FILE")->check(NotAnOption());
  cli.add_option("--import-save", options.importSavePath,
                 "Before the run, load the save from a line that --export-save wrote; the save "
                 "as it was is kept as a backup first; cannot go with --restore-backup or "
                 "--export-save")
      ->option_text("FILE")
      ->check(NotAnOption())
      ->excludes(restore)
      ->excludes(exportSave);
  // Only the name is checked during parsing; the file itself is read by LoadScript afterwards, so
  // --help or a bad option never opens it.
  std::string scriptText;
  cli.add_option("--script", scriptText,
                 "Timed actions on the interface, one a line: 'at SECONDS press PATH', 'at SECONDS "
                 "tap cell C R', 'at SECONDS tap point X Y', 'at SECONDS type TEXT', 'at SECONDS "
                 "report FILE|-', 'at SECONDS screenshot FILE.png'")
      ->option_text("FILE")
      ->check(Accepts([](const std::string& text) { return !text.empty(); },
                      "expected the name of a file", "FILE"))
      ->check(NotAnOption());
  cli.add_option("--consent", options.consent,
                 "How a first start answers the privacy consent: ask (the dialog shows; a script "
                 "presses its buttons) or agree (for this run only, nothing saved); default: a "
                 "window asks, a headless run agrees")
      ->option_text("ask|agree")
      ->check(CLI::IsMember({"ask", "agree"}));
  std::string awayText;
  cli.add_option("--away", awayText,
                 "Start as if the save had been left SECONDS ago (the offline earnings pay it)")
      ->option_text("SECONDS")
      ->check(Accepts(ParseAwaySeconds, "expected whole seconds from 0 to 1000000000", "SECONDS"));
  try {
    // CLI11 also throws for --help and --version. For those exit returns 0, and an optional
    // holding 0 still tells the caller to stop.
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // exit prints the error itself, so it goes before SuggestOptions to put "did you mean" under
    // the message it belongs to.
    const int code = cli.exit(e);
    if (dynamic_cast<const CLI::ExtrasError*>(&e) != nullptr) SuggestOptions(cli);
    return code;
  }
  if (!simText.empty()) options.simSeconds = ParseSimSeconds(simText);
  // The dereference holds because the check has already run the same parser on the same text. The
  // same goes for the window size below.
  if (!seedText.empty()) options.seed = *ParseSeed(seedText);
  if (!awayText.empty()) options.awaySeconds = ParseAwaySeconds(awayText);
  // Settled here for each run, so dataDir is no longer empty when OutputOverSave gets it.
  options.dataDir = dataDirText.empty() ? DefaultDataDir() : std::filesystem::path(dataDirText);
  if (!windowText.empty()) options.window = *ParseWindowSize(windowText);
  if (!adScriptText.empty()) options.adScript = ParseAdScript(adScriptText).outcomes;
  if (!configText.empty()) options.configPath = configText;
  if (!scriptText.empty()) {
    if (const auto scriptError = LoadScript(scriptText, options)) {
      // Wrapped as a CLI11 validation error, so a bad script is printed and gives an exit code
      // just like a bad option value.
      return cli.exit(CLI::ValidationError(*scriptError));
    }
  }
  // Comes last because it takes the whole of options, with the data folder and the script's lines
  // filled in.
  if (const auto overSave = OutputOverSave(options)) {
    return cli.exit(CLI::ValidationError(*overSave));
  }
  return std::nullopt;
}

}  // namespace pellmire
