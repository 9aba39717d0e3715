// "Wipe all data" in the assembled scene over a save file on disk, pressed by
// a finger: it asks first, Cancel keeps everything, OK keeps the save as a
// backup beside it and starts a new game on an empty save.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/node_path.h"
#include "engine/prefs/save_backups.h"
#include "engine/prefs/sqlite_prefs.h"
#include "engine/widgets/button.h"
#include "tests/app/offer_fixture.h"
#include "tests/support/temp_dir.h"
#include "ui/message_box_ui.h"
#include "ui/setting_panel.h"
#include "ui/setting_panel_layout.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBoxOk = "UIRootCanvas/MessageBoxUI/Root/CardHolder/Card/Buttons/OKBtn";
constexpr const char* kBoxCancel =
    "UIRootCanvas/MessageBoxUI/Root/CardHolder/Card/Buttons/CancelBtn";

class WipeAllDataTest : public OfferTest {
 protected:
  // The scene over <temp>/prefs.sqlite3 holding a game well under way.
  void StartOnFile() {
    auto opened = engine::SqlitePrefs::Open(dir.Path(), world.ctx.Clock());
    ASSERT_NE(opened.prefs, nullptr) << opened.error;
    save = opened.prefs.get();
    save->SetInt("gameLevel", 57);
    save->SetString("money", "12.5K");
    save->SetInt("ballCount1", 3);
    save->SetInt("goldCount", 9);
    world.ctx.SetPrefs(std::move(opened.prefs));
    world.prefs = nullptr;  // the memory store is gone
    AdSettings::Of(world.ctx).build.TopOn = true;
    engine::WidgetSystem::Of(world.ctx).SetScreenSize({1080, 1920});
    Start();
    ASSERT_TRUE(Press("MainPanelCanvas/Root/SystemButton[5]"));
    world.Advance(0.4);
    ASSERT_TRUE(panel->settingPanel->IsShow());
  }

  bool PressWipe() {
    return Press("SettingCanvas/Root/Card/Control[" + std::to_string(SettingPanelLayout::kWipeAll) +
                 "]");
  }

  testing_support::TempDir dir;
  engine::SqlitePrefs* save = nullptr;
};

TEST_F(WipeAllDataTest, CancelKeepsTheGameAndOkBacksTheSaveUpThenStartsANewGame) {
  StartOnFile();
  ASSERT_EQ(Store().curLevel, 57);
  const engine::SaveBackups backups(dir.Path());
  ASSERT_TRUE(backups.List().empty()) << "a new file has nothing to back up at open";

  // It asks first; Cancel leaves the game and its save as they were.
  ASSERT_TRUE(PressWipe());
  MessageBoxUI& box = *UIManager::Instance().messageBoxUI;
  ASSERT_TRUE(box.IsShow());
  EXPECT_TRUE(box.cancelButton->GetNode().ActiveSelf()) << "a question, with a way out";
  ASSERT_TRUE(Press(kBoxCancel));
  world.Advance(0.5);
  EXPECT_FALSE(box.IsShow());
  EXPECT_EQ(Store().curLevel, 57);
  EXPECT_EQ(save->GetInt("gameLevel", 0), 57);
  EXPECT_TRUE(backups.List().empty());

  // OK: the save is kept as a backup, then a new game starts. Money earned
  // just now, still held back by the money's 5 s schedule, is in it too.
  Store().AddMoney(1000);
  Store().AddMoney(500);
  const std::string moneyNow = Store().Money().ToString();
  ASSERT_NE(save->GetString("money"), moneyNow) << "the last money is held back";
  ASSERT_TRUE(PressWipe());
  ASSERT_TRUE(UIManager::Instance().messageBoxUI->IsShow());
  ASSERT_TRUE(Press(kBoxOk));
  world.Advance(0.5);
  ASSERT_EQ(backups.List().size(), 1U);
  std::string error;
  const auto kept = engine::SqlitePrefs::ReadStoreFile(backups.List().front(), error);
  ASSERT_TRUE(kept.has_value()) << error;
  ASSERT_TRUE(kept->contains("gameLevel"));
  EXPECT_EQ(std::get<int>(kept->find("gameLevel")->second), 57);
  EXPECT_EQ(std::get<int>(kept->find("ballCount1")->second), 3);
  ASSERT_TRUE(kept->contains("money"));
  EXPECT_EQ(std::get<std::string>(kept->find("money")->second), moneyNow);

  // The scene now playing is a new game's, on the same save file.
  EXPECT_EQ(Store().curLevel, 1);
  EXPECT_EQ(Store().totalBallCount, 0);
  EXPECT_EQ(Store().RunGold(), 0);
  EXPECT_EQ(Store().Money().ToString(), "20.00") << "a first start's money";
  EXPECT_EQ(save->GetInt("gameLevel", 1), 1);
  EXPECT_FALSE(save->HasKey("ballCount1"));
  EXPECT_TRUE(Field().ballList.empty());
  const MainPanel* main = world.ctx.FindObjectOfType<MainPanel>();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->totalBallCount.text, "BALLS\n0/30");
}

}  // namespace
}  // namespace pellmire
