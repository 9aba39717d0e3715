#pragma once

#include <array>

#include "engine/core/scene.h"

namespace pellmire {

class AchievementPanel;
class AdRewardPanel;
class BossBrickUI;
class BossPanel;
class BossResultPanel;
class MainPanel;
class MainPanelBallInfo;
class OfflinePanel;
class PowerUpPanel;
class PrestigePanel;
class SettingPanel;
class UpgradesPanel;

// The panels of the game scene, made together so that each knows the others
// it opens or refreshes. Every panel of the game scene is made here, each by
// MakePanel (ui/panel_node.h); BuildGamePanelsView then gives each its view.
struct GamePanels {
  MainPanel* mainPanel = nullptr;
  MainPanelBallInfo* ballInfo = nullptr;
  UpgradesPanel* upgradesPanel = nullptr;
  PowerUpPanel* powerUpPanel = nullptr;
  PrestigePanel* prestigePanel = nullptr;
  // The boss fights and the skill trees, and a fight's result.
  BossPanel* bossPanel = nullptr;
  BossResultPanel* bossResultPanel = nullptr;
  BossBrickUI* bossBrickUI = nullptr;  // the overlay over the boss brick in a fight
  AchievementPanel* achievementPanel = nullptr;
  SettingPanel* settingPanel = nullptr;
  AdRewardPanel* adRewardPanel = nullptr;  // the reward offers and their dialog
  OfflinePanel* offlinePanel = nullptr;
};

// Makes the main panel with its six ball rows, the upgrades panel with its
// rows, the power-up panel with its five rows, the prestige and boss panels, the
// boss fight's result, the achievements, the settings panel, the reward
// offers with their dialog and the offline earnings, all hidden until the
// main panel's start sequence shows it.
GamePanels BuildGamePanels(engine::Scene& scene);

}  // namespace pellmire
