/*
 * Turns the text of a script into timed actions, and actions back into text. ParseScript cuts the
 * text into lines, Words cuts each line at its blanks, and ParseAction checks the words and fills
 * a ScriptLine. The first line that does not parse ends the work, and the result then holds an
 * error and no actions. The helpers that read numbers return no value when the text is out of
 * range, and ParseAction words the message.
 */
#include "app/script.h"

#include <charconv>
#include <cstdio>

#include "app/options.h"
#include "engine/core/number_chars.h"
#include "game/field/level_templates.h"

namespace pellmire {

namespace {

// Spaces, tabs and stray carriage returns part words: a file saved with odd
// line ends must not leave a "\r" inside a file name.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The words are views into `line`, so they are good only while its text lives. Runs of blanks
// count as one: "at  2 tap " gives three words.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && IsBlank(line[at]))
      ++at;
    std::size_t end = at;
    while (end < line.size() && !IsBlank(line[end]))
      ++end;
    // Trailing blanks bring `at` to the end of the line with nothing after it; this test keeps an
    // empty word out, so callers may call front() on each word.
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// A word quoted back in a message, cut short so that a line of junk never
// floods the log.
std::string Quote(std::string_view word) {
  constexpr std::size_t kLongest = 40;
  if (word.size() <= kLongest) return "'" + std::string(word) + "'";
  return "'" + std::string(word.substr(0, kLongest)) + "...'";
}

// The comparison is made on the unsigned 64-bit value, before the cast, so a huge number cannot
// wrap into the range. With a count of 15, "14" passes and "15" does not.
std::optional<int> ParseCellIndex(std::string_view text, int count) {
  const auto value = ParseSeed(text);
  if (!value || *value >= static_cast<std::uint64_t>(count)) return std::nullopt;
  return static_cast<int>(*value);
}

// Screen coordinates read as the clock's seconds do: digits with at most one
// point, no sign or exponent.
std::optional<double> ParseScreenCoordinate(std::string_view text) {
  const auto value = ParseSimSeconds(text);
  // The limit itself is allowed: 100000 passes and 100000.5 does not.
  if (!value || *value > kMaxScriptPoint) return std::nullopt;
  return value;
}

// Refuses paths with an empty name in them: "A/B" passes, while "/A", "A/" and "A//B" do not.
bool IsNodePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  return path.find("//") == std::string_view::npos;
}

std::string NumberText(double value) {
  char text[128];
  const auto [end, error] = engine::PrintFixed(text, text + sizeof text, value);
  if (error != std::errc()) return "0";
  // `end` is one past the last character written and there is no terminating zero, so the string
  // is built from the pair.
  return std::string(text, end);
}

// One action line; the error's message when it does not parse.
std::optional<std::string> ParseAction(const std::vector<std::string_view>& words,
                                       ScriptLine& line) {
  if (words[0] != "at") return "expected 'at SECONDS ACTION', got " + Quote(words[0]);
  if (words.size() < 2) return std::string("expected the seconds after 'at'");
  const auto at = ParseSimSeconds(words[1]);
  if (!at) {
    return "expected seconds of game clock from 0 to 1000000000 after 'at', got " + Quote(words[1]);
  }
  // The line is filled in as the words are checked, so after an error it may be half set;
  // ParseScript drops it in that case.
  line.at = *at;
  if (words.size() < 3) {
    return std::string(
        "expected an action after the seconds: press, tap, type, report or screenshot");
  }
  const std::string_view verb = words[2];
  std::size_t arguments = 0;
  if (verb == "press") {
    if (words.size() < 4) return std::string("expected the button's node path after 'press'");
    if (!IsNodePath(words[3])) {
      return "expected a node path of names joined by '/', got " + Quote(words[3]);
    }
    line.verb = ScriptVerb::Press;
    line.target = words[3];
    arguments = 1;
  } else if (verb == "tap") {
    if (words.size() < 4) return std::string("expected 'cell C R' or 'point X Y' after 'tap'");
    if (words[3] == "cell") {
      if (words.size() < 6) return std::string("expected the column and row after 'tap cell'");
      // The message below spells out the limit as a number, as the row's does, so both texts must
      // change along with kGridColumns and kGridRows.
      const auto column = ParseCellIndex(words[4], kGridColumns);
      if (!column) return "expected a column from 0 to 14, got " + Quote(words[4]);
      const auto row = ParseCellIndex(words[5], kGridRows);
      if (!row) return "expected a row from 0 to 19, got " + Quote(words[5]);
      line.verb = ScriptVerb::TapCell;
      line.column = *column;
      line.row = *row;
    } else if (words[3] == "point") {
      if (words.size() < 6) return std::string("expected X and Y after 'tap point'");
      const auto x = ParseScreenCoordinate(words[4]);
      if (!x) return "expected a screen x from 0 to 100000, got " + Quote(words[4]);
      const auto y = ParseScreenCoordinate(words[5]);
      if (!y) return "expected a screen y from 0 to 100000, got " + Quote(words[5]);
      line.verb = ScriptVerb::TapPoint;
      line.x = *x;
      line.y = *y;
    } else {
      return "expected 'cell' or 'point' after 'tap', got " + Quote(words[3]);
    }
    arguments = 3;
  } else if (verb == "type") {
    if (words.size() < 4) return std::string("expected the text to type after 'type'");
    line.verb = ScriptVerb::Type;
    line.target = words[3];
    arguments = 1;
  } else if (verb == "report") {
    if (words.size() < 4) return std::string("expected a file, or - for standard output");
    line.verb = ScriptVerb::Report;
    line.target = words[3];
    arguments = 1;
  } else if (verb == "screenshot") {
    // The count is tested first, which keeps words[3] from being read when the file is missing;
    // both mistakes get the same message.
    if (words.size() < 4 || !EndsWithPng(words[3])) {
      return std::string("expected a file name ending in .png after 'screenshot'");
    }
    line.verb = ScriptVerb::Screenshot;
    line.target = words[3];
    arguments = 1;
  } else {
    return "expected press, tap, type, report or screenshot, got " + Quote(verb);
  }
  // Three words come before the arguments: "at", the seconds and the verb. "at 2 tap cell 7 10"
  // has 3 + 3 = 6 words, so a seventh would be at index 6 and is the one quoted.
  if (words.size() > 3 + arguments) {
    return "expected the end of the line after '" + std::string(verb) + "', got " +
           Quote(words[3 + arguments]);
  }
  return std::nullopt;
}

}  // namespace

ScriptParse ParseScript(std::string_view text) {
  ScriptParse parse;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    // Without a newline the whole rest was the last line. A newline at the very end leaves nothing
    // behind it, so "a\nb\n" counts as two lines.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    const std::vector<std::string_view> words = Words(raw);
    // Skipped lines have already been counted, so error messages match the line numbers in the
    // file. A '#' starts a comment only at the front of the first word; further on it is part of
    // an argument.
    if (words.empty() || words[0].front() == '#') continue;
    ScriptLine line;
    line.lineNumber = lineNumber;
    if (auto message = ParseAction(words, line)) {
      // Dropping the lines read so far keeps a caller from playing the first half of a broken
      // script.
      parse.lines.clear();
      parse.error = ScriptError{lineNumber, std::move(*message)};
      return parse;
    }
    // Equal times are allowed and keep their order in the file: 2 after 2 passes, 1.5 after 2 does
    // not.
    if (!parse.lines.empty() && line.at < parse.lines.back().at) {
      // The message quotes the time of the last kept line, so it has to be built before the lines
      // are cleared.
      ScriptError error{lineNumber, "expected a time of at least " +
                                        NumberText(parse.lines.back().at) +
                                        " s (the line before), got " + Quote(words[1])};
      parse.lines.clear();
      parse.error = std::move(error);
      return parse;
    }
    parse.lines.push_back(std::move(line));
  }
  return parse;
}

std::string ScriptLineText(const ScriptLine& line) {
  std::string text = "at " + NumberText(line.at) + " ";
  switch (line.verb) {
    case ScriptVerb::Press:
      return text + "press " + line.target;
    case ScriptVerb::TapCell:
      return text + "tap cell " + std::to_string(line.column) + " " + std::to_string(line.row);
    case ScriptVerb::TapPoint:
      return text + "tap point " + NumberText(line.x) + " " + NumberText(line.y);
    case ScriptVerb::Type:
      return text + "type " + line.target;
    case ScriptVerb::Report:
      return text + "report " + line.target;
    case ScriptVerb::Screenshot:
      return text + "screenshot " + line.target;
  }
  // Each verb returns from its own case; only a value outside the enumeration gets here, and it
  // yields just the time.
  return text;
}

std::string Describe(const ScriptError& error) {
  return "line " + std::to_string(error.lineNumber) + ": " + error.message;
}

}  // namespace pellmire
