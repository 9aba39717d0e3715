/*
 * Exercises two ways to pick a language, a button for one language and a panel that steps through
 * a list, against the localization object, the saved preference and the event bus. Each test calls
 * Start, makes its widgets and then lets a short step of time pass, so that they initialise before
 * they are pressed. A button press saves, applies and pushes the language change event, on which
 * enabled buttons redo their markers. A panel press moves its index and, with changeNow set, also
 * saves, applies and raises the panel's own event.
 */
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "framework/event_manager.h"
#include "tests/ui/localization_fixture.h"
#include "ui/change_language_panel.h"
#include "ui/language_btn.h"

namespace pellmire {
namespace {

class LanguageControlsTest : public testing_ui::LocalizationTest {
 protected:
  LanguageBtn& MakeButton(LanguageId language, bool selectHide = true) {
    auto& button = world.ctx.CurrentScene().CreateNode("LanguageBtn").AddComponent<LanguageBtn>();
    // The fields are set after the component is added but before RunStarts, so the component's
    // start already sees them.
    button.curSystemLanguage = language;
    button.selectHide = selectHide;
    return button;
  }
  ChangeLanguagePanel& MakePanel(std::vector<LanguageId> list, bool changeNow) {
    auto& panel =
        world.ctx.CurrentScene().CreateNode("Switcher").AddComponent<ChangeLanguagePanel>();
    panel.languageList = std::move(list);
    panel.changeNow = changeNow;
    return panel;
  }
  // One short step of world time, enough for new components to start and for a destroyed node to
  // drop its handlers.
  void RunStarts() { world.Advance(0.02); }

  // Counts pushes of "language_change".
  struct ChangeCounter {
    int count = 0;
    void OnChange(const void*, const Event&) { ++count; }
  };
};

TEST_F(LanguageControlsTest, AButtonShowsItsLanguageAndMarksByTheCurrentOne) {
  // The fixture's device language is English, so Start makes English the current language.
  Start();
  LanguageBtn& english = MakeButton(LanguageId::English);
  LanguageBtn& chinese = MakeButton(LanguageId::Chinese);
  LanguageBtn& onlyCurrent = MakeButton(LanguageId::English, false);
  RunStarts();
  EXPECT_EQ(english.languageText, "English");
  EXPECT_EQ(chinese.languageText, "简体中文");
  EXPECT_FALSE(english.selectImageShown) << "selectHide: no marker on the current language";
  EXPECT_TRUE(chinese.selectImageShown);
  EXPECT_TRUE(onlyCurrent.selectImageShown) << "without selectHide: only the current one";
}

TEST_F(LanguageControlsTest, APressSavesAppliesAndTellsEveryEnabledButton) {
  Localization& loc = Start();
  LanguageBtn& english = MakeButton(LanguageId::English);
  LanguageBtn& chinese = MakeButton(LanguageId::Chinese);
  LanguageBtn& disabled = MakeButton(LanguageId::ChineseTraditional);
  RunStarts();
  disabled.SetEnabled(false);
  chinese.OnLanguageBtnClick();
  EXPECT_EQ(Saved(), "Chinese");
  EXPECT_EQ(loc.curLanguage, LanguageId::Chinese);
  EXPECT_EQ(loc.GetString("hello"), "你好");
  // The markers swap: English is no longer current, so its marker appears, while Chinese has
  // become current and selectHide takes its marker away.
  EXPECT_TRUE(english.selectImageShown);
  EXPECT_FALSE(chinese.selectImageShown);
  EXPECT_TRUE(disabled.selectImageShown) << "a disabled button does not listen";
}

TEST_F(LanguageControlsTest, PressingTheCurrentLanguageSavesLoadsNothingAndStillPushes) {
  Localization& loc = Start();
  LanguageBtn& english = MakeButton(LanguageId::English);
  RunStarts();
  ChangeCounter counter;
  EventManager::Instance().Register(UConst::Event_LanguageChange,
                                    EventHandler::Of<&ChangeCounter::OnChange>(&counter));
  // With the saved value deleted, finding "English" afterwards proves that the press wrote it. The
  // marker entry exists only in memory, so it would be lost if the table were loaded again.
  world.prefs->DeleteKey(SaveKeys::Name(SaveKey::SystemLanguage));
  loc.curLanguageDic["marker"] = "kept";
  english.OnLanguageBtnClick();
  EXPECT_EQ(Saved(), "English");
  EXPECT_EQ(loc.GetString("marker"), "kept");
  EXPECT_EQ(counter.count, 1);
}

TEST_F(LanguageControlsTest, ADestroyedButtonStopsListening) {
  Start();
  LanguageBtn& button = MakeButton(LanguageId::English);
  RunStarts();
  EXPECT_EQ(EventManager::Instance().HandlerCount(UConst::Event_LanguageChange), 1u);
  button.GetNode().Destroy();
  RunStarts();
  EXPECT_EQ(EventManager::Instance().HandlerCount(UConst::Event_LanguageChange), 0u);
}

TEST_F(LanguageControlsTest, ThePanelStartsAtTheLastPlaceOfTheCurrentLanguage) {
  Start();
  // English stands at 0 and 2. The expected index is 2, so a search that stops at the first match
  // would fail here.
  ChangeLanguagePanel& listed =
      MakePanel({LanguageId::English, LanguageId::Chinese, LanguageId::English}, false);
  // The current language is not in this list, so the index stays at 0 and the panel shows the
  // first entry's name, although English remains the language in use.
  ChangeLanguagePanel& unlisted =
      MakePanel({LanguageId::Chinese, LanguageId::ChineseTraditional}, false);
  RunStarts();
  EXPECT_EQ(listed.curLanguageIndex, 2);
  EXPECT_EQ(listed.languageNameText, "English");
  EXPECT_EQ(unlisted.curLanguageIndex, 0);
  EXPECT_EQ(unlisted.languageNameText, "简体中文");
}

TEST_F(LanguageControlsTest, APressWithChangeNowWrapsAppliesAndRaisesThePanelEvent) {
  Localization& loc = Start();
  // English is at index 1, the end of the list, so the press steps to 2, which wraps to 0 and
  // selects Chinese.
  ChangeLanguagePanel& panel = MakePanel({LanguageId::Chinese, LanguageId::English}, true);
  int raised = 0;
  panel.languageChangeEvent.AddListener([&raised] { ++raised; });
  ChangeCounter bus;
  EventManager::Instance().Register(UConst::Event_LanguageChange,
                                    EventHandler::Of<&ChangeCounter::OnChange>(&bus));
  RunStarts();
  ASSERT_EQ(panel.curLanguageIndex, 1);
  panel.OnLanguageBtnClick();
  EXPECT_EQ(panel.curLanguageIndex, 0);
  EXPECT_EQ(loc.curLanguage, LanguageId::Chinese);
  EXPECT_EQ(Saved(), "Chinese");
  EXPECT_EQ(panel.languageNameText, "简体中文");
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(bus.count, 0) << "the panel does not push on the bus";
}

TEST_F(LanguageControlsTest, APressWithoutChangeNowOnlyMovesTheChoice) {
  Localization& loc = Start();
  ChangeLanguagePanel& panel =
      MakePanel({LanguageId::English, LanguageId::ChineseTraditional}, false);
  int raised = 0;
  panel.languageChangeEvent.AddListener([&raised] { ++raised; });
  RunStarts();
  panel.OnLanguageBtnClick();
  EXPECT_EQ(panel.curLanguageIndex, 1);
  EXPECT_EQ(panel.languageNameText, "繁體中文");
  EXPECT_EQ(loc.curLanguage, LanguageId::English);
  // This is the value Start saved on the first start; the press has not touched it.
  EXPECT_EQ(Saved(), "English");
  EXPECT_EQ(raised, 0);
  // Without changeNow the event waits for this explicit call, so raised is 0 after the press and 1
  // after this.
  panel.TriggerLanguageChangeEvent();
  EXPECT_EQ(raised, 1);
}

TEST_F(LanguageControlsTest, APanelWithAnEmptyListIgnoresPresses) {
  Start();
  // With changeNow set, a press would normally apply an entry. An empty list has no entry to apply
  // and no length to wrap by, so both the start and the press have to leave the index at 0.
  ChangeLanguagePanel& panel = MakePanel({}, true);
  RunStarts();
  panel.OnLanguageBtnClick();
  EXPECT_EQ(panel.curLanguageIndex, 0);
}

}  // namespace
}  // namespace pellmire
