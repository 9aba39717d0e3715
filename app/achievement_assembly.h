#pragma once

#include "engine/core/scene.h"

namespace pellmire {

class AchievementPanel;
class DataManager;
class GameManager;
class GamePlayManager;
class MainPanel;

// Makes the achievement manager and fills the hooks of every part that tells
// it of a change (the store, the field, the main panel, the scene
// controller), and its own to the achievement panel.
void AssembleAchievements(engine::Scene& scene, GameManager& game, DataManager& store,
                          GamePlayManager& field, MainPanel& main, AchievementPanel& panel);

}  // namespace pellmire
