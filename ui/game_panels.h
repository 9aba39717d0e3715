#pragma once

#include <array>

#include "engine/core/scene.h"

namespace pellmire {

class MainPanel;
class MainPanelBallInfo;
class PlaceholderPanel;
class PrestigePanel;
class UpgradesPanel;

// The panels of the game scene, made together so that each knows the others
// it opens or refreshes.
struct GamePanels {
  MainPanel* mainPanel = nullptr;
  MainPanelBallInfo* ballInfo = nullptr;
  UpgradesPanel* upgradesPanel = nullptr;
  PrestigePanel* prestigePanel = nullptr;
  // Power-ups, achievements, boss and skills, settings.
  PlaceholderPanel* powerUpPanel = nullptr;
  PlaceholderPanel* achievementPanel = nullptr;
  PlaceholderPanel* bossPanel = nullptr;
  PlaceholderPanel* settingPanel = nullptr;
};

// Makes the main panel with its six ball rows, the upgrades panel with its
// rows, and the placeholder panels, all hidden until the main panel's start
// sequence shows it.
GamePanels BuildGamePanels(engine::Scene& scene);

}  // namespace pellmire
