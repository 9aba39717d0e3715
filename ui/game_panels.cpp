/*
 * Creates the nodes and components of the game scene's panels and connects them by plain pointers.
 * The main panel is made first because the upgrade rows, the prestige panel and its own ball rows
 * need its address. The other panels follow, and the main panel receives its pointers to them at
 * the end. The panels built here share one shape: the component sits on an outer node and what can
 * be hidden hangs under a child named Root.
 */
#include "ui/game_panels.h"

#include "engine/core/node.h"
#include "game/state/game_types.h"
#include "ui/achievement_panel.h"
#include "ui/achievement_panel_view.h"
#include "ui/boss_brick_ui.h"
#include "ui/boss_panel.h"
#include "ui/boss_result_panel.h"
#include "ui/language_btn.h"
#include "ui/main_panel.h"
#include "ui/main_panel_ball_info.h"
#include "ui/main_panel_ball_item.h"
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
  engine::Node& node = scene.CreateNode("SettingPanel");
  SettingPanel& panel = node.AddComponent<SettingPanel>();
  panel.rootRect = &node.CreateChild("Root");
  // Just Root is switched off: the panel's component sits on the outer node, which keeps its own
  // active state while the panel is hidden.
  panel.rootRect->SetActive(false);
  // The order of this list is also the order of languageBtns.
  for (const LanguageId language :
       {LanguageId::Chinese, LanguageId::English, LanguageId::ChineseTraditional}) {
    engine::Node& button =
        panel.rootRect->CreateChild("LanguageBtn " + std::string(LanguageName(language)));
    LanguageBtn& control = button.AddComponent<LanguageBtn>();
    control.curSystemLanguage = language;
    control.selectHide = false;
    panel.languageBtns.push_back(&control);
  }
  return &panel;
}

// Builds a hidden panel with one row for each entry of kAllPowerUpTypes. A row is not given its
// kind here, apart from its node's name, so upItemList has to keep the order of that table for a
// row to be matched to its kind by position.
PowerUpPanel* MakePowerUpPanel(engine::Scene& scene) {
  engine::Node& node = scene.CreateNode("PowerUpPanel");
  PowerUpPanel& panel = node.AddComponent<PowerUpPanel>();
  panel.rootRect = &node.CreateChild("Root");
  panel.rootRect->SetActive(false);
  // The follower sits on Root rather than on the panel's node, so it goes inactive together with
  // the widgets.
  panel.rootRect->AddComponent<PowerUpPanelFollower>().panel = &panel;
  for (const PowerUpType put : kAllPowerUpTypes) {
    engine::Node& rowNode = panel.rootRect->CreateChild("PowerUpItem " + std::string(Name(put)));
    PowerUpItem& item = rowNode.AddComponent<PowerUpItem>();
    item.panel = &panel;
    panel.upItemList.push_back(&item);
  }
  return &panel;
}

}  // namespace

// The result holds plain pointers to components added to the scene's nodes. Nothing here owns or
// deletes them, so they are good only as long as those nodes are.
GamePanels BuildGamePanels(engine::Scene& scene) {
  GamePanels panels;

  engine::Node& mainNode = scene.CreateNode("MainPanel");
  MainPanel& main = mainNode.AddComponent<MainPanel>();
  panels.mainPanel = &main;
  main.rootRect = &mainNode.CreateChild("Root");
  main.rootRect->SetActive(false);
  // Made before the ball rows, since each row takes a pointer to this one shared info component.
  engine::Node& infoNode = main.rootRect->CreateChild("BallInfo");
  panels.ballInfo = &infoNode.AddComponent<MainPanelBallInfo>();
  main.ballInfo = panels.ballInfo;
  engine::Node& rows = main.rootRect->CreateChild("BallItems");
  for (const BallType kind : kShopBallTypes) {
    engine::Node& rowNode = rows.CreateChild(std::string("BallItem ") + std::string(Name(kind)));
    MainPanelBallItem& item = rowNode.AddComponent<MainPanelBallItem>();
    // A ball row is told its kind through its icon, unlike the upgrade, power-up and prestige
    // rows, which get no kind here.
    item.icon = kind;
    item.ballInfo = panels.ballInfo;
    item.mainPanel = &main;
    main.ballItemList.push_back(&item);
  }

  engine::Node& upNode = scene.CreateNode("UpgradesPanel");
  UpgradesPanel& upgrades = upNode.AddComponent<UpgradesPanel>();
  panels.upgradesPanel = &upgrades;
  upgrades.rootRect = &upNode.CreateChild("Root");
  upgrades.rootRect->SetActive(false);
  for (const BallType kind : kShopBallTypes) {
    engine::Node& rowNode =
        upgrades.rootRect->CreateChild(std::string("UpgradeItem ") + std::string(Name(kind)));
    UpgradePanelItem& item = rowNode.AddComponent<UpgradePanelItem>();
    // Both attributes hang under Content and not under the row itself, so switching Content off
    // hides them while the row's component stays on an active node.
    item.itemRoot = &rowNode.CreateChild("Content");
    item.att1 = &item.itemRoot->CreateChild("Att1").AddComponent<UpgradePanelAttItem>();
    item.att2 = &item.itemRoot->CreateChild("Att2").AddComponent<UpgradePanelAttItem>();
    item.mainPanel = &main;
    // The list follows kShopBallTypes, the same table as the main panel's rows, so index i means
    // the same ball in both lists.
    upgrades.ballsUpgradeItems.push_back(&item);
  }
  // The click and laser upgrades belong to no ball: they sit directly under Root and stay out of
  // ballsUpgradeItems, so a loop over that list does not reach them.
  upgrades.clickXUpgrade =
      &upgrades.rootRect->CreateChild("ClickX").AddComponent<UpgradePanelAttItem>();
  upgrades.lasersUpgrade =
      &upgrades.rootRect->CreateChild("Lasers").AddComponent<UpgradePanelAttItem>();

  panels.powerUpPanel = MakePowerUpPanel(scene);
  panels.achievementPanel = MakeAchievementPanel(scene);
  engine::Node& prestigeNode = scene.CreateNode("PrestigePanel");
  PrestigePanel& prestige = prestigeNode.AddComponent<PrestigePanel>();
  panels.prestigePanel = &prestige;
  prestige.rootRect = &prestigeNode.CreateChild("Root");
  prestige.rootRect->SetActive(false);
  // The prestige panel and the main panel point at each other; this is the first half of the link,
  // the other is set at the end.
  prestige.mainPanel = &main;
  for (const PrestigeType type : kAllPrestigeTypes) {
    engine::Node& rowNode =
        prestige.rootRect->CreateChild(std::string("PrestigeItem ") + std::string(Name(type)));
    PrestigePanelItem& item = rowNode.AddComponent<PrestigePanelItem>();
    item.panel = &prestige;
    prestige.itemList.push_back(&item);
  }
  engine::Node& bossNode = scene.CreateNode("BossPanel");
  BossPanel& boss = bossNode.AddComponent<BossPanel>();
  panels.bossPanel = &boss;
  boss.rootRect = &bossNode.CreateChild("Root");
  boss.rootRect->SetActive(false);
  engine::Node& resultNode = scene.CreateNode("BossResultPanel");
  BossResultPanel& result = resultNode.AddComponent<BossResultPanel>();
  panels.bossResultPanel = &result;
  result.rootRect = &resultNode.CreateChild("Root");
  result.rootRect->SetActive(false);
  // Set once both panels exist. The main panel gets no pointer to the result or to the overlay
  // below.
  boss.resultPanel = &result;
  // The overlay has a scene node of its own instead of a place under the boss panel, so hiding the
  // boss panel's Root leaves it as it is.
  engine::Node& overlayNode = scene.CreateNode("BossBrickUI");
  BossBrickUI& overlay = overlayNode.AddComponent<BossBrickUI>();
  panels.bossBrickUI = &overlay;
  overlay.rootRect = &overlayNode.CreateChild("Root");
  overlay.rootRect->SetActive(false);
  panels.settingPanel = MakeSettingPanel(scene);

  // These links wait until here because the panels did not exist when the main panel was made. A
  // further panel that the main panel should open needs a line here as well as its field in the
  // result.
  main.upgradesPanel = &upgrades;
  main.powerUpPanel = panels.powerUpPanel;
  main.achievementPanel = panels.achievementPanel;
  main.prestigePanel = panels.prestigePanel;
  main.bossPanel = panels.bossPanel;
  main.settingPanel = panels.settingPanel;
  return panels;
}

}  // namespace pellmire
