#include "app/settings_assembly.h"
#include "app/save/save_wipe.h"

#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "game/field/brick.h"
#include "game/field/game_play_manager.h"
#include "game/field/view/game_camera.h"
#include "game/ops/settings_ops.h"
#include "game/state/data_manager.h"
#include "shell/ads/sdk_manager_v2.h"
#include "shell/privacy/util.h"
#include "shell/startup/main.h"
#include "ui/ad_reward_btn.h"
#include "ui/ad_reward_panel.h"
#include "ui/boss_brick_ui.h"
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
  guide.clickPos = [&field] { return BrickTarget(field); };
  guide.powerUpPos = [&main] { return main.ButtonRect(main.powerUpsBtn); };
  guide.achPos = [&main] { return main.ButtonRect(main.achievementBtn); };
  guide.prestigePos = [&main] { return main.ButtonRect(main.prestigeBtn); };
  guide.bossPos = [&main] { return main.ButtonRect(main.bossBtn); };
  guide.keepClear = [&main] {
    return std::vector<engine::Rect>(main.layout.ballRows.begin(), main.layout.ballRows.end());
  };
  store.hooks.guideShowGuide = [&guide](GuideType step) { guide.ShowGuide(step); };
  main.hooks.guideShowGuide = [&guide](GuideType step) { guide.ShowGuide(step); };
  main.hooks.guideHideGuide = [&guide](GuideType step) { guide.HideGuide(step); };
  field.hooks.guideHideGuide = [&guide](GuideType step) { guide.HideGuide(step); };
  BuildGuideView(scene, guide);
}

// The links, the store page and the name line go to the app shell; a game
// scene made without the start-up scene (tests, tools) has none, and its
// buttons only click.
void WireShellLinks(SettingPanel& settings) {
  const auto withMain = [](void (*call)(Main&)) {
    return [call] {
      if (Main::HasInstance()) call(Main::Instance());
    };
  };
  settings.hooks.openGameOnMarket = withMain([](Main& m) { m.OpenCurGameOnMarket(false); });
  settings.hooks.openChatGroup = withMain([](Main&) { Util::JoinQQ(); });
  settings.hooks.openMoreGames = withMain([](Main&) { Util::MoreGame(); });
  settings.hooks.openPrivacy = withMain([](Main& m) { m.OpenPrivacy(); });
  settings.hooks.openUserAgreement = withMain([](Main& m) { m.OpenUserAgreement(); });
  settings.hooks.wipeAllData = [] { WipeSaveAndStartNewGame(engine::Context::Current()); };
  settings.hooks.gameName = [] {
    return Main::HasInstance() ? Main::Instance().CurGameName() : std::string();
  };
  settings.hooks.showVersion = [] {
    return Main::HasInstance() ? Main::Instance().showVersion : std::string();
  };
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
  WireShellLinks(settings);

  // A language switch: the records' cached texts first, then what shows them.
  LanguageRefresh& refresh = scene.CreateNode("LanguageRefresh").AddComponent<LanguageRefresh>();
  refresh.onLanguageChange.AddListener([] { ops::RefreshRecordTexts(); });
  refresh.onLanguageChange.AddListener([&main] { main.OnLanguageChange(); });
  refresh.onLanguageChange.AddListener([&settings] { settings.UpdateText(); });
  refresh.onLanguageChange.AddListener([] { GuideManager::Instance().UpdateText(); });
  refresh.onLanguageChange.AddListener([overlay = panels.bossBrickUI] { overlay->UpdateTexts(); });
  // A reward offer keeps its label for the 30 s it counts down.
  if (AdRewardPanel* offers = scene.FindObjectOfType<AdRewardPanel>()) {
    refresh.onLanguageChange.AddListener([offers] {
      for (const AdRewardType type :
           {AdRewardType::Money, AdRewardType::Gold, AdRewardType::SkillPoint}) {
        if (AdRewardBtn* button = offers->ButtonOf(type)) button->UpdateLabel();
      }
    });
  }
}

}  // namespace pellmire
