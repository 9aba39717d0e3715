#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pellmire {

// A scripted session (--script FILE): timed actions on the game's own
// interface, one a line.
//
//   # a comment
//   at 1.5 press MainPanelCanvas/MainPanel/UpgradesBtn
//   at 2 tap cell 7 10
//   at 2.5 tap point 270 480
//   at 2.8 type GIFT2026ABC
//   at 3 report /tmp/state.json
//   at 3 screenshot /tmp/field.png
//
// SECONDS is game clock, a decimal number without sign or exponent, never
// less than the line before. A path is the node names from the scene's root
// down to the button, joined by "/". A cell is column (0 at the left) and row
// (0 at the bottom) of the 15 x 20 field; a point is in screen pixels, origin
// top-left. Typed text goes to the text field that has the keyboard (a press
// on the field gives it the keyboard), as the keyboard would type it. Every
// argument is one word.
enum class ScriptVerb { Press, TapCell, TapPoint, Type, Report, Screenshot };

struct ScriptLine {
  int lineNumber = 0;  // in the file, from 1
  double at = 0;       // game-clock seconds
  ScriptVerb verb = ScriptVerb::Press;
  std::string target;  // the node path (press), the text (type) or the file (report, screenshot)
  int column = 0;      // tap cell
  int row = 0;
  double x = 0;  // tap point
  double y = 0;
};

struct ScriptError {
  int lineNumber = 0;
  std::string message;  // what was expected there
};

// Every line of a script, or the first line that does not parse.
struct ScriptParse {
  std::vector<ScriptLine> lines;
  std::optional<ScriptError> error;
};

// The largest screen coordinate a tap point may name.
inline constexpr double kMaxScriptPoint = 100000;

ScriptParse ParseScript(std::string_view text);

// The line as a script would say it ("at 2 tap cell 7 10"); parses back to
// the same action.
std::string ScriptLineText(const ScriptLine& line);

// "line 3: expected ..." for messages.
std::string Describe(const ScriptError& error);

}  // namespace pellmire
