/*
 * Plays parsed script lines by setting up one delayed call for each in Start. Play passes a line
 * to the method for its verb: presses and taps become pointer events, typed text goes to the
 * widget system, and reports and pictures wait for the end of the frame. A line that cannot do its
 * work goes through Refuse, and the ones after it still run. The layout hold taken in Awake ends
 * with the last press, at once in Start when there are no presses, or at the latest in OnDestroy.
 */
#include "app/script_player.h"

#include <algorithm>

#include "app/node_path.h"
#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/graphics/pointer_input.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_system.h"
#include "game/field/game_play_manager.h"
#include "game/field/level_templates.h"
#include "game/field/view/game_camera.h"

namespace pellmire {

namespace {

// Climbs from `node` through its parents, so a label inside a button counts as the button. Null
// gives false.
bool IsSelfOrBelow(const engine::Node* node, const engine::Node& top) {
  for (; node != nullptr; node = node->Parent()) {
    if (node == &top) return true;
  }
  return false;
}

}  // namespace

void ScriptPlayer::Awake() {
  // From the first frame's input step, before Start knows the lines.
  engine::WidgetSystem::Of(Ctx()).HoldLayoutAtInput();
  holdsLayout_ = true;
}

void ScriptPlayer::OnDestroy() {
  ReleaseLayout();
}

// Reached from Start, Play and OnDestroy; the flag lets only the first call through, so one hold
// is matched by one release.
void ScriptPlayer::ReleaseLayout() {
  if (!holdsLayout_) return;
  holdsLayout_ = false;
  engine::WidgetSystem::Of(Ctx()).ReleaseLayoutAtInput();
}

void ScriptPlayer::Start() {
  pressesToCome_ = static_cast<int>(std::count_if(
      lines.begin(), lines.end(), [](const ScriptLine& l) { return l.verb == ScriptVerb::Press; }));
  // Play tests the count only after a press, so a script without presses has to let go here.
  if (pressesToCome_ == 0) ReleaseLayout();
  const double now = Ctx().Time().Now();
  // The calls keep references to the elements of `lines`, so the vector must not change while
  // calls are waiting. A time already past runs with no delay: 1 on a clock at 1.5 gives -0.5,
  // raised to 0.
  for (const ScriptLine& line : lines) {
    // Equal times keep their order: the scheduler runs them first in, first out.
    Ctx().Invoke(this, std::max(0.0, line.at - now), [this, &line] { Play(line); });
  }
}

void ScriptPlayer::Play(const ScriptLine& line) {
  ++linesPlayed;
  switch (line.verb) {
    case ScriptVerb::Press:
      Press(line);
      // Refused presses count down as well; otherwise one hidden button would keep the hold until
      // OnDestroy.
      if (--pressesToCome_ == 0) ReleaseLayout();
      return;
    case ScriptVerb::TapCell:
      TapCell(line);
      return;
    case ScriptVerb::TapPoint:
      Tap({static_cast<float>(line.x), static_cast<float>(line.y)});
      return;
    case ScriptVerb::Type:
      Type(line);
      return;
    case ScriptVerb::Report:
    case ScriptVerb::Screenshot:
      // At the end of the frame, when the frame's tweens and layout are done:
      // what a picture of this moment would show.
      Ctx().AtEndOfFrame([this, &line] { Write(line); });
      return;
  }
}

void ScriptPlayer::Press(const ScriptLine& line) {
  engine::Node* const button = FindNodeByPath(Ctx(), line.target);
  if (button == nullptr) return Refuse(line, "no node has that path");
  const auto* rect = button->GetComponent<engine::RectTransform>();
  if (rect == nullptr) return Refuse(line, "the node is not part of the interface");
  if (!button->ActiveInHierarchy()) return Refuse(line, "the button is hidden");
  const engine::Vec2 centre = rect->ScreenRect().Center();
  // The hit test uses the same point as the tap. Finding the button's own label there is fine;
  // finding a panel laid over it refuses the line and names the panel's path.
  const engine::Node* const top = engine::WidgetSystem::Of(Ctx()).HitTest(centre);
  if (top == nullptr) return Refuse(line, "nothing takes the pointer at the button's centre");
  if (!IsSelfOrBelow(top, *button)) return Refuse(line, "covered by " + NodePath(*top));
  Tap(centre);
}

void ScriptPlayer::TapCell(const ScriptLine& line) {
  if (!GamePlayManager::HasInstance() || !GamePlayManager::Instance().fieldReady ||
      !GameCamera::HasInstance()) {
    return Refuse(line, "the field is not laid out yet");
  }
  // The index is not checked here: it relies on the parser's limits for column and row and on the
  // field being ready. Unlike Press, nothing tests what lies over the cell.
  const engine::Vec3 cell =
      GamePlayManager::Instance()
          .geometry.cellPosList[static_cast<std::size_t>(CellIndex(line.column, line.row))];
  Tap(GameCamera::Instance().WorldCamera().WorldToScreen({cell.x, cell.y}));
}

void ScriptPlayer::Type(const ScriptLine& line) {
  engine::WidgetSystem& widgets = engine::WidgetSystem::Of(Ctx());
  // A press only queues its events for the next input step, so a type line in the same frame comes
  // before that press has moved the focus. It has to fall in a later frame.
  if (widgets.Focused() == nullptr) return Refuse(line, "no text field has the keyboard");
  // As the window's keyboard would: the field takes it at the next input step.
  widgets.PushTextInput(line.target);
}

void ScriptPlayer::Tap(engine::Vec2 screen) {
  auto& pointer = Ctx().GetService<engine::PointerInput>();
  pointer.Push({engine::PointerEvent::Phase::Down, screen});
  pointer.Push({engine::PointerEvent::Phase::Up, screen});
}

void ScriptPlayer::Write(const ScriptLine& line) {
  const bool report = line.verb == ScriptVerb::Report;
  const auto& write = report ? writeReport : writeScreenshot;
  // A function that was not set and one that returns false are treated alike: counted and refused.
  if (write && write(line.target)) return;
  ++(report ? reportsNotWritten : screenshotsNotWritten);
  Refuse(line, report ? "the report could not be written" : "the screenshot could not be written");
}

void ScriptPlayer::Refuse(const ScriptLine& line, const std::string& why) {
  std::string text =
      "line " + std::to_string(line.lineNumber) + ": " + ScriptLineText(line) + ": " + why;
  spdlog::warn("script {}", text);
  refusals.push_back(std::move(text));
}

// Refused lines are part of linesPlayed, so a number below "lines" means that some had not come
// due.
nlohmann::json ScriptPlayer::Report() const {
  return {{"lines", lines.size()}, {"linesPlayed", linesPlayed}, {"refused", refusals}};
}

}  // namespace pellmire
