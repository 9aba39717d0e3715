// A run whose disk refuses the save: the player is told once in the window,
// a script by the exit code and one line naming the save.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/exit_code.h"
#include "app/scene_assembly.h"
#include "engine/core/context.h"
#include "engine/prefs/sqlite_prefs.h"
#include "engine/widgets/text.h"
#include "game/state/game_types.h"
#include "tests/support/child_process.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/run_program.h"
#include "tests/support/small_file_system.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/ui_fixture.h"
#include "ui/message_box_ui.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

TEST(SaveNotWritten, HeadlessRunOnAFullDiskExitsFiveWithALineNamingTheSave) {
  const TempDir dir;
  const fs::path output = dir / "output.txt";
  // Room for the new save and a few of the game's first writes, then no more.
  const pid_t child =
      testing_support::StartChild(PELLMIRE_PROGRAM,
                                  {"--headless", "--autoplay", "--sim-seconds", "600", "--data-dir",
                                   (dir / "save").string(), "--quiet"},
                                  {.outputFile = output, .fileSizeLimit = 48 * 1024});
  // The limit holds for each file by itself, 48 * 1024 = 49152 bytes, so the save can be created
  // and begun before a write is refused.
  EXPECT_EQ(testing_support::WaitForChild(child), ToInt(ExitCode::SaveNotWritten))
      << ReadFileBytes(output);
  const std::string text = ReadFileBytes(output);
  EXPECT_THAT(text, ::testing::HasSubstr("the progress of this run is not saved"));
  EXPECT_THAT(text, ::testing::HasSubstr((dir / "save" / "prefs.sqlite3").string()));
  // This is SQLite's own text for the failure, so the line gives the cause as well as the file.
  EXPECT_THAT(text, ::testing::HasSubstr("disk I/O error"));
}

TEST(SaveNotWritten, AFileSizeLimitAsUlimitSetsItTakesTheSamePathAsAFullDisk) {
  const TempDir dir;
  const fs::path output = dir / "output.txt";
  // A write past the limit raises SIGXFSZ, whose default action kills the process. Here the child
  // starts without that signal ignored for it, so reaching the exit code at all shows that the
  // program deals with the signal itself.
  const pid_t child = testing_support::StartChild(
      PELLMIRE_PROGRAM,
      {"--headless", "--autoplay", "--sim-seconds", "600", "--data-dir", (dir / "save").string(),
       "--quiet"},
      {.outputFile = output, .fileSizeLimit = 48 * 1024, .fileSizeSignalIgnored = false});
  EXPECT_EQ(testing_support::WaitForChild(child), ToInt(ExitCode::SaveNotWritten))
      << ReadFileBytes(output);
  EXPECT_THAT(ReadFileBytes(output),
              ::testing::HasSubstr("the progress of this run is not saved: "));
}

// A disk of 1 MB holds a save of a few pages many times over; only the
// journal, growing with every write until SQLite folds it back, fills it.
// The runs before the long one: none (a new save), or a short one.
class NearlyFullDisk : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(NearlyFullDisk, TakesEveryWriteOnceTheJournalIsFoldedIn) {
  const SmallFileSystem disk(1024 * 1024);
  // Mounting a file system needs rights that not every machine gives, so the test is skipped with
  // the reason rather than failed.
  if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
  const fs::path data = disk.Path() / "save";
  // The output and the report lie outside the small disk, so they take none of its room and can
  // still be written once it is full.
  const TempDir elsewhere;
  const fs::path output = elsewhere / "output.txt";
  const fs::path report = elsewhere / "report.json";
  // The runs share one data folder, so a later run goes on from the save the earlier one left; the
  // checks after the loop look at the last run's report.
  for (const std::string& seconds : GetParam()) {
    const pid_t child = testing_support::StartChild(
        PELLMIRE_PROGRAM,
        {"--headless", "--autoplay", "--sim-seconds", seconds, "--data-dir", data.string(),
         "--quiet", "--report", report.string()},
        {.outputFile = output});
    ASSERT_EQ(testing_support::WaitForChild(child), 0) << seconds << ": " << ReadFileBytes(output);
  }
  // Without this check the test would also pass on a disk that never filled, and would prove
  // nothing about folding the journal back.
  EXPECT_THAT(ReadFileBytes(output), ::testing::HasSubstr("the disk of the save file"))
      << "the disk did fill up";
  const int level = ReadReport(report)["state"]["curLevel"].get<int>();
  // The save is opened afresh after the program has ended, so the level is read from the disk and
  // compared with the one the game had in memory when it reported.
  auto opened = engine::SqlitePrefs::Open(data);
  ASSERT_NE(opened.prefs, nullptr) << opened.error;
  EXPECT_EQ(opened.prefs->GetInt("gameLevel"), level);
}

INSTANTIATE_TEST_SUITE_P(Saves, NearlyFullDisk,
                         ::testing::Values(std::vector<std::string>{"2000"},
                                           std::vector<std::string>{"100", "2000"}),
                         [](const ::testing::TestParamInfo<std::vector<std::string>>& info) {
                           // The name is picked by the number of runs: one run means a new save,
                           // two mean that an earlier run left one. It becomes part of the test's
                           // name, where googletest takes no spaces.
                           return info.param.size() == 1 ? "NewSave" : "SaveOfAnEarlierRun";
                         });

// The counterpart of the runs with 48 KB: the same arguments with room to spare end in 0, so the
// other exit code comes from the limit and not from the run itself.
TEST(SaveNotWritten, HeadlessRunWithRoomForEveryWriteExitsZero) {
  const TempDir dir;
  const pid_t child =
      testing_support::StartChild(PELLMIRE_PROGRAM,
                                  {"--headless", "--autoplay", "--sim-seconds", "600", "--data-dir",
                                   (dir / "save").string(), "--quiet"},
                                  {.outputFile = {}, .fileSizeLimit = 8 * 1024 * 1024});
  EXPECT_EQ(testing_support::WaitForChild(child), 0);
}

// The game scene over a real save file whose disk fills up while it plays;
// the save has balls, whose hits earn money that the game writes.
class SaveNotWrittenScene : public testing_ui::UiTest {
 protected:
  void SetUp() override {
    {
      // The first store is closed at the end of this block, so the game below loads these values
      // from the file and not from a store still open.
      auto made = engine::SqlitePrefs::Open(dir.Path());
      ASSERT_NE(made.prefs, nullptr) << made.error;
      made.prefs->SetInt("ballCount1", 3);
      made.prefs->SetInt("gameLevel", 5);
    }
    auto opened = engine::SqlitePrefs::Open(dir.Path());
    ASSERT_NE(opened.prefs, nullptr) << opened.error;
    // The plain pointer is taken before the move, which leaves opened.prefs empty; from then on
    // the context owns the store and the pointer merely looks at it.
    save = opened.prefs.get();
    // The store must be in place before the scene loads, because the scene reads its state from it
    // while starting.
    ctx.SetPrefs(std::move(opened.prefs));
    ctx.RegisterScene(kGameSceneName, AssembleGameScene);
    ctx.LoadScene(kGameSceneName);
    Advance(0.2);
    ui = &UIManager::Instance();
  }

  TempDir dir;
  engine::SqlitePrefs* save = nullptr;
};

TEST_F(SaveNotWrittenScene, TheBoxTellsTheReasonOnceAndTheValuesLandWhenTheDiskComesBack) {
  MessageBoxUI& box = *ui->messageBoxUI;
  Advance(30);
  // The baseline: with a working disk the game's writes land and no box is open, so what follows
  // is due to the limit.
  ASSERT_TRUE(save->AllWritten());
  ASSERT_FALSE(box.IsShow());
  {
    // The limit is the journal's present size, so a write that would make it longer fails from
    // here on. It holds until the end of the block, which stands for the disk coming back.
    const testing_support::FileSizeLimit full(fs::file_size(dir / "prefs.sqlite3-wal"));
    Advance(30);
    ASSERT_FALSE(save->AllWritten()) << "the game wrote nothing in 30 s";
    ASSERT_TRUE(box.IsShow());
    EXPECT_EQ(box.contentText->text,
              "Your progress cannot be saved: disk I/O error. The game keeps it and saves it as "
              "soon as the disk takes it again.");
    // The box has to be closed first; if it stayed open, a second showing could not be told from
    // the first.
    TapOn(*box.okButton);
    EXPECT_FALSE(box.IsShow());
    const std::size_t failed = save->FailedWrites();
    Advance(60);
    // More writes must have failed since the box was closed, or its staying closed would say
    // nothing about being shown once.
    EXPECT_GT(save->FailedWrites(), failed) << "the game went on writing";
    EXPECT_FALSE(box.IsShow()) << "the player was told once";
  }
  Advance(30);
  // The test sets no value again: what failed to land during the block is written by the game and
  // its store within these 30 s.
  EXPECT_TRUE(save->AllWritten());
  EXPECT_FALSE(box.IsShow());
}

}  // namespace
}  // namespace pellmire
