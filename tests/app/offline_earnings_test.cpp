// Money for the time away: the minutes paid, the sum from the balls' power,
// the offline skill and the video, and the stored moment of leaving, which
// every check replaces so that no absence is paid twice.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scene_assembly.h"
#include "engine/prefs/sqlite_prefs.h"
#include "framework/save_keys.h"
#include "game/field/game_manager.h"
#include "game/field/game_play_manager.h"
#include "game/state/data_manager.h"
#include "shell/ads/ad_outcome.h"
#include "shell/ads/ad_settings.h"
#include "shell/ads/top_on_stand_in.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_context.h"
#include "ui/localization_config.h"
#include "ui/offline_panel.h"
#include "ui/panel_notice.h"

namespace pellmire {
namespace {

constexpr std::int64_t kNow = 63900000000;  // some day in 2026, in seconds since year 1

// A save of level `level` with one BASIC ball of power 12 (none when
// `balls` is false), left `away` seconds before the start.
struct SaveAtStart {
  int level = 5;
  bool balls = true;
  bool offlineSkill = false;
  std::optional<std::int64_t> away;  // none: no moment stored
  std::string storedText;            // used when not empty, in place of `away`

  SaveAtStart AtLevel(int l) const {
    return With([l](SaveAtStart& s) { s.level = l; });
  }
  SaveAtStart NoBall() const {
    return With([](SaveAtStart& s) { s.balls = false; });
  }
  SaveAtStart WithSkill(bool on) const {
    return With([on](SaveAtStart& s) { s.offlineSkill = on; });
  }
  template <class Fn>
  SaveAtStart With(Fn change) const {
    SaveAtStart copy = *this;
    change(copy);
    return copy;
  }
};

SaveAtStart LeftAgo(std::int64_t seconds) {
  SaveAtStart s;
  s.away = seconds;
  return s;
}
SaveAtStart Stores(std::string text) {
  SaveAtStart s;
  s.storedText = std::move(text);
  return s;
}

class OfflineEarningsTest : public ::testing::Test {
 protected:
  void Write(engine::PrefsStore& prefs, const SaveAtStart& save) {
    prefs.SetInt("gameLevel", save.level);
    if (save.balls) {
      prefs.SetInt("ballCount1", 1);
      prefs.SetInt("powerLevel1", 12);
    }
    if (save.offlineSkill) prefs.SetInt("isGetSkill23", 1);  // OfflineCash10x
    if (!save.storedText.empty()) {
      prefs.SetString("offlineStartTime", save.storedText);
    } else if (save.away) {
      prefs.SetString("offlineStartTime", std::to_string(kNow - *save.away));
    }
  }

  // Starts the scene until the main panel's check has run.
  void Start(testing_support::TestWorld& w, std::vector<AdOutcome> script = {AdOutcome::Grant}) {
    w.ctx.Clock().SetStandIn([this] { return now; });
    LocalizationConfig::Of(w.ctx).commandLineLanguage = LanguageId::English;
    AdSettings& settings = AdSettings::Of(w.ctx);
    settings.build.TopOn = true;  // no letter: every request is a video
    settings.script = std::move(script);
    w.ctx.RegisterScene(kGameSceneName, AssembleGameScene);
    w.ctx.LoadScene(kGameSceneName);
    w.Advance(0.2);
    panel = w.ctx.FindObjectOfType<OfflinePanel>();
    ASSERT_NE(panel, nullptr);
  }
  // The payments' notices ("You got $300.00!"): the balls earn money at the
  // same time, so the sum is read from what the player is told.
  static std::vector<std::string> Payments() {
    std::vector<std::string> paid;
    for (const std::string& text : PanelNotice::Instance().recentTexts) {
      if (text.rfind("You got $", 0) == 0) paid.push_back(text);
    }
    return paid;
  }
  std::string Stored(const engine::PrefsStore& prefs) const {
    return prefs.GetString("offlineStartTime", "");
  }

  std::int64_t now = kNow;
  std::unique_ptr<testing_support::TestWorld> world =
      std::make_unique<testing_support::TestWorld>();
  OfflinePanel* panel = nullptr;
};

TEST_F(OfflineEarningsTest, TheMinutesPaidAndTheSumFollowTheTimeAway) {
  struct Case {
    std::int64_t away;
    bool shown;
    int minutes;
    std::string reward;   // power 12 times the minutes
    std::string awayFor;  // the hours and minutes paid, as the tip names them
  };
  const Case cases[] = {
      {599, false, 0, "", ""},               // under ten minutes: nothing
      {600, true, 0, "0.00", "0h 0m"},       // ten minutes: a panel of nothing
      {4230, true, 60, "720.00", "1h 0m"},   // 1 h 10 min 30 s: 3630 s paid, one hour of minutes
      {36000, true, 300, "3.6K", "5h 0m"},   // ten hours: five at most
      {2100, true, 25, "300.00", "0h 25m"},  // 25 minutes
      {9330, true, 145, "1.74K", "2h 25m"},  // 2 h 35 min 30 s: 2 h 25 min 30 s paid
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.away);
    world = std::make_unique<testing_support::TestWorld>();
    Write(*world->prefs, LeftAgo(c.away));
    Start(*world);
    EXPECT_EQ(panel->IsShow(), c.shown);
    ASSERT_EQ(panel->lastOffer.has_value(), c.shown);
    if (!c.shown) continue;
    EXPECT_EQ(panel->lastOffer->awaySeconds, c.away);
    EXPECT_EQ(panel->lastOffer->minutesPaid, c.minutes);
    EXPECT_EQ(panel->lastOffer->reward.ToString(), c.reward);
    EXPECT_EQ(panel->reward.ToString(), c.reward);
    EXPECT_EQ(panel->tipText.text.rfind("You were away for " + c.awayFor + ".", 0), 0U)
        << panel->tipText.text;
  }
}

TEST_F(OfflineEarningsTest, NothingAtLevelOneOrWithNoBall) {
  for (const SaveAtStart& save : {LeftAgo(36000).AtLevel(1), LeftAgo(36000).NoBall()}) {
    world = std::make_unique<testing_support::TestWorld>();
    Write(*world->prefs, save);
    Start(*world);
    EXPECT_FALSE(panel->IsShow());
    EXPECT_FALSE(panel->lastOffer.has_value());
  }
}

// Power 12 for 25 minutes: 300 taken, 3K with the skill; the video pays ten
// times what is offered.
TEST_F(OfflineEarningsTest, TheSkillAndTheVideoEachPayTenTimes) {
  struct Case {
    bool skill;
    bool video;
    std::string offered;
    std::string paid;
    std::string videoButton;  // ten times what is offered
  };
  const Case cases[] = {{false, false, "300.00", "300.00", "Watch video: $3K"},
                        {true, false, "3K", "3K", "Watch video: $30K"},
                        {false, true, "300.00", "3K", "Watch video: $3K"},
                        {true, true, "3K", "30K", "Watch video: $30K"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.skill) + std::to_string(c.video));
    world = std::make_unique<testing_support::TestWorld>();
    Write(*world->prefs, LeftAgo(2100).WithSkill(c.skill));
    Start(*world);
    ASSERT_TRUE(panel->IsShow());
    EXPECT_EQ(panel->reward.ToString(), c.offered);
    EXPECT_NE(panel->tipText.text.find("$" + c.offered), std::string::npos) << panel->tipText.text;
    EXPECT_NE(panel->tipText.text.find(c.skill ? "x 10)" : "x 1)"), std::string::npos);
    EXPECT_EQ(panel->adBtn.label, c.videoButton);
    world->Advance(TopOnStandIn::kLoadSeconds + 0.5);  // the video is loaded
    const BigNumber before = DataManager::Instance().Money();
    (c.video ? panel->adBtn : panel->getBtn).Click();
    if (!c.video) {
      EXPECT_EQ((DataManager::Instance().Money() - before).ToString(), c.paid);
    }
    world->Advance(2);
    EXPECT_FALSE(panel->IsShow());
    EXPECT_EQ(Payments(), std::vector<std::string>{"You got $" + c.paid + "!"});
    // Saved as it is paid, inside the 5 s the money of hits waits for (the
    // save form keeps four digits: 30,020 is "30.01K").
    ASSERT_LT(world->ctx.Time().Now(), 5.0);
    EXPECT_GE(BigNumber::Parse(world->prefs->GetString("money", "")).ToDouble(),
              BigNumber::Parse(c.paid).ToDouble());
    EXPECT_EQ(Stored(*world->prefs), std::to_string(kNow));
  }
}

// A reward event that comes twice, then a press on the get button left over:
// one payment.
TEST_F(OfflineEarningsTest, TheVideoPaysOnce) {
  Write(*world->prefs, LeftAgo(2100));
  Start(*world, {AdOutcome::Double});
  world->Advance(TopOnStandIn::kLoadSeconds + 0.5);
  panel->adBtn.Click();
  world->Advance(3);
  panel->getBtn.Click();
  panel->adBtn.Click();
  world->Advance(3);
  EXPECT_EQ(Payments(), std::vector<std::string>{"You got $3K!"});
}

// The game is killed (no quit, no pause) a minute after the check: an offer
// left on the screen is offered again at the next start, one taken is not.
TEST_F(OfflineEarningsTest, AKillBeforeTakingOffersTheAbsenceAgainAndOneAfterPaysNothing) {
  const testing_support::TempDir dir;
  const auto open = [&dir](testing_support::TestWorld& w) {
    auto opened = engine::SqlitePrefs::Open(dir.Path());
    ASSERT_NE(opened.prefs, nullptr) << opened.error;
    w.prefs = nullptr;
    w.ctx.SetPrefs(std::move(opened.prefs));
  };
  open(*world);
  Write(world->ctx.Prefs(), LeftAgo(36000));
  Start(*world);
  ASSERT_TRUE(panel->IsShow());
  EXPECT_EQ(Stored(world->ctx.Prefs()), std::to_string(kNow - 36000))
      << "the absence stays owed until it is taken";
  world.reset();  // killed: nothing more is written

  now += 60;
  world = std::make_unique<testing_support::TestWorld>();
  open(*world);
  Start(*world);
  ASSERT_TRUE(panel->IsShow()) << "nothing was taken: the absence is offered again";
  EXPECT_EQ(panel->lastOffer->minutesPaid, 300);
  panel->getBtn.Click();
  EXPECT_EQ(Stored(world->ctx.Prefs()), std::to_string(now)) << "taking it stores the time";
  world.reset();

  now += 60;
  world = std::make_unique<testing_support::TestWorld>();
  open(*world);
  Start(*world);
  EXPECT_FALSE(panel->IsShow());
  EXPECT_FALSE(panel->lastOffer.has_value());
}

// A moment stored far before year 1 (a hand-edited save) counts from year 1:
// the time away is the most a clock can tell, paid as five hours, where the
// difference from it would overflow.
TEST_F(OfflineEarningsTest, AMomentFarInThePastCountsAsTheLongestAbsence) {
  for (const char* stored :
       {"-9223372036854775808", "-9223372036854775000", "-9200000000000000000", "-1", "0"}) {
    SCOPED_TRACE(stored);
    world = std::make_unique<testing_support::TestWorld>();
    Write(*world->prefs, Stores(stored));
    Start(*world);
    ASSERT_TRUE(panel->IsShow());
    EXPECT_EQ(panel->lastOffer->awaySeconds, kNow);
    EXPECT_EQ(panel->lastOffer->minutesPaid, 300);
    EXPECT_EQ(panel->reward.ToString(), "3.6K");
  }
}

// On a phone the field may not have spawned its balls when the focus comes
// back at the start: that check pays nothing and leaves the absence for the
// main panel's check, which finds the balls.
TEST_F(OfflineEarningsTest, AFocusGainBeforeTheBallsSpawnLeavesTheAbsenceToTheCheckThatFindsThem) {
  Write(*world->prefs, LeftAgo(2100));
  world->ctx.Clock().SetStandIn([this] { return now; });
  LocalizationConfig::Of(world->ctx).commandLineLanguage = LanguageId::English;
  AdSettings::Of(world->ctx).build.TopOn = true;
  world->ctx.RegisterScene(kGameSceneName, AssembleGameScene);
  world->ctx.LoadScene(kGameSceneName);
  GameManager::Instance().awayRule = GameManager::AwayRule::FocusOrPause;
  world->Advance(0.02);
  ASSERT_EQ(GamePlayManager::Instance().ballList.size(), 0u) << "the balls are not out yet";
  world->ctx.SendApplicationFocus(true);
  panel = world->ctx.FindObjectOfType<OfflinePanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->IsShow());
  EXPECT_EQ(Stored(*world->prefs), std::to_string(kNow - 2100)) << "the absence is still owed";
  world->Advance(0.2);
  ASSERT_TRUE(panel->IsShow());
  EXPECT_EQ(panel->lastOffer->minutesPaid, 25);
  EXPECT_EQ(panel->reward.ToString(), "300.00");
}

// A clock set back, and a stored text that is no time, pay nothing and store
// the current time, from which the next absence counts.
TEST_F(OfflineEarningsTest, AClockSetBackOrAnUnreadableTimePaysNothingAndCountsFromNow) {
  for (const SaveAtStart& save : {LeftAgo(-5000), Stores("yesterday")}) {
    world = std::make_unique<testing_support::TestWorld>();
    now = kNow;
    Write(*world->prefs, save);
    Start(*world);
    EXPECT_FALSE(panel->IsShow());
    EXPECT_EQ(Stored(*world->prefs), std::to_string(kNow));
    // Away 25 minutes from now, by a phone's rule: focus lost and back.
    GameManager::Instance().awayRule = GameManager::AwayRule::FocusOrPause;
    world->ctx.SendApplicationFocus(false);
    now += 2100;
    world->ctx.SendApplicationFocus(true);
    ASSERT_TRUE(panel->IsShow());
    EXPECT_EQ(panel->lastOffer->minutesPaid, 25);
  }
}

// On the desktop the window plays on with or without focus and out of sight
// (minimised it runs its clock and rules, it only stops drawing): neither is
// an absence, or a minimised hour would be paid twice. The time between a
// quit and the next start is.
TEST_F(OfflineEarningsTest, OnTheDesktopOnlyTheTimeBetweenAQuitAndTheNextStartIsAway) {
  Write(*world->prefs, LeftAgo(0));
  Start(*world);
  EXPECT_EQ(GameManager::Instance().awayRule, GameManager::AwayRule::QuitOnly);
  world->ctx.SendApplicationFocus(false);
  now += 3600;
  world->ctx.SendApplicationFocus(true);
  EXPECT_FALSE(panel->IsShow()) << "a visible window is played, not left";
  world->ctx.SendApplicationPause(true);
  now += 2100;
  world->ctx.SendApplicationPause(false);
  world->Advance(0.2);
  EXPECT_FALSE(panel->IsShow()) << "a minimised window played on";
  EXPECT_EQ(Stored(*world->prefs), std::to_string(kNow));
  world->ctx.SendApplicationQuit();
  EXPECT_EQ(Stored(*world->prefs), std::to_string(now)) << "a quit stores the moment of leaving";
}

}  // namespace
}  // namespace pellmire
