// The prestige panel's claim and purchase killed between any two of their
// writes: the game is a child process running the assembled scene, pressing
// the panel's buttons, and it dies just before its k-th write to the save
// file, for every k the step makes. The save it leaves holds the step whole
// or not at all: a claim with its balls kept by the retain skill, a bought
// level with its gold spent.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/scene_assembly.h"
#include "engine/prefs/sqlite_prefs.h"
#include "engine/widgets/widget_system.h"
#include "shell/ads/ad_settings.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_context.h"
#include "ui/localization_config.h"
#include "ui/main_panel.h"
#include "ui/prestige_panel.h"
#include "ui/prestige_panel_item.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;

// Set by the parent for the child: the save folder, the step, and the write
// the child dies before.
constexpr const char* kFolderVar = "PELLMIRE_PRESTIGE_KILL_DIR";
constexpr const char* kStepVar = "PELLMIRE_PRESTIGE_KILL_STEP";
constexpr const char* kWriteVar = "PELLMIRE_PRESTIGE_KILL_WRITE";
// The child's exit when the step ended before the write it was to die at.
constexpr int kStepWhole = 3;

// The save file, with a kill just before the k-th write once armed.
class KillBeforeWrite final : public engine::PrefsStore {
 public:
  KillBeforeWrite(std::unique_ptr<engine::PrefsStore> inner, int killAt)
      : inner_(std::move(inner)), killAt_(killAt) {}
  void Arm() { armed_ = true; }
  void Disarm() { armed_ = false; }

  int GetInt(std::string_view key, int d) const override { return inner_->GetInt(key, d); }
  float GetFloat(std::string_view key, float d) const override { return inner_->GetFloat(key, d); }
  std::string GetString(std::string_view key, std::string_view d) const override {
    return inner_->GetString(key, d);
  }
  void SetInt(std::string_view key, int value) override {
    BeforeWrite();
    inner_->SetInt(key, value);
  }
  void SetFloat(std::string_view key, float value) override {
    BeforeWrite();
    inner_->SetFloat(key, value);
  }
  void SetString(std::string_view key, std::string_view value) override {
    BeforeWrite();
    inner_->SetString(key, value);
  }
  bool HasKey(std::string_view key) const override { return inner_->HasKey(key); }
  void DeleteKey(std::string_view key) override {
    BeforeWrite();
    inner_->DeleteKey(key);
  }
  void DeleteAll() override {
    BeforeWrite();
    inner_->DeleteAll();
  }
  void BeginBatch() override { inner_->BeginBatch(); }
  void EndBatch() override { inner_->EndBatch(); }

 private:
  void BeforeWrite() {
    if (armed_ && ++writes_ == killAt_) raise(SIGKILL);
  }
  std::unique_ptr<engine::PrefsStore> inner_;
  int killAt_;
  int writes_ = 0;
  bool armed_ = false;
};

// The save both steps start from: a run at level 57 with 3 gold and two
// BASIC balls, the BASIC retain skill owned, and 1000 spendable gold.
void WriteStartSave(const fs::path& folder) {
  auto opened = engine::SqlitePrefs::Open(folder);
  ASSERT_NE(opened.prefs, nullptr) << opened.error;
  engine::PrefsStore& save = *opened.prefs;
  save.SetInt("gameLevel", 57);
  save.SetInt("goldCount", 3);
  save.SetInt("ballCount1", 2);
  save.SetInt("isGetSkill31", 1);
  save.SetInt("cuGoldCount", 1000);
  save.SetInt("reach101", 1);
}

// The child: the game on the save, the prestige panel opened by its button,
// then the claim (claim, confirm) or the purchase of a ball-power level.
TEST(PrestigeStepChild, DISABLED_RunsTheStepAndDiesBeforeItsWrite) {
  const char* folder = std::getenv(kFolderVar);
  const char* step = std::getenv(kStepVar);
  const char* write = std::getenv(kWriteVar);
  if (folder == nullptr || step == nullptr || write == nullptr)
    GTEST_SKIP() << "started by PrestigeStepKilled only";
  testing_support::TestWorld world;
  auto opened = engine::SqlitePrefs::Open(folder);
  ASSERT_NE(opened.prefs, nullptr) << opened.error;
  auto save = std::make_unique<KillBeforeWrite>(std::move(opened.prefs), std::atoi(write));
  KillBeforeWrite& file = *save;
  world.ctx.SetPrefs(std::move(save));
  LocalizationConfig::Of(world.ctx).commandLineLanguage = LanguageId::English;
  engine::WidgetSystem::Of(world.ctx).SetScreenSize({1080, 1920});
  world.ctx.RegisterScene(kGameSceneName, AssembleGameScene);
  world.ctx.LoadScene(kGameSceneName);
  world.Advance(0.5);
  auto* main = world.ctx.FindObjectOfType<MainPanel>();
  auto* prestige = world.ctx.FindObjectOfType<PrestigePanel>();
  ASSERT_NE(main, nullptr);
  ASSERT_NE(prestige, nullptr);
  main->prestigeBtn.Click();
  ASSERT_TRUE(prestige->IsShow());
  if (std::string_view(step) == "claim") {
    prestige->claimBtn.Click();
    ASSERT_TRUE(prestige->dialogShown);
    file.Arm();
    prestige->confirmBtn.Click();
  } else {
    file.Arm();
    prestige->itemList.at(2)->buyBtn.Click();
  }
  file.Disarm();
  std::_Exit(kStepWhole);
}

// What the save left says: "before", "after", or what does not fit either.
std::string ClaimSaveState(const engine::PrefsStore& save) {
  const bool before = save.GetInt("prestigeC") == 0 && save.GetInt("goldCount") == 3 &&
                      save.GetInt("gameLevel") == 57 && save.GetInt("ballCount1") == 2 &&
                      save.GetInt("cuGoldCount") == 1000;
  const bool after = save.GetInt("prestigeC") == 1 && save.GetInt("goldCount") == 0 &&
                     save.GetInt("gameLevel") == 5 && save.GetInt("ballCount1") == 2 &&
                     save.GetInt("cuGoldCount") == 1003 && save.GetString("money") == "50.00";
  if (before) return "before";
  if (after) return "after";
  return "claims " + std::to_string(save.GetInt("prestigeC")) + ", gold " +
         std::to_string(save.GetInt("goldCount")) + ", level " +
         std::to_string(save.GetInt("gameLevel")) + ", BASIC balls " +
         std::to_string(save.GetInt("ballCount1")) + ", spendable gold " +
         std::to_string(save.GetInt("cuGoldCount")) + ", money " + save.GetString("money");
}

std::string BuySaveState(const engine::PrefsStore& save) {
  const int level = save.GetInt("prestigeLevel2");
  const int gold = save.GetInt("cuGoldCount");
  if (level == 0 && gold == 1000) return "before";
  if (level == 1 && gold == 995) return "after";  // the first ball-power level costs 5
  return "ball-power level " + std::to_string(level) + ", spendable gold " + std::to_string(gold);
}

class PrestigeStepKilled : public ::testing::TestWithParam<const char*> {};

TEST_P(PrestigeStepKilled, BeforeAnyWriteTheSaveHoldsTheWholeStepOrNone) {
  const std::string step = GetParam();
  const auto state = step == "claim" ? ClaimSaveState : BuySaveState;
  const testing_support::TempDir dir;
  ASSERT_EQ(setenv(kStepVar, step.c_str(), 1), 0);
  // The children of a few kill points run side by side, until one of them
  // finishes the step before its kill point.
  constexpr int kSideBySide = 8;
  int lastWrite = 0;
  bool whole = false;
  while (!whole && lastWrite < 200) {
    std::vector<std::pair<int, pid_t>> children;
    for (int i = 0; i < kSideBySide; ++i) {
      const int write = ++lastWrite;
      const fs::path folder = dir / ("kill-before-" + std::to_string(write));
      WriteStartSave(folder);
      ASSERT_EQ(setenv(kFolderVar, folder.c_str(), 1), 0);
      ASSERT_EQ(setenv(kWriteVar, std::to_string(write).c_str(), 1), 0);
      children.emplace_back(
          write, testing_support::StartChild(
                     "/proc/self/exe",
                     {"--gtest_filter=PrestigeStepChild.DISABLED_RunsTheStepAndDiesBeforeItsWrite",
                      "--gtest_also_run_disabled_tests"}));
    }
    for (const auto& [write, child] : children) {
      const int code = testing_support::WaitForChild(child);
      const bool ranWhole = code == kStepWhole;
      EXPECT_TRUE(ranWhole || code == 128 + SIGKILL) << "write " << write << ": exit " << code;
      whole = whole || ranWhole;
      auto opened = engine::SqlitePrefs::Open(dir / ("kill-before-" + std::to_string(write)));
      ASSERT_NE(opened.prefs, nullptr) << opened.error;
      const std::string left = state(*opened.prefs);
      EXPECT_TRUE(left == "before" || left == "after")
          << "killed before write " << write << ": " << left;
      if (ranWhole) {
        EXPECT_EQ(left, "after") << "the step ran whole before write " << write;
      } else if (write == 1) {
        EXPECT_EQ(left, "before") << "killed before its first write";
      }
    }
  }
  unsetenv(kFolderVar);
  unsetenv(kStepVar);
  unsetenv(kWriteVar);
  EXPECT_TRUE(whole) << "the step never ran whole";
}

INSTANTIATE_TEST_SUITE_P(Steps, PrestigeStepKilled, ::testing::Values("claim", "buy"));

}  // namespace
}  // namespace pellmire
