#include "app/scene_assembly.h"

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "game/field/field_scene.h"
#include "game/field/game_manager.h"
#include "game/field/game_play_manager.h"
#include "game/field/view/field_view_scene.h"
#include "game/state/data_manager.h"
#include "ui/localization.h"
#include "ui/ui_builders.h"
#include "ui/ui_manager.h"

namespace pellmire {

namespace {

// Until the main panel lays out the play area, the field takes the default
// portrait corners 0.1 s after the scene starts, as the panel will.
constexpr double kCornerHandOverDelay = 0.1;

void WireFieldHooks(GamePlayManager& field) {
  // The level-complete reward; the main panel's banner will show it as well.
  field.hooks.mainPanelShowLevelCompleteReward = [](int bonus) {
    if (bonus <= 0) return;
    DataManager& store = DataManager::Instance();
    store.LevelCompleteAddMoney(BigNumber(static_cast<double>(bonus) * store.curLevel));
  };
}

}  // namespace

void AssembleGameScene(engine::Scene& scene) {
  engine::Context& ctx = engine::Context::Current();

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

  // The interface service and its dialogs, over the field.
  UIManager& ui = BuildUIRoot(scene);
  BuildFlyTextPanel(*ui.rootCanvas);
  store.hooks.showMessageTwoBtn = [&ui](const std::string& content, const std::string& okText,
                                        const std::string& cancelText,
                                        std::function<void()> okCallBack,
                                        std::function<void()> cancelCallBack) {
    ui.ShowTwoBtnBox(content, okText, cancelText, std::move(okCallBack), std::move(cancelCallBack));
  };

  GamePlayManager& field = BuildPlayField(scene);
  WireFieldHooks(field);
  BuildFieldView(scene);
  ctx.Invoke(&field, kCornerHandOverDelay, [&field] {
    const FieldCorners corners = DefaultPortraitCorners();
    field.SetCornerPoint(corners.topLeft, corners.topRight, corners.bottomLeft,
                         corners.bottomRight);
  });
}

}  // namespace pellmire
