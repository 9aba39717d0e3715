#include "app/achievement_assembly.h"

#include "engine/core/node.h"
#include "game/field/game_manager.h"
#include "game/field/game_play_manager.h"
#include "game/progression/achievement_manager.h"
#include "game/state/data_manager.h"
#include "ui/achievement_item.h"
#include "ui/achievement_panel.h"
#include "ui/main_panel.h"

namespace pellmire {

void AssembleAchievements(engine::Scene& scene, GameManager& game, DataManager& store,
                          GamePlayManager& field, MainPanel& main, AchievementPanel& panel) {
  AchievementManager& ac =
      scene.CreateNode("AchievementManager").AddComponent<AchievementManager>();
  AchievementManager::SetInstance(&ac);
  // The records read the store, which the scene controller starts first.
  game.hooks.achievementInit = [&ac] { ac.Init(); };

  // Every hit of a shop ball: a plain add, nothing more while the panel is hidden.
  field.hooks.achievementAddBallDamage = [&ac](BallType kind, int damage) {
    ac.AddBallDamage(kind, damage);
  };
  field.hooks.achievementUpdatePowerUpsUseCount = [&ac](PowerUpType type) {
    ac.UpdatePowerUpsUseCount(type);
  };
  main.hooks.achievementUpdateEachBallCount = [&ac] { ac.UpdateEachBallCount(); };
  store.hooks.achievementUpdateReachLevel = [&ac] { ac.UpdateReachLevel(); };
  store.hooks.achievementUpdateBlackBrickCount = [&ac](int count) {
    ac.UpdateBlackBrickCount(count);
  };
  store.hooks.achievementAddBreackBrickCount = [&ac](int count) { ac.AddBreackBrickCount(count); };
  store.hooks.achievementUpdatePrestigeTime = [&ac] { ac.UpdatePrestigeTime(); };
  store.hooks.achievementUpdateUnLockLaserCount = [&ac] { ac.UpdateUnLockLaserCount(); };

  // The panel's rows that follow the store refresh while it shows.
  ac.hooks.panelIsShown = [&panel] { return panel.IsShow(); };
  ac.hooks.updateBlackBrickRow = [&panel] {
    if (panel.blackBrickCountAcItem != nullptr) panel.blackBrickCountAcItem->UpdateCurCount();
  };
  ac.hooks.updateReachLevelRow = [&panel] {
    if (panel.eachLevelAcItem != nullptr) panel.eachLevelAcItem->UpdateCurCount();
  };
  ac.hooks.updateBreakBricksCount = [&panel] {
    if (panel.breakBrickAData != nullptr) panel.UpdateBreakBricksCount(*panel.breakBrickAData);
  };
}

}  // namespace pellmire
