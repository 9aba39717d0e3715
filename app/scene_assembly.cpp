#include "app/scene_assembly.h"

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "game/field/field_scene.h"
#include "game/field/game_manager.h"
#include "game/field/game_play_manager.h"
#include "game/field/view/field_view_scene.h"
#include "game/field/view/game_camera.h"
#include "game/state/data_manager.h"
#include "ui/game_panels.h"
#include "ui/localization.h"
#include "ui/main_panel.h"

namespace pellmire {

namespace {

void WireMainPanel(MainPanel& panel, DataManager& store, GamePlayManager& field) {
  // The corner markers reach the world through the camera the field is drawn with.
  panel.hooks.screenToWorld = [](engine::Vec2 screen) {
    const engine::Vec2 world = GameCamera::Instance().WorldCamera().ScreenToWorld(screen);
    return engine::Vec3{world.x, world.y, 0};
  };
  store.hooks.mainPanelUpdateMoneyText = [&panel](const BigNumber& money) {
    panel.UpdateMoneyText(money);
  };
  store.hooks.mainPanelUpdateBlackBrickCount = [&panel](const BigNumber& count) {
    panel.UpdateBlackBrickCount(count);
  };
  store.hooks.mainPanelUpdateBallCount = [&panel] { panel.UpdateBallCount(); };
  store.hooks.mainPanelUpdateShowBall = [&panel] { panel.UpdateShowBall(); };
  store.hooks.mainPanelUpdateSystemBtnShow = [&panel] { panel.UpdateSystemBtnShow(); };
  field.hooks.mainPanelSetLevelText = [&panel](int level) { panel.SetLevelText(level); };
  // The banner shows and pays the level-complete reward.
  field.hooks.mainPanelShowLevelCompleteReward = [&panel](int bonus) {
    panel.ShowLevelCompleteReward(bonus);
  };
}

}  // namespace

void AssembleGameScene(engine::Scene& scene) {
  // The string tables come first: panels and records read texts as they are made.
  Localization& strings = scene.CreateNode("Localization").AddComponent<Localization>();

  engine::Node& gameNode = scene.CreateNode("GameManager");
  GameManager& game = gameNode.AddComponent<GameManager>();
  GameManager::SetInstance(&game);

  engine::Node& storeNode = scene.CreateNode("DataManager");
  DataManager& store = storeNode.AddComponent<DataManager>();
  DataManager::SetInstance(&store);
  // The store reads the benefit of the claim in progress from the scene controller.
  store.hooks.prestigeAdType = [&game] { return game.prestigeAdType; };
  store.hooks.getString = [&strings](std::string_view key) { return strings.GetString(key); };
  store.hooks.getFormatString = [&strings](std::string_view key,
                                           const std::vector<std::string>& args) {
    return strings.GetFormatStringList(key, args);
  };

  GamePlayManager& field = BuildPlayField(scene);
  BuildFieldView(scene);
  // The main panel hands the field its corners 0.1 s after the scene starts.
  const GamePanels panels = BuildGamePanels(scene);
  WireMainPanel(*panels.mainPanel, store, field);
}

}  // namespace pellmire
