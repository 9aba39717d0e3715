// Offline earnings taken, then the game killed at once: the save holds the
// money paid and the moment it was paid from, never the moment without the
// money.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "app/scene_assembly.h"
#include "engine/prefs/sqlite_prefs.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_system.h"
#include "game/state/data_manager.h"
#include "shell/ads/ad_settings.h"
#include "tests/support/child_process.h"
#include "tests/support/pointer_press.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_context.h"
#include "ui/layout/built_panel.h"
#include "ui/layout/offline_panel_ids.h"
#include "ui/localization_config.h"
#include "ui/offline_panel.h"
#include "ui/panel_registry.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;

// The child's save folder, set by the parent before it starts this program
// again with only the child's test selected.
constexpr const char* kChildFolder = "PELLMIRE_OFFLINE_KILL_DIR";
constexpr std::int64_t kNow = 63900000000;  // some day in 2026, in seconds since year 1
constexpr std::int64_t kAway = 36000;       // ten hours: five are paid
// One BASIC ball of power 12 for 300 minutes.
constexpr double kReward = 12.0 * 300;

// The marker the child leaves once the reward is taken; it then waits to be
// killed, well inside the 5 s between two throttled money writes.
fs::path TakenMarker(const fs::path& folder) {
  return folder / "taken";
}

// The child: a save at level 5 left ten hours ago, the game scene started
// over it, the get button pressed where it is drawn at 0.5 s, and at 0.6 s
// the marker; then nothing more until the kill.
TEST(OfflineTakeThenKill, DISABLED_TakesTheOfflineRewardAndWaits) {
  const char* folder = std::getenv(kChildFolder);
  if (folder == nullptr) GTEST_SKIP() << "started by AKillRightAfterTakingKeepsTheMoney only";
  testing_support::TestWorld world;
  auto opened = engine::SqlitePrefs::Open(folder);
  ASSERT_NE(opened.prefs, nullptr) << opened.error;
  engine::PrefsStore& save = *opened.prefs;
  save.SetInt("gameLevel", 5);
  save.SetInt("ballCount1", 1);
  save.SetInt("powerLevel1", 12);
  save.SetString("offlineStartTime", std::to_string(kNow - kAway));
  world.ctx.SetPrefs(std::move(opened.prefs));
  world.ctx.Clock().SetStandIn([] { return kNow; });
  LocalizationConfig::Of(world.ctx).commandLineLanguage = LanguageId::English;
  AdSettings::Of(world.ctx).build.TopOn = true;
  engine::WidgetSystem::Of(world.ctx).SetScreenSize({1080, 1920});
  world.ctx.RegisterScene(kGameSceneName, AssembleGameScene);
  world.ctx.LoadScene(kGameSceneName);
  world.Advance(0.46);
  const OfflinePanel* panel = world.ctx.FindObjectOfType<OfflinePanel>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->IsShow());
  const layout::BuiltPanel* built = nullptr;
  for (const RegisteredPanel& entry : PanelRegistry::Of(world.ctx).Panels()) {
    if (entry.panel == panel) built = entry.built;
  }
  ASSERT_NE(built, nullptr);
  engine::WidgetSystem::Of(world.ctx).UpdateLayout();
  testing_support::PressAt(world, built->RectAt(OfflinePanelWidget::Get).ScreenRect().Center());
  ASSERT_FALSE(panel->IsShow()) << "the press took the reward";
  world.Advance(0.1);
  { std::ofstream(TakenMarker(folder)) << DataManager::Instance().Money().ToString(); }
  for (;;)
    std::this_thread::sleep_for(std::chrono::seconds(1));
}

TEST(OfflineTakeThenKill, AKillRightAfterTakingKeepsTheMoneyAndTheMomentItWasPaidFrom) {
  const testing_support::TempDir dir;
  const fs::path data = dir / "save";
  fs::create_directories(data);
  ASSERT_EQ(setenv(kChildFolder, data.c_str(), 1), 0);
  const pid_t child = testing_support::StartChild(
      "/proc/self/exe",
      {"--gtest_filter=OfflineTakeThenKill.DISABLED_TakesTheOfflineRewardAndWaits",
       "--gtest_also_run_disabled_tests"});
  // Bounded: a sanitizer build on two cores starts the scene in well under this.
  bool taken = false;
  for (int wait = 0; wait < 600 && !taken; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    taken = fs::exists(TakenMarker(data));
  }
  kill(child, SIGKILL);
  ASSERT_EQ(testing_support::WaitForChild(child), 128 + SIGKILL);
  unsetenv(kChildFolder);
  ASSERT_TRUE(taken) << "the child never took the reward";

  auto opened = engine::SqlitePrefs::Open(data);
  ASSERT_NE(opened.prefs, nullptr) << opened.error;
  const BigNumber money = BigNumber::Parse(opened.prefs->GetString("money", ""));
  // The start's 20 and the reward; the ball's hits of the first second may
  // or may not have been written with it.
  EXPECT_GE(money.ToDouble(), 20 + kReward)
      << "money \"" << opened.prefs->GetString("money", "") << "\"";
  EXPECT_EQ(opened.prefs->GetString("offlineStartTime", ""), std::to_string(kNow))
      << "the next absence counts from the moment it was paid";
}

}  // namespace
}  // namespace pellmire
