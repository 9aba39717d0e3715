/*
 * Connects the guide, the settings panel and the language switch to the rest of the game by
 * filling their callbacks. WireGuide makes the guide, gives it functions that find what its steps
 * point at, and leads the show and hide hooks of the store, main panel and field to it. The
 * callbacks hold references, so the objects passed in, and the guide itself, must live as long as
 * a callback can still be called.
 */
#include "app/settings_assembly.h"

#include <utility>

#include "engine/core/node.h"
#include "game/field/brick.h"
#include "game/field/game_play_manager.h"
#include "game/field/view/game_camera.h"
#include "game/state/data_manager.h"
#include "shell/ads/sdk_manager_v2.h"
#include "ui/game_panels.h"
#include "ui/guide_manager.h"
#include "ui/guide_view.h"
#include "ui/language_refresh.h"
#include "ui/main_panel.h"
#include "ui/setting_panel.h"

namespace pellmire {

namespace {

// The screen rectangle of the standing brick nearest the field's centre: the
// tap step points at a brick the player can tap, not at an empty cell.
engine::Rect BrickTarget(const GamePlayManager& field) {
  const FieldGeometry& g = field.geometry;
  const Brick* brick = field.GetNearestBrick(g.center);
  // With no brick standing, or before the cells have a width, the target is an empty rectangle.
  if (brick == nullptr || g.cellWidth <= 0) return {};
  const engine::Camera2D& camera = GameCamera::Instance().WorldCamera();
  const engine::Vec2 at = brick->GetNode().Position().XY();
  // Half a cell up and left of the brick's middle, then half a cell down and right: two opposite
  // corners.
  const engine::Vec2 a = camera.WorldToScreen({at.x - g.cellWidth / 2, at.y + g.cellHeight / 2});
  const engine::Vec2 b = camera.WorldToScreen({at.x + g.cellWidth / 2, at.y - g.cellHeight / 2});
  // Taking the smaller edge and the absolute difference keeps the size from going negative
  // whichever way the screen's axes run. Corners (100, 224) and (136, 200) give x 100, y 200,
  // width 36 and height 24.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void WireGuide(engine::Scene& scene, MainPanel& main, DataManager& store, GamePlayManager& field) {
  GuideManager& guide = scene.CreateNode("GuideManager").AddComponent<GuideManager>();
  // Targets are functions, not stored rectangles, so the place is worked out when asked for, after
  // bricks or buttons have moved.
  guide.clickPos = [&field] { return BrickTarget(field); };
  guide.powerUpPos = [&main] { return main.ButtonRect(main.powerUpsBtn); };
  guide.achPos = [&main] { return main.ButtonRect(main.achievementBtn); };
  guide.prestigePos = [&main] { return main.ButtonRect(main.prestigeBtn); };
  guide.bossPos = [&main] { return main.ButtonRect(main.bossBtn); };
  store.hooks.guideShowGuide = [&guide](GuideType step) { guide.ShowGuide(step); };
  main.hooks.guideShowGuide = [&guide](GuideType step) { guide.ShowGuide(step); };
  main.hooks.guideHideGuide = [&guide](GuideType step) { guide.HideGuide(step); };
  field.hooks.guideHideGuide = [&guide](GuideType step) { guide.HideGuide(step); };
  // Comes after the targets are set, so the view is handed a guide that can already find them.
  BuildGuideView(scene, guide);
}

}  // namespace

void AssembleSettingsAndGuide(engine::Scene& scene, const GamePanels& panels, DataManager& store,
                              GamePlayManager& field, SDKManagerV2& ads) {
  MainPanel& main = *panels.mainPanel;
  SettingPanel& settings = *panels.settingPanel;
  WireGuide(scene, main, store, field);

  // The support video is the player's own gift: never answered by the letter.
  settings.hooks.showRewardVideo = [&ads](std::function<void()> reward, bool notUseThanks) {
    ads.ShowRewardVideo(std::move(reward), notUseThanks);
  };
  settings.hooks.loadRewardVideo = [&ads] { ads.LoadRewardVideo(); };

  // A language switch: the records' cached texts first, then what shows them.
  LanguageRefresh& refresh = scene.CreateNode("LanguageRefresh").AddComponent<LanguageRefresh>();
  refresh.onLanguageChange.AddListener([&store] { store.UpdateRecordTexts(); });
  refresh.onLanguageChange.AddListener([&main] { main.OnLanguageChange(); });
  refresh.onLanguageChange.AddListener([&settings] { settings.UpdateText(); });
  // WireGuide does not hand back the guide it made, so it is looked up when the language changes.
  refresh.onLanguageChange.AddListener([] { GuideManager::Instance().UpdateText(); });
}

}  // namespace pellmire
