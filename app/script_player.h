#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/script.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace pellmire {

// Plays a scripted session (--script FILE) on the game clock: each line runs
// at its time, in the frame's delayed calls, so a headless run with the same
// seed, save and script plays the same game. Presses and taps go through
// PointerInput as a finger's would, and reach the interface and the field at
// the next frame's input step. A press is made only when the pointer at the
// button's centre would find that button on top; otherwise the log says what
// is there instead and the script goes on.
class ScriptPlayer : public engine::Component {
 public:
  // The app's outputs, for the report and screenshot lines; each true when
  // written. Empty: the line is refused.
  std::function<bool(const std::string& file)> writeReport;
  std::function<bool(const std::string& file)> writeScreenshot;

  // Set before the first frame.
  std::vector<ScriptLine> lines;

  int linesPlayed = 0;
  // One "line N: ..." per line that could not do what it said.
  std::vector<std::string> refusals;
  int reportsNotWritten = 0;
  int screenshotsNotWritten = 0;

  nlohmann::json Report() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Play(const ScriptLine& line);
  void Press(const ScriptLine& line);
  void TapCell(const ScriptLine& line);
  void Type(const ScriptLine& line);
  void Tap(engine::Vec2 screen);
  void Write(const ScriptLine& line);
  void Refuse(const ScriptLine& line, const std::string& why);
  void ReleaseLayout();

  // A press reads the buttons' rectangles as the input step laid them out,
  // so the input step lays out every frame while presses are still to come.
  int pressesToCome_ = 0;
  bool holdsLayout_ = false;
};

}  // namespace pellmire
