/*
 * Gives panel tests a running game to drive: a test writes its prefs, calls Start() to load the
 * scene, then acts through the references and row lookups. The panel pointers are null until
 * Start() finds them, so Row() and UpgradeRow() may be used only after it.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/scene_assembly.h"
#include "engine/core/node.h"
#include "framework/event_manager.h"
#include "framework/uconst.h"
#include "game/field/game_play_manager.h"
#include "game/state/data_manager.h"
#include "tests/support/test_context.h"
#include "tests/support/writable_state.h"
#include "ui/localization_config.h"
#include "ui/main_panel.h"
#include "ui/main_panel_ball_info.h"
#include "ui/main_panel_ball_item.h"
#include "ui/panel_notice.h"
#include "ui/setting_panel.h"
#include "ui/upgrade_panel_att_item.h"
#include "ui/upgrade_panel_item.h"
#include "ui/upgrades_panel.h"

namespace pellmire {

// The whole game scene in English over a save the test writes first; Start()
// runs it until the main panel has handed the field its corners.
class PanelTest : public ::testing::Test {
 protected:
  PanelTest() { LocalizationConfig::Of(world.ctx).commandLineLanguage = LanguageId::English; }

  void Start() {
    world.ctx.RegisterScene(kGameSceneName, AssembleGameScene);
    world.ctx.LoadScene(kGameSceneName);
    world.Advance(0.2);
    panel = world.ctx.FindObjectOfType<MainPanel>();
    upgrades = world.ctx.FindObjectOfType<UpgradesPanel>();
    // A fatal failure here returns from Start() alone; a test that must stop with it checks
    // HasFatalFailure().
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(upgrades, nullptr);
  }

  DataManager& Store() { return MutableStore(); }
  GamePlayManager& Field() { return MutableField(); }
  engine::MemoryPrefs& Prefs() { return *world.prefs; }
  MainPanelBallItem& Row(BallType kind) { return *panel->ballItemList[RowIndex(kind)]; }
  UpgradePanelItem& UpgradeRow(BallType kind) {
    return *upgrades->ballsUpgradeItems[RowIndex(kind)];
  }
  // Kinds count from 1, rows from 0: value 3 gives row 2, while value 0 would wrap to a huge
  // index.
  static std::size_t RowIndex(BallType kind) { return static_cast<std::size_t>(kind) - 1; }

  void SetMoney(double amount) {
    // Spending the whole balance first makes the add end at the amount itself: with 30 held, 1000
    // gives 1000, not 1030.
    Store().UseMoney(Store().Money());
    Store().AddMoneyAndSave(BigNumber(amount));
    // Pushed last, so that listeners find the new balance in the store.
    EventManager::Instance().PushEvent(UConst::Event_MoneyChange);
  }
  // The last rising notice, or "" when none was shown.
  std::string LastNotice() {
    const auto& texts = PanelNotice::Instance().recentTexts;
    return texts.empty() ? std::string() : texts.back();
  }
  int Refusals() { return PanelNotice::Instance().refusalCount; }

  testing_support::TestWorld world;
  MainPanel* panel = nullptr;
  UpgradesPanel* upgrades = nullptr;
};

}  // namespace pellmire
