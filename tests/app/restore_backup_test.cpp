// --restore-backup brings a backup back (the save as it was is kept first),
// and a save moved aside as unreadable is made again from the newest backup,
// which the player is told of.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/exit_code.h"
#include "app/scene_assembly.h"
#include "engine/prefs/save_backups.h"
#include "engine/prefs/sqlite_prefs.h"
#include "engine/widgets/text.h"
#include "game/state/data_manager.h"
#include "game/state/game_types.h"
#include "tests/support/child_process.h"
#include "tests/support/raw_db.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/ui_fixture.h"
#include "ui/message_box_ui.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// Opens the save as a start does (backing it up) and sets the level.
void StartAndSetLevel(const fs::path& dataDir, int level) {
  // The backup is taken at the open, before the new level is set, so it holds the level of the
  // start before. The store closes on return, leaving the file free for the next start.
  auto opened = engine::SqlitePrefs::Open(dataDir);
  ASSERT_NE(opened.prefs, nullptr) << opened.error;
  opened.prefs->SetInt("gameLevel", level);
}

// Reads the file through ReadStoreFile, because Open would add a backup and upset the lists the
// tests compare. A file that can't be read fails the test and gives -1, as does one without a
// level, though that one adds no failure here.
int SavedLevel(const fs::path& file) {
  std::string error;
  const auto values = engine::SqlitePrefs::ReadStoreFile(file, error);
  EXPECT_TRUE(values.has_value()) << error;
  if (!values || !values->contains("gameLevel")) return -1;
  return std::get<int>(values->find("gameLevel")->second);
}

// Keeps the order of List, oldest first, so an expected {3, 9} checks the order as well as the
// contents.
std::vector<int> BackedUpLevels(const fs::path& dataDir) {
  std::vector<int> levels;
  for (const fs::path& backup : engine::SaveBackups(dataDir).List())
    levels.push_back(SavedLevel(backup));
  return levels;
}

TEST(RestoreBackup, LatestBringsBackTheNewestBackupAndKeepsTheSaveAsItWas) {
  const TempDir dir;
  StartAndSetLevel(dir.Path(), 3);   // nothing to back up yet
  StartAndSetLevel(dir.Path(), 9);   // backs up level 3
  StartAndSetLevel(dir.Path(), 12);  // backs up level 9
  ASSERT_EQ(BackedUpLevels(dir.Path()), (std::vector<int>{3, 9}));

  ASSERT_EQ(RunProgram({"--headless", "--sim-seconds", "0.1", "--data-dir", dir.Path().string(),
                        "--quiet", "--restore-backup", "latest"}),
            0);
  // Level 9 is the newest backup, not the 12 last played. The 12 joins the end of the list, so a
  // restore can itself be undone.
  EXPECT_EQ(SavedLevel(dir / "prefs.sqlite3"), 9);
  EXPECT_EQ(BackedUpLevels(dir.Path()), (std::vector<int>{3, 9, 12}))
      << "the save as it was is the newest backup";

  // A backup can also be named by its bare file name, without the folder. The front of the list is
  // the oldest, the one holding level 3.
  const std::string oldest = engine::SaveBackups(dir.Path()).List().front().filename().string();
  ASSERT_EQ(RunProgram({"--headless", "--sim-seconds", "0.1", "--data-dir", dir.Path().string(),
                        "--quiet", "--restore-backup", oldest}),
            0);
  EXPECT_EQ(SavedLevel(dir / "prefs.sqlite3"), 3);
}

TEST(RestoreBackup, AnUnknownOrUnreadableBackupStopsTheStartAndLeavesTheSave) {
  const TempDir dir;
  StartAndSetLevel(dir.Path(), 3);
  StartAndSetLevel(dir.Path(), 7);
  // The year 2099 in the name puts this file after the real backups, so "latest" picks it, and its
  // 4096 bytes of x are no SQLite database.
  WriteFileBytes(dir / "backups" / "prefs-2099-01-01T00-00-00.sqlite3", std::string(4096, 'x'));
  const std::string saved = ReadFileBytes(dir / "prefs.sqlite3");
  // The first two names match no backup; "latest" finds one that can't be read. Each must end in
  // the same exit code.
  for (const char* name : {"prefs-2001-01-01T00-00-00.sqlite3", "no-such", "latest"}) {
    EXPECT_EQ(RunProgram({"--headless", "--sim-seconds", "0.1", "--data-dir", dir.Path().string(),
                          "--quiet", "--restore-backup", name}),
              ToInt(ExitCode::SaveNotLoaded))
        << name;
  }
  EXPECT_EQ(SavedLevel(dir / "prefs.sqlite3"), 7);
}

TEST(DamagedSaveRun, AHeadlessRunGoesOnFromTheNewestBackupAndSaysSoOnce) {
  const TempDir dir;
  StartAndSetLevel(dir.Path(), 4);
  StartAndSetLevel(dir.Path(), 9);  // backs up level 4
  // The second start has made a backup, so there is a newest one to dereference. Its path is taken
  // before the damage, to compare with what the run prints.
  const fs::path newest = *engine::SaveBackups(dir.Path()).Newest();
  WriteFileBytes(dir / "prefs.sqlite3", std::string(5000, 'g'));
  const fs::path output = dir / "output.txt";
  // The game runs as a child process so that what it prints lands in a file the test can search.
  const pid_t game =
      StartChild(PELLMIRE_PROGRAM,
                 {"--headless", "--sim-seconds", "1", "--data-dir", dir.Path().string(), "--quiet"},
                 {.outputFile = output});
  ASSERT_EQ(WaitForChild(game), 0) << ReadFileBytes(output);
  const std::string text = ReadFileBytes(output);
  // The path is matched up to "corrupt-"; the rest of the file name is left open.
  const std::string line = "was moved to " + (dir / "prefs.sqlite3.corrupt-").string();
  ASSERT_THAT(text, ::testing::HasSubstr(line));
  // The first and the last match being at the same place means the text occurs once.
  EXPECT_EQ(text.find(line), text.rfind(line)) << "one line: " << text;
  // Searching from the message onwards requires the backup's path to follow the moved file's. The
  // ASSERT above guarantees a match; without one, substr would throw.
  EXPECT_THAT(text.substr(text.find(line)), ::testing::HasSubstr(newest.string()));
  // The 4 comes from the backup; the 9 set by the last start was in the file that was overwritten.
  EXPECT_EQ(SavedLevel(dir / "prefs.sqlite3"), 4);
}

// The game scene over a save file that could not be read at open.
class MovedAsideScene : public testing_ui::UiTest {};

TEST_F(MovedAsideScene, TheBoxNamesTheMovedFileAndTheBackupTheGameGoesOnFrom) {
  const TempDir dir;
  StartAndSetLevel(dir.Path(), 3);
  StartAndSetLevel(dir.Path(), 8);
  const fs::path newest = *engine::SaveBackups(dir.Path()).Newest();
  WriteFileBytes(dir / "prefs.sqlite3", std::string(5000, 'g'));

  auto opened = engine::SqlitePrefs::Open(dir.Path());
  ASSERT_NE(opened.prefs, nullptr) << opened.error;
  ASSERT_FALSE(opened.movedAside.empty());
  // The store goes in before the scene is loaded, so that the scene is built on the recovered
  // save.
  ctx.SetPrefs(std::move(opened.prefs));
  ctx.RegisterScene(kGameSceneName, AssembleGameScene);
  ctx.LoadScene(kGameSceneName);
  Advance(0.2);
  MessageBoxUI& box = *UIManager::Instance().messageBoxUI;
  ASSERT_TRUE(box.IsShow());
  EXPECT_THAT(box.contentText->text,
              ::testing::StartsWith("Your saved progress could not be read"));
  EXPECT_THAT(box.contentText->text, ::testing::HasSubstr(newest.string()));
  EXPECT_THAT(box.contentText->text,
              ::testing::HasSubstr(std::string((dir / "prefs.sqlite3.corrupt-").string())));
  // Going on from a backup leaves the backup itself readable and at level 3.
  EXPECT_EQ(SavedLevel(newest), 3);
  EXPECT_EQ(DataManager::Instance().curLevel, 3) << "the game plays on from the backup";
}

TEST_F(MovedAsideScene, ASaveDamagedWhileTheGamePlaysIsReplacedAndTheBoxSaysWhere) {
  const TempDir dir;
  {
    // The inner scope closes this store before the game's own open below, which then finds a
    // complete save.
    auto made = engine::SqlitePrefs::Open(dir.Path());
    ASSERT_NE(made.prefs, nullptr) << made.error;
    made.prefs->SetInt("ballCount1", 3);  // balls whose hits earn money the game writes
    made.prefs->SetInt("gameLevel", 5);
  }
  auto opened = engine::SqlitePrefs::Open(dir.Path());
  ASSERT_NE(opened.prefs, nullptr) << opened.error;
  // The reference is taken before the pointer is moved into ctx. The move hands over ownership but
  // leaves the object where it is, so save stays usable while ctx holds it.
  engine::SqlitePrefs& save = *opened.prefs;
  ctx.SetPrefs(std::move(opened.prefs));
  ctx.RegisterScene(kGameSceneName, AssembleGameScene);
  ctx.LoadScene(kGameSceneName);
  Advance(10);
  MessageBoxUI& box = *UIManager::Instance().messageBoxUI;
  // No box before the damage, so the one expected later can't be left over from the start.
  ASSERT_FALSE(box.IsShow());
  // Pending writes are finished first, so the bytes read next are the whole save and no late write
  // lands on the altered copy.
  ASSERT_TRUE(save.FinishWrites());
  // The index page made of no kind SQLite knows, then another program's write,
  // after which the game reads the pages from the disk again.
  std::string bytes = ReadFileBytes(dir / "prefs.sqlite3");
  ASSERT_GE(bytes.size(), 3u * 4096u);
  // Pages count from 1, so offset 8192 is the first byte of page 3. In a b-tree page that byte
  // gives the kind, and SQLite knows 2, 5, 10 and 13. The size check above makes sure the page
  // exists.
  bytes[2 * 4096] = 0x07;
  WriteFileBytes(dir / "prefs.sqlite3", bytes);
  // Writing the bytes goes past SQLite, so the open store could keep using its cached pages; a
  // commit from a second connection is what makes it drop them.
  testing_support::RawDb(dir / "prefs.sqlite3").Exec("PRAGMA user_version = 7");

  // Time for the balls to earn money, so that the game writes and meets the damaged page.
  Advance(30);
  EXPECT_TRUE(save.AllWritten()) << save.WriteError();
  ASSERT_TRUE(box.IsShow());
  EXPECT_THAT(box.contentText->text,
              ::testing::HasSubstr(std::string((dir / "prefs.sqlite3.corrupt-").string())));
  EXPECT_THAT(box.contentText->text, ::testing::HasSubstr("nothing is lost"));
  ASSERT_TRUE(save.FinishWrites());
  // integrity_check answers with the single row "ok" for a sound database, so the file now in
  // place no longer has the bad page.
  EXPECT_EQ(testing_support::RawDb(dir / "prefs.sqlite3").Rows("PRAGMA integrity_check"),
            (testing_support::Rows{{"ok"}}));
  // Compared with the level in play, not with 5, since the balls may have cleared levels in the 40
  // s played.
  EXPECT_EQ(SavedLevel(dir / "prefs.sqlite3"), DataManager::Instance().curLevel);
}

}  // namespace
}  // namespace pellmire
