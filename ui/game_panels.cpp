/*
 * Builds the game scene's panels in one pass and wires the plain pointers between them. The main
 * panel comes first, because the ball rows, the upgrade rows and the prestige panel take its
 * address; its own links to the other panels are filled in last, once those exist. Repeated rows
 * are made by walking a type list and are appended to their panel's list in that same order. The
 * struct handed back only points at what was made in the scene and frees nothing.
 */
#include "ui/game_panels.h"

#include "engine/core/node.h"
#include "game/state/game_types.h"
#include "ui/achievement_item.h"
#include "ui/achievement_panel.h"
#include "ui/ad_reward_btn.h"
#include "ui/ad_reward_panel.h"
#include "ui/boss_brick_ui.h"
#include "ui/boss_panel.h"
#include "ui/boss_result_panel.h"
#include "ui/language_btn.h"
#include "ui/layout/achievement_panel_ids.h"
#include "ui/main_panel.h"
#include "ui/main_panel_ball_info.h"
#include "ui/main_panel_ball_item.h"
#include "ui/offline_panel.h"
#include "ui/panel_node.h"
#include "ui/power_up_item.h"
#include "ui/power_up_panel.h"
#include "ui/prestige_panel.h"
#include "ui/prestige_panel_item.h"
#include "ui/setting_panel.h"
#include "ui/upgrade_panel_att_item.h"
#include "ui/upgrade_panel_item.h"
#include "ui/upgrades_panel.h"

namespace pellmire {

namespace {

// The settings panel with a button for each language of the string tables.
// Each marks itself while its language is the one in use.
SettingPanel* MakeSettingPanel(engine::Scene& scene) {
  SettingPanel& panel = MakePanel<SettingPanel>(scene, "SettingPanel");
  for (const LanguageId language :
       {LanguageId::Chinese, LanguageId::English, LanguageId::ChineseTraditional}) {
    engine::Node& button =
        panel.rootRect->CreateChild("LanguageBtn " + std::string(LanguageName(language)));
    LanguageBtn& control = button.AddComponent<LanguageBtn>();
    // A new LanguageBtn is set to English, so without this line all three buttons would stand for
    // English.
    control.curSystemLanguage = language;
    // The default, true, marks every button except the current language's; false turns that round.
    control.selectHide = false;
    panel.languageBtns.push_back(&control);
  }
  return &panel;
}

PowerUpPanel* MakePowerUpPanel(engine::Scene& scene) {
  PowerUpPanel& panel = MakePanel<PowerUpPanel>(scene, "PowerUpPanel");
  // The follower sits on the root node, not beside the panel component, and finds its panel
  // through this pointer.
  panel.rootRect->AddComponent<PowerUpPanelFollower>().panel = &panel;
  for (const PowerUpType put : kAllPowerUpTypes) {
    engine::Node& rowNode = panel.rootRect->CreateChild("PowerUpItem " + std::string(Name(put)));
    PowerUpItem& item = rowNode.AddComponent<PowerUpItem>();
    // The row is not told its type here. Only its place in upItemList, which follows
    // kAllPowerUpTypes, and its node name tie it to one.
    item.panel = &panel;
    panel.upItemList.push_back(&item);
  }
  return &panel;
}

AchievementPanel* MakeAchievementPanel(engine::Scene& scene) {
  AchievementPanel& panel = MakePanel<AchievementPanel>(scene, "AchievementPanel");
  // A fixed number of rows, not one per achievement. They all share one node name, so tell them
  // apart by their index in itemList.
  for (int i = 0; i < AchievementPanelSlot::kRows; ++i) {
    panel.itemList.push_back(
        &panel.rootRect->CreateChild("AchievementItem").AddComponent<AchievementItem>());
  }
  return &panel;
}

// The reward dialog with its three offer buttons (money, gold, a skill
// point), hidden.
AdRewardPanel* MakeAdRewardPanel(engine::Scene& scene) {
  AdRewardPanel& panel = MakePanel<AdRewardPanel>(scene, "AdRewardPanel");
  // The offers count down while the dialog is hidden, so they sit beside its root.
  engine::Node& node = panel.GetNode();
  // Nothing set here gives an offer its kind: the three buttons differ only in node name and in
  // the field that points at them.
  panel.btnMoney = &node.CreateChild("MoneyOffer").AddComponent<AdRewardBtn>();
  panel.btnGold = &node.CreateChild("GoldOffer").AddComponent<AdRewardBtn>();
  panel.btnSkillPoint = &node.CreateChild("SkillPointOffer").AddComponent<AdRewardBtn>();
  return &panel;
}

}  // namespace

GamePanels BuildGamePanels(engine::Scene& scene) {
  GamePanels panels;

  MainPanel& main = MakePanel<MainPanel>(scene, "MainPanel");
  panels.mainPanel = &main;
  engine::Node& infoNode = main.rootRect->CreateChild("BallInfo");
  // Made before the rows, since each row below takes this pointer.
  panels.ballInfo = &infoNode.AddComponent<MainPanelBallInfo>();
  main.ballInfo = panels.ballInfo;
  engine::Node& rows = main.rootRect->CreateChild("BallItems");
  for (const BallType kind : kShopBallTypes) {
    engine::Node& rowNode = rows.CreateChild(std::string("BallItem ") + std::string(Name(kind)));
    MainPanelBallItem& item = rowNode.AddComponent<MainPanelBallItem>();
    // This, not the node name, tells the row which ball it sells.
    item.icon = kind;
    item.ballInfo = panels.ballInfo;
    item.mainPanel = &main;
    main.ballItemList.push_back(&item);
  }

  UpgradesPanel& upgrades = MakePanel<UpgradesPanel>(scene, "UpgradesPanel");
  panels.upgradesPanel = &upgrades;
  // The same list as for the shop rows, so index i in ballsUpgradeItems and in ballItemList means
  // the same ball.
  for (const BallType kind : kShopBallTypes) {
    engine::Node& rowNode =
        upgrades.rootRect->CreateChild(std::string("UpgradeItem ") + std::string(Name(kind)));
    UpgradePanelItem& item = rowNode.AddComponent<UpgradePanelItem>();
    // Must be set before the next two lines, which create the attribute rows under it.
    item.itemRoot = &rowNode.CreateChild("Content");
    item.att1 = &item.itemRoot->CreateChild("Att1").AddComponent<UpgradePanelAttItem>();
    item.att2 = &item.itemRoot->CreateChild("Att2").AddComponent<UpgradePanelAttItem>();
    item.mainPanel = &main;
    upgrades.ballsUpgradeItems.push_back(&item);
  }
  // These two lines belong to no ball and stay out of ballsUpgradeItems, so a loop over that list
  // does not reach them.
  upgrades.clickXUpgrade =
      &upgrades.rootRect->CreateChild("ClickX").AddComponent<UpgradePanelAttItem>();
  upgrades.lasersUpgrade =
      &upgrades.rootRect->CreateChild("Lasers").AddComponent<UpgradePanelAttItem>();

  panels.powerUpPanel = MakePowerUpPanel(scene);
  panels.achievementPanel = MakeAchievementPanel(scene);
  PrestigePanel& prestige = MakePanel<PrestigePanel>(scene, "PrestigePanel");
  panels.prestigePanel = &prestige;
  prestige.mainPanel = &main;
  for (const PrestigeType type : kAllPrestigeTypes) {
    engine::Node& rowNode =
        prestige.rootRect->CreateChild(std::string("PrestigeItem ") + std::string(Name(type)));
    PrestigePanelItem& item = rowNode.AddComponent<PrestigePanelItem>();
    item.panel = &prestige;
    prestige.itemList.push_back(&item);
  }
  BossPanel& boss = MakePanel<BossPanel>(scene, "BossPanel");
  panels.bossPanel = &boss;
  BossResultPanel& result = MakePanel<BossResultPanel>(scene, "BossResultPanel");
  panels.bossResultPanel = &result;
  // Set only now because the result panel is made after the boss panel.
  boss.resultPanel = &result;
  panels.bossBrickUI = &MakePanel<BossBrickUI>(scene, "BossBrickUI");
  panels.settingPanel = MakeSettingPanel(scene);
  panels.adRewardPanel = MakeAdRewardPanel(scene);
  panels.offlinePanel = &MakePanel<OfflinePanel>(scene, "OfflinePanel");

  // Before this point the main panel has been given none of these links. The result panel, the
  // boss brick overlay, the reward dialog and the offline panel get no link from it here; they are
  // reached through the returned struct.
  main.upgradesPanel = &upgrades;
  main.powerUpPanel = panels.powerUpPanel;
  main.achievementPanel = panels.achievementPanel;
  main.prestigePanel = panels.prestigePanel;
  main.bossPanel = panels.bossPanel;
  main.settingPanel = panels.settingPanel;
  return panels;
}

}  // namespace pellmire
