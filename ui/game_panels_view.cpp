/*
 * Hands each panel made by BuildGamePanels to the builder of its view. The pointers are
 * dereferenced without a check, so BuildGamePanels has to fill them first, and a new panel needs
 * both a field set there and a call here. Only ballInfo is not passed on; the main panel holds the
 * same pointer.
 */
#include "ui/game_panels_view.h"

#include "ui/achievement_panel_view.h"
#include "ui/ad_reward_panel_view.h"
#include "ui/boss_brick_ui_view.h"
#include "ui/boss_panel_view.h"
#include "ui/boss_result_panel_view.h"
#include "ui/main_panel_view.h"
#include "ui/offline_panel_view.h"
#include "ui/power_up_panel_view.h"
#include "ui/prestige_panel_view.h"
#include "ui/setting_panel_view.h"
#include "ui/upgrades_panel_view.h"

namespace pellmire {

void BuildGamePanelsView(engine::Scene& scene, const GamePanels& panels) {
  BuildMainPanelView(scene, *panels.mainPanel);
  BuildUpgradesPanelView(scene, *panels.upgradesPanel);
  BuildPowerUpPanelView(scene, *panels.powerUpPanel);
  BuildPrestigePanelView(scene, *panels.prestigePanel);
  BuildBossBrickView(scene, *panels.bossBrickUI);
  BuildBossPanelView(scene, *panels.bossPanel);
  BuildBossResultView(scene, *panels.bossResultPanel);
  BuildAchievementPanelView(scene, *panels.achievementPanel);
  BuildSettingPanelView(scene, *panels.settingPanel);
  BuildAdRewardView(scene, *panels.adRewardPanel);
  BuildOfflinePanelView(scene, *panels.offlinePanel);
}

}  // namespace pellmire
