// Scripted sessions: the parser's lines and refusals, and a script played on
// the assembled game scene and through the whole program.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/node_path.h"
#include "app/script.h"
#include "app/script_player.h"
#include "engine/widgets/selectable.h"
#include "engine/widgets/widget_system.h"
#include "game/field/brick.h"
#include "shell/ads/ad_settings.h"
#include "tests/app/panel_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// ---- The parser ----

TEST(ParseScript, EveryActionReadsBackAsItsOwnText) {
  // The last column is the line as it is written back: runs of blanks become one space and "3."
  // becomes "3". An empty one marks a line that must be refused. Cell 14 19 is the far corner of
  // the field; column 15 and row 20 are refused in the table of bad scripts.
  const struct {
    const char* line;
    ScriptVerb verb;
    const char* canonical;
  } cases[] = {
      {"at 1.5 press A/B[2]/C", ScriptVerb::Press, "at 1.5 press A/B[2]/C"},
      {"  at\t2   tap cell 14 19  ", ScriptVerb::TapCell, "at 2 tap cell 14 19"},
      {"at 0 tap cell 0 0", ScriptVerb::TapCell, "at 0 tap cell 0 0"},
      {"at 3. tap point 270 480.25", ScriptVerb::TapPoint, "at 3 tap point 270 480.25"},
      {"at 4 report -", ScriptVerb::Report, "at 4 report -"},
      {"at 4 type GIFT-2026_ab", ScriptVerb::Type, "at 4 type GIFT-2026_ab"},
      {"at 4 screenshot /tmp/a b.PNG", ScriptVerb::Screenshot, ""},  // a space splits the name
      {"at 5 screenshot /tmp/shot.PNG", ScriptVerb::Screenshot, "at 5 screenshot /tmp/shot.PNG"},
  };
  for (const auto& c : cases) {
    const ScriptParse parse = ParseScript(c.line);
    if (*c.canonical == '\0') {
      EXPECT_TRUE(parse.error) << c.line;
      continue;
    }
    // The message is built only when the check fails, so the error is not dereferenced while it is
    // empty.
    ASSERT_FALSE(parse.error) << c.line << ": " << Describe(*parse.error);
    ASSERT_EQ(parse.lines.size(), 1U) << c.line;
    EXPECT_EQ(parse.lines[0].verb, c.verb) << c.line;
    EXPECT_EQ(ScriptLineText(parse.lines[0]), c.canonical);
  }
}

TEST(ParseScript, CommentsAndBlankLinesKeepTheLineNumbers) {
  const ScriptParse parse =
      ParseScript("# a session\n\n   \r\nat 1 tap cell 3 4\r\n  # later\nat 1 tap point 5 6\n");
  ASSERT_FALSE(parse.error);
  ASSERT_EQ(parse.lines.size(), 2U);
  EXPECT_EQ(parse.lines[0].lineNumber, 4);
  EXPECT_EQ(parse.lines[0].column, 3);
  EXPECT_EQ(parse.lines[0].row, 4);
  EXPECT_EQ(parse.lines[1].lineNumber, 6);
  EXPECT_EQ(parse.lines[1].x, 5);
  EXPECT_EQ(parse.lines[1].y, 6);
}

TEST(ParseScript, StrayCarriageReturnsNeverEndUpInAFileName) {
  // Found by fuzzing: "-\r" was taken as the report's file name.
  const ScriptParse parse = ParseScript("at 2 report -\r\r\nat 3 screenshot\r shot.png\r\n");
  // Dropping one carriage return before the line break is not enough for "-\r\r\n", and the one
  // after "screenshot" has to count as a blank between two words.
  ASSERT_FALSE(parse.error) << parse.error->message;
  ASSERT_EQ(parse.lines.size(), 2U);
  EXPECT_EQ(parse.lines[0].target, "-");
  EXPECT_EQ(parse.lines[1].target, "shot.png");
}

// Scripts that must stop the run, with the line at fault and a word of what
// was expected there.
struct BadScript {
  const char* name;
  const char* text;
  // Counted from 1 with comments and blank lines included, as an editor shows it.
  int line;
  const char* expected;
};
// Used twice: on the parser alone, and through the whole program, where the same line number must
// reach the error output.
const BadScript kBadScripts[] = {
    {"unknown verb", "at 1 tap cell 1 1\nat 2 jump 3\n", 2, "expected press, tap"},
    {"bad number", "# start\nat 1x press A/B\n", 2, "seconds"},
    {"negative time", "at -1 report -\n", 1, "seconds"},
    {"time going back", "at 2 report -\n\nat 1.5 report -\n", 3, "at least 2"},
    {"missing path", "at 1 press\n", 1, "node path"},
    {"nothing to type", "at 1 type\n", 1, "text to type"},
    {"two words to type", "at 1 type AB CD\n", 1, "end of the line"},
    {"empty path segment", "at 1 press A//B\n", 1, "node path"},
    {"junk after the path", "at 1 press A/B C\n", 1, "end of the line"},
    {"junk after a cell", "at 1 tap cell 1 2 3\n", 1, "end of the line"},
    {"column off the field", "at 1 tap cell 15 0\n", 1, "column"},
    {"row off the field", "at 1 tap cell 0 20\n", 1, "row"},
    {"tap of neither kind", "at 1 tap brick 1 2\n", 1, "'cell' or 'point'"},
    {"screenshot not png", "at 1 screenshot shot.jpg\n", 1, ".png"},
    {"no at", "press A/B\n", 1, "at SECONDS"},
};

TEST(ParseScript, BadLinesNameTheirLineAndWhatWasExpected) {
  for (const BadScript& bad : kBadScripts) {
    const ScriptParse parse = ParseScript(bad.text);
    ASSERT_TRUE(parse.error) << bad.name;
    EXPECT_EQ(parse.error->lineNumber, bad.line) << bad.name;
    EXPECT_NE(parse.error->message.find(bad.expected), std::string::npos)
        << bad.name << ": " << parse.error->message;
    EXPECT_TRUE(parse.lines.empty()) << bad.name;
  }
}

// ---- On the assembled game scene ----

class ScriptSceneTest : public PanelTest {
 protected:
  // The path of the button a finger at `screen` would press.
  std::string ButtonPathAt(engine::Vec2 screen) {
    // The hit may be a label or picture inside the button, so the search climbs from it to the
    // nearest node that can be pressed.
    for (engine::Node* node = engine::WidgetSystem::Of(world.ctx).HitTest(screen); node != nullptr;
         node = node->Parent()) {
      if (node->GetComponent<engine::Selectable>() != nullptr) return NodePath(*node);
    }
    // The failure is recorded but does not stop the test, so the caller goes on with an empty
    // path.
    ADD_FAILURE() << "no button at " << screen.x << "," << screen.y;
    return {};
  }
  std::string UpgradesButtonPath() {
    // The path is found from where the layout puts the button, so the tests hold no node name that
    // a change of the scene would break.
    return ButtonPathAt(panel->layout.systemButtons[MainPanelLayout::kUpgrades].Center());
  }
  ScriptPlayer& Play(const std::string& text) {
    const ScriptParse parse = ParseScript(text);
    EXPECT_FALSE(parse.error) << Describe(*parse.error);
    // The scene owns the player, and the reference is good as long as its node is. Each call adds
    // another player, with its own lines and refusals.
    auto& player = world.ctx.CurrentScene().CreateNode("ScriptPlayer").AddComponent<ScriptPlayer>();
    player.lines = parse.lines;
    return player;
  }
};

TEST_F(ScriptSceneTest, EveryButtonHasAPathThatFindsIt) {
  AdSettings::Of(world.ctx).sponsorScreen = true;
  Start();
  const std::vector<std::string> paths = PressablePaths(world.ctx);
  // Guards the loop below, which would pass without checking anything if the list were empty.
  ASSERT_GT(paths.size(), 20U);
  for (const std::string& path : paths) {
    const engine::Node* node = FindNodeByPath(world.ctx, path);
    ASSERT_NE(node, nullptr) << path;
    // The round trip shows that paths are unique: if two buttons shared one, the search would find
    // the same node for both, and siblings of one name need an index such as B[2].
    EXPECT_EQ(NodePath(*node), path);
    EXPECT_NE(node->GetComponent<engine::Selectable>(), nullptr) << path;
  }
}

TEST_F(ScriptSceneTest, APressOnTheUpgradesButtonOpensTheUpgradesPanel) {
  Start();
  // Script times count from the start of the game clock, not from this call. Start has already
  // used part of the 0.5 s, which is why two steps of 0.2 s are enough to reach it.
  ScriptPlayer& player = Play("at 0.5 press " + UpgradesButtonPath() + "\n");
  world.Advance(0.2);
  EXPECT_FALSE(upgrades->IsShow());  // not before its time
  world.Advance(0.2);
  EXPECT_TRUE(upgrades->IsShow());
  EXPECT_EQ(player.linesPlayed, 1);
  EXPECT_TRUE(player.refusals.empty());
}

TEST_F(ScriptSceneTest, APressOnACoveredButtonIsRefusedAndReachesNothing) {
  Start();
  const std::string button = UpgradesButtonPath();
  const testing_support::LogCapture log;
  // The open panel's dimmed background covers the main panel's buttons; a
  // press let through would land on it and close the panel.
  ScriptPlayer& player = Play("at 0.5 press " + button + "\n# again\nat 1 press " + button + "\n");
  // The first press opens the panel and the second is tried while it is open; the panel still
  // showing is the proof that the second press reached nothing.
  world.Advance(1.2);
  EXPECT_TRUE(upgrades->IsShow());
  ASSERT_EQ(player.refusals.size(), 1U);
  EXPECT_EQ(player.refusals[0].rfind("line 3: ", 0), 0U) << player.refusals[0];
  EXPECT_NE(player.refusals[0].find("covered by UpgradesCanvas"), std::string::npos)
      << player.refusals[0];
  EXPECT_EQ(log.Count(spdlog::level::warn, "line 3: at 1 press " + button + ": covered by"), 1);
}

TEST_F(ScriptSceneTest, APressOnAHiddenButtonIsRefused) {
  Start();
  std::string hidden;
  for (const std::string& path : PressablePaths(world.ctx)) {
    // The list holds hidden buttons too; the last one found is kept, and which one it is does not
    // matter.
    if (!FindNodeByPath(world.ctx, path)->ActiveInHierarchy()) hidden = path;
  }
  ASSERT_FALSE(hidden.empty());
  const testing_support::LogCapture log;
  ScriptPlayer& player = Play("at 0.5 press " + hidden + "\n");
  world.Advance(0.4);
  EXPECT_EQ(
      log.Count(spdlog::level::warn, "line 1: at 0.5 press " + hidden + ": the button is hidden"),
      1);
  EXPECT_EQ(player.refusals.size(), 1U);
}

TEST_F(ScriptSceneTest, ATapOnACellDamagesTheBrickThereAndNoOther) {
  Start();
  const FieldGeometry& field = Field().geometry;
  std::vector<const Brick*> standing;
  for (const Brick* brick : Field().bricksList) {
    if (!brick->IsHide()) standing.push_back(brick);
  }
  // The loop takes the first and the last standing brick, which must be two different ones for the
  // test to cover two cells.
  ASSERT_GE(standing.size(), 2U);
  for (const Brick* target : {standing.front(), standing.back()}) {
    const engine::Vec3 at = target->GetNode().Position();
    // The distance from the field's lower left corner in cell sizes, rounded down, is the cell:
    // 2.5 cell widths to the right is column 2. Rows count upwards from the bottom.
    const int column = static_cast<int>(std::floor((at.x - field.bottomLeft.x) / field.cellWidth));
    const int row = static_cast<int>(std::floor((at.y - field.bottomLeft.y) / field.cellHeight));
    // The hit points of the whole list are noted, hidden bricks included, so damage to any other
    // brick shows as well. The comparison goes by index and relies on the list keeping its order
    // during the tap.
    std::vector<int> before;
    for (const Brick* brick : Field().bricksList)
      before.push_back(brick->hp);
    // The second round starts later than the first, so the tap is timed from the clock's present
    // value; a fixed time would already have passed.
    const double now = world.ctx.Time().Now();
    Play("at " + std::to_string(now + 0.1) + " tap cell " + std::to_string(column) + " " +
         std::to_string(row) + "\n");
    world.Advance(0.2);
    for (std::size_t i = 0; i < Field().bricksList.size(); ++i) {
      const Brick* brick = Field().bricksList[i];
      // The target must lose exactly one tap's damage and all others 0, so a tap that lands twice
      // fails too.
      EXPECT_EQ(brick->hp, before[i] - (brick == target ? Store().Counters().TapDamage() : 0))
          << "cell " << column << " " << row;
    }
  }
}

// ---- Through the whole program ----

// Paths of the game as the code names them: the upgrades button, and a button
// hidden at start.
struct GamePaths {
  std::string upgradesButton;
  std::string hidden;
};

// Lets a plain TEST borrow the scene fixture to look up paths. It is made and called by hand, so
// googletest does not run SetUp or TearDown for it.
class ScriptPathsProbe : public ScriptSceneTest {
 public:
  // The base class leaves this pure virtual, and without a body the probe could not be created.
  void TestBody() override {}
  GamePaths Probe() {
    Start();
    GamePaths paths{UpgradesButtonPath(), {}};
    for (const std::string& path : PressablePaths(world.ctx)) {
      if (!FindNodeByPath(world.ctx, path)->ActiveInHierarchy()) paths.hidden = path;
    }
    return paths;
  }
};

TEST(ScriptRun, BadScriptsStopBeforeAnythingIsPlayed) {
  for (const BadScript& bad : kBadScripts) {
    const TempDir dir;
    WriteFileBytes(dir / "session.txt", bad.text);
    std::ostringstream errors;
    // The program runs inside this process, so its error text is caught by swapping the stream's
    // buffer. It must be put back before the local buffer goes away, or later output would go to a
    // destroyed object.
    std::streambuf* const previous = std::cerr.rdbuf(errors.rdbuf());
    const int exit =
        RunProgram({"--headless", "--quiet", "--data-dir", (dir / "save").string(), "--script",
                    (dir / "session.txt").string(), "--report", (dir / "report.json").string()});
    std::cerr.rdbuf(previous);
    EXPECT_EQ(exit, 105) << bad.name;
    EXPECT_NE(errors.str().find("line " + std::to_string(bad.line) + ": "), std::string::npos)
        << bad.name << ": " << errors.str();
    // Neither the save folder nor the report may exist, which shows that the script is checked
    // before the program touches either.
    EXPECT_FALSE(fs::exists(dir / "save")) << bad.name;
    EXPECT_FALSE(fs::exists(dir / "report.json")) << bad.name;
  }
}

TEST(ScriptRun, AReportLineWritesTheStateOfThatMoment) {
  const TempDir dir;
  const TempDir stopped;
  std::string taps;
  // One tap in each of the 20 rows of column 7, from 0.5 s to 0.5 + 0.05 * 19 = 1.45 s, all before
  // the report at 2 s.
  for (int row = 0; row < 20; ++row)
    taps += "at " + std::to_string(0.5 + 0.05 * row) + " tap cell 7 " + std::to_string(row) + "\n";
  WriteFileBytes(dir / "session.txt", taps + "at 2 report " + (dir / "at2.json").string() + "\n");
  ASSERT_EQ(RunProgram({"--headless", "--quiet", "--seed", "5", "--data-dir",
                        (dir / "save").string(), "--script", (dir / "session.txt").string(),
                        "--report", (dir / "end.json").string()}),
            0);
  nlohmann::json at2 = ReadReport(dir / "at2.json");
  const nlohmann::json end = ReadReport(dir / "end.json");
  ASSERT_TRUE(at2.is_object());
  ASSERT_TRUE(end.is_object());
  // Without --sim-seconds the run goes one second past the last line.
  EXPECT_EQ(end["run"]["gameSeconds"], 3.0);
  EXPECT_EQ(at2["run"]["gameSeconds"], 2.0);
  // 20 taps and the report line, which counts itself as played by the time it writes.
  EXPECT_EQ(at2["script"]["linesPlayed"], 21);
  // Written inside the frame that reaches 2 s, before that frame is counted.
  EXPECT_EQ(at2["run"]["frames"], 99);
  // The same taps in a run that stops at 2 s leave the same state.
  WriteFileBytes(stopped / "session.txt", taps);
  ASSERT_EQ(RunProgram({"--headless", "--quiet", "--seed", "5", "--sim-seconds", "2", "--data-dir",
                        (stopped / "save").string(), "--script", (stopped / "session.txt").string(),
                        "--report", (stopped / "end.json").string()}),
            0);
  nlohmann::json stoppedAt2 = ReadReport(stopped / "end.json");
  // 100 frames for 2 s means steps of 0.02 s. This report is written after the last frame is
  // counted, so it has one more than the 99 above.
  EXPECT_EQ(stoppedAt2["run"]["frames"], 100);
  // These two parts differ by design, 21 lines against 20 and 99 frames against 100; all that is
  // left must be the same text.
  for (nlohmann::json* report : {&at2, &stoppedAt2}) {
    report->erase("script");
    (*report)["run"].erase("frames");
  }
  EXPECT_EQ(at2.dump(1), stoppedAt2.dump(1));
}

TEST(ScriptRun, ARefusedPressIsLoggedWithItsLineAndTheRunGoesOn) {
  // The probe is a temporary, so its world is gone at the end of this line, before the program
  // builds its own; the paths are copies and stay.
  const GamePaths paths = ScriptPathsProbe().Probe();
  const TempDir dir;
  WriteFileBytes(dir / "session.txt", "at 1 press " + paths.hidden + "\nat 2 press " +
                                          paths.upgradesButton + "\nat 3 press " +
                                          paths.upgradesButton + "\n");
  const testing_support::LogCapture log;
  // The program makes its own logger unless one of that name is there; this
  // one writes to the capture.
  spdlog::register_logger(spdlog::default_logger()->clone("pellmire"));
  ASSERT_EQ(RunProgram({"--headless", "--quiet", "--data-dir", (dir / "save").string(), "--script",
                        (dir / "session.txt").string(), "--report", (dir / "end.json").string()}),
            0);
  EXPECT_EQ(log.Count(spdlog::level::warn,
                      "line 1: at 1 press " + paths.hidden + ": the button is hidden"),
            1);
  EXPECT_EQ(
      log.Count(spdlog::level::warn, "line 3: at 3 press " + paths.upgradesButton + ": covered by"),
      1);
  // Registering a name that is already there throws, and a logger left behind would be taken up by
  // later runs of the program in this process.
  spdlog::drop("pellmire");
  const nlohmann::json end = ReadReport(dir / "end.json");
  // A refused line counts as played: all 3 are counted, and 2 of them are listed as refused.
  EXPECT_EQ(end["script"]["linesPlayed"], 3);
  EXPECT_EQ(end["script"]["refused"].size(), 2U);
}

TEST(ScriptRun, TheSameScriptTwiceGivesTheSameReportByteForByte) {
  const GamePaths paths = ScriptPathsProbe().Probe();
  const std::string script = "at 0.5 tap cell 7 10\nat 0.7 tap point 270 480\nat 1 press " +
                             paths.upgradesButton + "\nat 1.5 tap cell 3 3\nat 4 press " +
                             paths.upgradesButton + "\n";
  std::string reports[2];
  for (std::string& report : reports) {
    // A new folder for each run, since a second run on the first one's save would start from
    // another state. With the same seed as well, nothing that changes from run to run, such as the
    // folder's path, may get into the report.
    const TempDir dir;
    WriteFileBytes(dir / "session.txt", script);
    ASSERT_EQ(RunProgram({"--headless", "--quiet", "--seed", "9", "--sim-seconds", "20",
                          "--data-dir", (dir / "save").string(), "--script",
                          (dir / "session.txt").string(), "--report", (dir / "end.json").string()}),
              0);
    report = ReadFileBytes(dir / "end.json");
  }
  // Two reports that could not be read would both be empty and so equal; this rules that out.
  EXPECT_FALSE(reports[0].empty());
  EXPECT_EQ(reports[0], reports[1]);
}

}  // namespace
}  // namespace pellmire
