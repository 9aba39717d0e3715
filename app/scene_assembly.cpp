#include "app/scene_assembly.h"
#include "app/save/save_wipe.h"

#include <spdlog/spdlog.h>

#include <string>

#include "app/achievement_assembly.h"
#include "app/away_rule.h"
#include "app/save/save_notice.h"
#include "app/settings_assembly.h"

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/widgets/widget_system.h"
#include "game/field/click_frenzy_collider.h"
#include "game/field/field_scene.h"
#include "game/field/game_manager.h"
#include "game/field/game_play_manager.h"
#include "game/field/view/field_pointer.h"
#include "game/field/view/field_view_scene.h"
#include "game/field/view/game_camera.h"
#include "game/ops/boss_ops.h"
#include "game/state/data_manager.h"
#include "shell/ads/ad_service.h"
#include "shell/ads/ad_settings.h"
#include "shell/ads/sdk_manager_v2.h"
#include "shell/giftcode/gift_code_assembly.h"
#include "shell/giftcode/gift_code_ui.h"
#include "shell/privacy/sdk_manager.h"
#include "shell/store/store_assembly.h"
#include "ui/ad_reward_panel.h"
#include "ui/boss_brick_ui.h"
#include "ui/boss_panel.h"
#include "ui/boss_result_panel.h"
#include "ui/fly_text_panel.h"
#include "ui/game_icons.h"
#include "ui/game_panels.h"
#include "ui/game_panels_view.h"
#include "ui/localization.h"
#include "ui/main_panel.h"
#include "ui/offline_panel.h"
#include "ui/panel_notice.h"
#include "ui/power_up_panel.h"
#include "ui/prestige_panel.h"
#include "ui/setting_panel.h"
#include "ui/thanks_ui.h"
#include "ui/ui_builders.h"
#include "ui/ui_manager.h"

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
  store.hooks.mainPanelUpdatePowerUpsItem = [&panel] { panel.UpdatePowerUpsItem(); };
  field.hooks.mainPanelSetLevelText = [&panel](int level) { panel.SetLevelText(level); };
  // The badges of the running power-ups, at every use and countdown tick.
  field.hooks.mainPanelUpdatePowerUpsItem = [&panel] { panel.UpdatePowerUpsItem(); };
  // The banner shows and pays the level-complete reward.
  field.hooks.mainPanelShowLevelCompleteReward = [&panel](int bonus) {
    panel.ShowLevelCompleteReward(bonus);
  };
}

// The boss screens and the field's fights: the panel buys a fight, the
// overlay draws it from the field's hooks, the result screen closes it.
void WireBossScreens(const GamePanels& panels, DataManager& store, GamePlayManager& field) {
  BossPanel& boss = *panels.bossPanel;
  BossBrickUI& overlay = *panels.bossBrickUI;
  BossResultPanel& result = *panels.bossResultPanel;
  MainPanel& main = *panels.mainPanel;
  store.hooks.bossPanelUpdateCostBar = [&boss] {
    if (boss.IsShow()) boss.UpdateCostBar();
  };
  field.hooks.mainPanelHideLevelText = [&main](bool hide) { main.HideLevelText(hide); };
  overlay.hooks.showExitBossBtn = [&main](bool show) { main.ShowExitBossBtn(show); };
  field.hooks.bossFightStarted = [&overlay](const BossBrickData& data) { overlay.Show(data); };
  field.hooks.bossUiUpdateHpBar = [&overlay](const BigNumber& hp) {
    if (overlay.IsShow()) overlay.UpdateHpBar(hp);
  };
  field.hooks.bossSkillChanged = [&overlay](const BossSkillTimer& timer) {
    if (overlay.IsShow()) overlay.SkillChanged(timer);
  };
  field.hooks.bossShowTimeLimit = [&overlay](bool show) { overlay.ShowTimeLimit(show); };
  field.hooks.bossUpdateTimeLimit = [&overlay](int seconds) { overlay.UpdateTimeLimit(seconds); };
  // A boss panel left open over the fight shows the next boss, its price and
  // the point a win adds.
  field.hooks.bossFightEnded = [&overlay, &boss](const BossFightEnd&) {
    overlay.Hide();
    boss.UpdateAfterFight();
  };
  // Won or lost, the result shows; closing it brings the level back.
  field.hooks.bossShowResult = [&result](const BossFightEnd& end) {
    result.Show(end.rewardType, end.rewardCount, end.result == BossFightResult::Won);
    result.Show([] { ops::CloseFightResult(); });
    return true;
  };
}

// The power-up panel's two offers are paid for with a video.
void WirePowerUpPanelAds(SDKManagerV2& ads, PowerUpPanel& panel) {
  panel.hooks.showRewardVideo = [&ads](std::function<void()> reward, bool notUseThanks) {
    ads.ShowRewardVideo(std::move(reward), notUseThanks);
  };
  panel.hooks.loadRewardVideo = [&ads] { ads.LoadRewardVideo(); };
}

// Back after a long absence, the offline panel offers the sum; its video is
// an ordinary request, which the letter may answer.
void WireOfflinePanel(GameManager& game, OfflinePanel& panel, SDKManagerV2& ads) {
  game.hooks.offlinePanelShow = [&panel](std::int64_t seconds) { panel.Show(seconds); };
  panel.hooks.loadRewardVideo = [&ads] { ads.LoadRewardVideo(); };
  panel.hooks.showRewardVideo = [&ads](std::function<void()> reward) {
    ads.ShowRewardVideo(std::move(reward), false);
  };
}

void WireAdService(engine::Context& ctx, UIManager& ui, MainPanel& panel, PrestigePanel& prestige,
                   BossPanel& boss, AdRewardPanel& offers) {
  SDKManagerV2& ads = BuildAdService(ctx);
  ads.hooks.showThanks = [&ui](RewardVideoCallBack reward) {
    if (ui.thanksUI != nullptr) ui.thanksUI->Show(std::move(reward));
  };
  ads.hooks.videoLoading = [] { PanelNotice::Instance().ShowText(UiString("videoLoading")); };
  panel.hooks.loadRewardVideo = [&ads] { ads.LoadRewardVideo(); };
  prestige.hooks.loadRewardVideo = [&ads] { ads.LoadRewardVideo(); };
  prestige.hooks.showRewardVideo = [&ads](std::function<void()> reward) {
    ads.ShowRewardVideo(std::move(reward), false);
  };
  // A fight's interstitial is preloaded as it starts; nothing waits for it.
  boss.hooks.loadInterAd = [&ads] { ads.LoadInterAd(); };
  // The offers' videos are ordinary requests: the letter may answer them.
  offers.hooks.loadRewardVideo = [&ads] { ads.LoadRewardVideo(); };
  offers.hooks.showRewardVideo = [&ads](std::function<void()> reward) {
    ads.ShowRewardVideo(std::move(reward), false);
  };
  if (AdSettings::Of(ctx).sponsorScreen) PlaySponsorScreenInWindow(*ui.rootCanvas);
  BuildStoreServices(ctx.CurrentScene(), ui, ads);
  // The start-up scene's consent gate starts the SDKs; a game scene made
  // without one (a test of the scene alone) starts them with the game.
  if (!SDKManager::HasInstance()) ads.InitSdk();
}

}  // namespace

void AssembleGameScene(engine::Scene& scene) {
  // A wipe empties the save between the old game's scene and the new one's.
  EmptySaveIfWiped(engine::Context::Current());
  // The string tables come first: panels and records read texts as they are made.
  Localization& strings = scene.CreateNode("Localization").AddComponent<Localization>();
  // The pictures are read once per run, before any panel shows one; a file
  // that is missing or broken is logged and its place stays empty.
  for (const std::string& problem : RegisterGameIcons(engine::Context::Current())) {
    spdlog::warn("picture not loaded: {}", problem);
  }

  engine::Node& gameNode = scene.CreateNode("GameManager");
  GameManager& game = gameNode.AddComponent<GameManager>();
  GameManager::SetInstance(&game);
  game.awayRule = kThisBuildAwayRule;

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
  // A save that stops taking writes, or was moved aside at open, says so in
  // the message box.
  engine::Context& ctx = engine::Context::Current();
  ctx.Prefs().SetNoticeHook(
      [&ctx](engine::PrefsStore::SaveProblem problem, const std::string& words) {
        ShowSaveNotice(ctx, SaveNoticeText(problem, words));
      });
  // The gift-code panel under the rising notices, which keep to the top.
  GiftCodeUI& giftCodes = BuildGiftCodeUI(ui);
  BuildFlyTextPanel(*ui.rootCanvas);
  store.hooks.showMessageTwoBtn = [&ui](const std::string& content, const std::string& okText,
                                        const std::string& cancelText,
                                        std::function<void()> okCallBack,
                                        std::function<void()> cancelCallBack) {
    ui.ShowTwoBtnBox(content, okText, cancelText, std::move(okCallBack), std::move(cancelCallBack));
  };

  GamePlayManager& field = BuildPlayField(scene);
  BuildFieldView(scene);
  // Click-frenzy taps are read through the camera the field is drawn with,
  // as the bricks' and corners' are.
  if (field.clickFrenzyCollider != nullptr) {
    field.clickFrenzyCollider->mainCamera = &GameCamera::Instance().WorldCamera();
  }
  // The main panel hands the field its corners 0.1 s after the scene starts.
  const GamePanels panels = BuildGamePanels(scene);
  WireMainPanel(*panels.mainPanel, store, field);
  AssembleAchievements(scene, game, store, field, *panels.mainPanel, *panels.achievementPanel);
  BuildGamePanelsView(scene, panels);
  // The field offers a reward on the levels it lays out.
  AdRewardPanel& offers = *panels.adRewardPanel;
  field.hooks.adRewardShowBtn = [&offers] { offers.ShowBtn(); };
  WireAdService(engine::Context::Current(), ui, *panels.mainPanel, *panels.prestigePanel,
                *panels.bossPanel, offers);
  WireBossScreens(panels, store, field);
  WirePowerUpPanelAds(SDKManagerV2::Instance(), *panels.powerUpPanel);
  WireOfflinePanel(game, *panels.offlinePanel, SDKManagerV2::Instance());
  AssembleSettingsAndGuide(scene, panels, store, field, SDKManagerV2::Instance());
  // The settings panel's gift button: the gift-code panel, whose accepted
  // codes credit the store.
  panels.settingPanel->hooks.showGiftCode = [&giftCodes] {
    giftCodes.Show(GiftCodeRedemption(giftCodes));
  };
  store.hooks.prestigePanelUpdateCanClaimGold = [prestige = panels.prestigePanel] {
    if (prestige->IsShow()) prestige->UpdateCanClaimGold();
  };
  // Refusals rise as the service's notices.
  if (FlyTextPanel* flyText = scene.FindObjectOfType<FlyTextPanel>()) {
    PanelNotice::Instance().showFlyText = [flyText](const std::string& text) {
      flyText->ShowText(text);
    };
  }
  // A press the panels take never reaches a brick under them.
  if (FieldPointer* pointer = scene.FindObjectOfType<FieldPointer>()) {
    engine::WidgetSystem& widgets = engine::WidgetSystem::Of(ctx);
    pointer->pressBlocked = [&widgets](engine::Vec2 screen) {
      return widgets.HitTest(screen) != nullptr;
    };
  }
}

}  // namespace pellmire
