// The settings panel in the assembled scene, every control pressed by a
// finger at its place on the screen: the switches and the keys they save,
// the trails of the balls already flying, the links, the support video and
// its thank-you box, and the language buttons.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/node_path.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "framework/sound_manager.h"
#include "game/field/base_ball.h"
#include "tests/app/offer_fixture.h"
#include "tests/support/pointer_press.h"
#include "ui/guide_manager.h"
#include "ui/language_files.h"
#include "ui/language_table.h"
#include "ui/localization.h"
#include "ui/message_box_ui.h"
#include "ui/panel_registry.h"
#include "ui/setting_panel.h"
#include "ui/setting_panel_layout.h"

namespace pellmire {
namespace {

using L = SettingPanelLayout;

std::string ControlPath(int control) {
  return "SettingCanvas/Root/Card/Control[" + std::to_string(control) + "]";
}
std::string LanguagePath(int index) {
  return "SettingCanvas/Root/Card/Language[" + std::to_string(index) + "]";
}

class SettingPanelTest : public OfferTest {
 protected:
  SettingPanel& Settings() { return *dynamic_cast<SettingPanel*>(panel->settingPanel); }

  void OpenSettings() {
    ASSERT_TRUE(Press("MainPanelCanvas/Root/SystemButton[5]"));
    world.Advance(0.4);
    ASSERT_TRUE(Settings().IsShow());
  }

  // The label the player reads on a control of the grid.
  std::string Label(int control) {
    const engine::Node* node = FindNodeByPath(world.ctx, ControlPath(control) + "/Label");
    return node == nullptr ? "" : node->GetComponent<engine::Text>()->text;
  }

  // Effect channels playing the click now (muted ones too: they play silently).
  int ClicksPlaying() {
    int count = 0;
    for (const engine::AudioChannel& channel : SoundManager::Instance().AudioChannels()) {
      if (channel.IsPlaying() && channel.Clip() != nullptr &&
          channel.Clip()->name.find("Click") != std::string::npos)
        ++count;
    }
    return count;
  }

  // The English words of the tables that Chinese says otherwise: the start of
  // each text up to its first placeholder, when it is a word or more.
  static std::set<std::string> EnglishOnlyWords() {
    std::set<std::string> words;
    LanguageDic english;
    LanguageDic chinese;
    for (const LanguageFile& file : LoadLanguageFiles(FindLanguageDir())) {
      if (file.name == "English") english = ParseLanguageTable(file.text).entries;
      if (file.name == "Chinese") chinese = ParseLanguageTable(file.text).entries;
    }
    for (const auto& [key, text] : english) {
      const auto found = chinese.find(key);
      if (found != chinese.end() && found->second == text) continue;
      std::string start = text.substr(0, text.find('{'));
      while (!start.empty() && start.back() == ' ')
        start.pop_back();
      // "Level {0}" is the level line's own layout, and a disable offer's
      // price reads "{0} Gold", the same in every language.
      if (start.size() >= 4 && start != "Level" && start != "Gold") words.insert(start);
    }
    return words;
  }

  // Every text on the screen now that still holds English words.
  std::vector<std::string> EnglishOnScreen() {
    static const std::set<std::string> words = EnglishOnlyWords();
    engine::WidgetSystem::Of(world.ctx).UpdateLayout();
    std::vector<std::string> stale;
    for (const RegisteredPanel& entry : PanelRegistry::Of(world.ctx).Panels()) {
      if (entry.root == nullptr || !entry.root->ActiveInHierarchy()) continue;
      if (entry.panel != nullptr && !entry.panel->IsShow()) continue;
      std::vector<engine::Text*> texts;
      entry.root->GetComponentsInChildren<engine::Text>(texts);
      for (const engine::Text* text : texts) {
        if (!text->GetNode().ActiveInHierarchy()) continue;
        for (const std::string& word : words) {
          if (text->text.find(word) != std::string::npos)
            stale.push_back(entry.name + ": " + text->text);
        }
      }
    }
    return stale;
  }
};

TEST_F(SettingPanelTest, EachSwitchFlipsItsServiceAndItsSavedKeyAndItsLabel) {
  StartAt(3);
  OpenSettings();
  struct Case {
    int control;
    const char* key;
    int onValue, offValue;
    const char *onLabel, *offLabel;
    std::function<bool()> on;
  };
  DataManager& store = Store();
  const Case cases[] = {
      {L::kSound, "SoundLumo", 1, 2, "Sound: On", "Sound: Off",
       [] { return SoundManager::Instance().SoundOpen(); }},
      {L::kMusic, "MusicKey", 1, 2, "Music: On", "Music: Off",
       [] { return SoundManager::Instance().MusicOpen(); }},
      {L::kTrail, "showTrail", 1, -1, "Trails: On", "Trails: Off",
       [&store] { return store.showTrail; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const bool before = c.on();
    EXPECT_EQ(Label(c.control), before ? c.onLabel : c.offLabel);
    for (const bool expected : {!before, before}) {
      ASSERT_TRUE(Press(ControlPath(c.control)));
      EXPECT_EQ(c.on(), expected);
      EXPECT_EQ(Prefs().GetInt(c.key, 0), expected ? c.onValue : c.offValue);
      EXPECT_EQ(Label(c.control), expected ? c.onLabel : c.offLabel);
    }
  }
}

TEST_F(SettingPanelTest, TheTrailSwitchReachesTheBallsAlreadyOnTheField) {
  Prefs().SetInt("ballCount1", 3);
  Prefs().SetInt("showTrail", 1);
  StartAt(3);
  ASSERT_EQ(Field().ballList.size(), 3U);
  for (const BaseBall* ball : Field().ballList)
    ASSERT_TRUE(ball->trailVisible);
  OpenSettings();
  ASSERT_TRUE(Press(ControlPath(L::kTrail)));
  for (const BaseBall* ball : Field().ballList)
    EXPECT_FALSE(ball->trailVisible);
  ASSERT_TRUE(Press(ControlPath(L::kTrail)));
  for (const BaseBall* ball : Field().ballList)
    EXPECT_TRUE(ball->trailVisible);
}

TEST_F(SettingPanelTest, EveryLinkReachesItsServiceWithAClick) {
  StartAt(3);
  SettingPanel& settings = Settings();
  std::string called;
  const auto record = [&called](const char* name) { return [&called, name] { called = name; }; };
  settings.hooks.openGameOnMarket = record("market");
  settings.hooks.openChatGroup = record("chat group");
  settings.hooks.openMoreGames = record("more games");
  settings.hooks.openPrivacy = record("privacy");
  settings.hooks.openUserAgreement = record("agreement");
  settings.hooks.showGiftCode = record("gift code");
  OpenSettings();
  struct Case {
    int control;
    const char* service;  // "" for a button that only clicks
  };
  const Case cases[] = {
      {L::kRate, "market"},
      {L::kChatGroup, "chat group"},
      {L::kMoreGames, "more games"},
      {L::kPrivacy, "privacy"},
      {L::kUserAgreement, "agreement"},
      {L::kGiftCode, "gift code"},
      {L::kBili, ""},
      {L::kSupportAfd, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    called.clear();
    world.Advance(1);
    ASSERT_TRUE(Press(ControlPath(c.control)));
    EXPECT_EQ(called, c.service);
    EXPECT_EQ(ClicksPlaying(), 1);
    EXPECT_TRUE(settings.IsShow());
  }
  // The wipe button clicks and asks first: the press alone touches no save.
  world.Advance(1);
  const int level = Prefs().GetInt("gameLevel", 0);
  ASSERT_TRUE(Press(ControlPath(L::kWipeAll)));
  EXPECT_EQ(ClicksPlaying(), 1);
  EXPECT_TRUE(UIManager::Instance().messageBoxUI->IsShow());
  EXPECT_EQ(Prefs().GetInt("gameLevel", 0), level);
}

TEST_F(SettingPanelTest, TheCloseButtonAndTheBackgroundHideThePanel) {
  StartAt(3);
  const engine::Vec2 corner{4, 4};  // on the dim, off the card
  for (const bool close : {true, false}) {
    SCOPED_TRACE(close ? "close" : "background");
    OpenSettings();
    world.Advance(1);
    if (close) {
      ASSERT_TRUE(Press("SettingCanvas/Root/Card/Close"));
    } else {
      ASSERT_EQ(engine::WidgetSystem::Of(world.ctx).HitTest(corner),
                FindNodeByPath(world.ctx, "SettingCanvas/Root/Dim"));
      testing_support::PressAt(world, corner);
    }
    EXPECT_FALSE(Settings().IsShow());
    EXPECT_EQ(ClicksPlaying(), 1);
  }
}

TEST_F(SettingPanelTest, AGrantedSupportVideoThanksThePlayerAndItsButtonPreloadsTheNext) {
  // With no ad between letters every ordinary request would get the letter.
  StartAt(3, std::vector<AdOutcome>{AdOutcome::Grant, AdOutcome::Grant}, 0);
  OpenSettings();
  const int letters = Ads().lettersShown;
  ASSERT_TRUE(Press(ControlPath(L::kSupportAd)));
  world.Advance(2);
  MessageBoxUI& box = *UIManager::Instance().messageBoxUI;
  ASSERT_TRUE(box.IsShow());
  EXPECT_EQ(box.contentText->text, SettingPanel::kSupportThanksText);
  EXPECT_EQ(box.okText->text, SettingPanel::kSupportThanksButton);
  EXPECT_FALSE(box.cancelButton->GetNode().ActiveSelf());
  EXPECT_EQ(Ads().lettersShown, letters);  // never the letter
  ASSERT_TRUE(Press("UIRootCanvas/MessageBoxUI/Root/CardHolder/Card/Buttons/OKBtn"));
  EXPECT_FALSE(box.IsShow());
  // The OK loaded the next video, so a second support is played at once.
  world.Advance(TopOnStandIn::kLoadSeconds + 0.1);
  ASSERT_TRUE(Press(ControlPath(L::kSupportAd)));
  world.Advance(2);
  EXPECT_TRUE(box.IsShow());
  EXPECT_EQ(Played(AdOutcome::Grant), 2);
}

// A video closed early is not loaded again by its caller; the panel loads
// one when it shows, so a press a little later plays at once.
TEST_F(SettingPanelTest, OpeningThePanelLoadsAVideoSoTheSupportPressPlaysAtOnce) {
  StartAt(3, std::vector<AdOutcome>{AdOutcome::Skip, AdOutcome::Grant});
  OpenSettings();
  ASSERT_TRUE(Press(ControlPath(L::kSupportAd)));
  world.Advance(TopOnStandIn::kPlaySeconds + 0.5);
  ASSERT_EQ(Played(AdOutcome::Skip), 1);
  ASSERT_TRUE(Press("SettingCanvas/Root/Card/Close"));
  ASSERT_FALSE(Settings().IsShow());
  OpenSettings();
  world.Advance(TopOnStandIn::kLoadSeconds + 0.1);
  ASSERT_TRUE(Press(ControlPath(L::kSupportAd)));
  world.Advance(TopOnStandIn::kPlaySeconds + 0.2);
  EXPECT_EQ(Played(AdOutcome::Grant), 1) << "the video the panel loaded plays at the press";
  EXPECT_TRUE(UIManager::Instance().messageBoxUI->IsShow());
}

TEST_F(SettingPanelTest, ASupportVideoClosedEarlyShowsNoThanks) {
  StartAt(3, std::vector<AdOutcome>{AdOutcome::Skip});
  OpenSettings();
  ASSERT_TRUE(Press(ControlPath(L::kSupportAd)));
  world.Advance(3);
  EXPECT_EQ(Played(AdOutcome::Skip), 1);
  EXPECT_FALSE(UIManager::Instance().messageBoxUI->IsShow());
}

TEST_F(SettingPanelTest, TheNameLineShowsTheGameAndItsVersionAndNothingWhenUnknown) {
  StartAt(3);
  OpenSettings();
  EXPECT_EQ(Settings().gameNameText.text, "");
  Settings().hooks.gameName = [] { return std::string("Pellmire"); };
  Settings().hooks.showVersion = [] { return std::string("1.0.3"); };
  ASSERT_TRUE(Press("SettingCanvas/Root/Card/Close"));
  OpenSettings();
  EXPECT_EQ(Settings().gameNameText.text, "Pellmire1.0.3");
}

TEST_F(SettingPanelTest, ALanguageButtonSwitchesEveryShownTextAtOnceAndIsSaved) {
  // A shop of every kind, a running power-up badge's names, the power-up
  // step of the guide: texts from start-up and from the records.
  for (int kind = 1; kind <= 6; ++kind)
    Prefs().SetInt("ballCount" + std::to_string(kind), 1);
  Prefs().SetInt("showBallIndex", 6);
  Prefs().SetInt("reach101", 1);
  StartAt(6);
  ClearLevel();
  world.Advance(0.3);
  ASSERT_EQ(GuideManager::Instance().curShowGuide, GuideType::PowerUp);
  OpenSettings();
  ASSERT_FALSE(EnglishOnScreen().empty());  // the check sees English where it is

  ASSERT_TRUE(Press(LanguagePath(0)));  // 简体中文
  EXPECT_EQ(Localization::Instance().curLanguage, LanguageId::Chinese);
  EXPECT_EQ(Prefs().GetString("systemLanguage", ""), "Chinese");
  EXPECT_EQ(Settings().titleText.text, "设置");
  for (int i = 0; i < L::kLanguages; ++i) {
    const engine::Node* mark = FindNodeByPath(world.ctx, LanguagePath(i) + "/Mark");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->ActiveInHierarchy(), i == 0) << i;
  }
  for (const std::string& text : EnglishOnScreen())
    ADD_FAILURE() << "still English after the switch: " << text;

  // Every panel opened after the switch reads the new language too, and the
  // guide's step under the settings panel shows again in it.
  ASSERT_TRUE(Press("SettingCanvas/Root/Card/Close"));
  for (int button = 0; button < 5; ++button) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(Press("MainPanelCanvas/Root/SystemButton[" + std::to_string(button) + "]"));
    world.Advance(0.4);
    for (const std::string& text : EnglishOnScreen())
      ADD_FAILURE() << "still English after the switch: " << text;
    for (const RegisteredPanel& entry : PanelRegistry::Of(world.ctx).Panels()) {
      if (entry.panel != nullptr && entry.panel != panel && entry.panel->IsShow())
        entry.panel->Hide();
    }
    world.Advance(0.1);
  }
  EXPECT_EQ(GuideManager::Instance().guideText.text, "获得道具了，快试试吧！");
}

TEST_F(SettingPanelTest, ASwitchDuringABossFightRenamesTheBossAndItsOffers) {
  Prefs().SetInt("reach101", 1);
  Prefs().SetInt("cuGoldCount", 3);
  Prefs().SetString("money2", "2.5K");  // a fight of boss level 1
  Prefs().SetInt("ballCount1", 1);
  StartAt(31);
  ASSERT_TRUE(Press("MainPanelCanvas/Root/SystemButton[4]"));
  world.Advance(0.4);
  ASSERT_TRUE(Press("BossCanvas/Root/Card/Body/Fight/FightButton"));
  world.Advance(0.4);
  ASSERT_TRUE(Field().bossFight.InFight());
  OpenSettings();
  ASSERT_TRUE(Press(LanguagePath(2)));  // 繁體中文
  ASSERT_TRUE(Press("SettingCanvas/Root/Card/Close"));
  world.Advance(0.1);
  ASSERT_TRUE(Field().bossFight.InFight());
  for (const std::string& text : EnglishOnScreen())
    ADD_FAILURE() << "still English after the switch: " << text;
}

}  // namespace
}  // namespace pellmire
