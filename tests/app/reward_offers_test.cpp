// The reward offers on the assembled game scene: which levels offer what,
// the 30 s countdown, what each reward is worth, and what a finger's press on
// the offer and on the dialog's OK gets for each answer of the ad network
// and from the thank-you letter.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "tests/app/offer_fixture.h"
#include "ui/localization.h"

namespace pellmire {
namespace {

std::string Names(const std::vector<AdRewardType>& types) {
  std::string out;
  for (const AdRewardType type : types)
    out += std::string(out.empty() ? "" : ",") + std::string(Name(type));
  return out.empty() ? "none" : out;
}

// The countdown drawn on the money offer, as the player reads it.
class OfferCountdownTest : public OfferTest {
 protected:
  // One frame runs, so the view has synced its widgets from the offer.
  std::string DrawnCountdown() {
    world.Advance(0.02);
    engine::WidgetSystem::Of(world.ctx).UpdateLayout();
    const engine::Node* node = FindNodeByPath(world.ctx, std::string(kMoneyOfferPath) + "/Time");
    if (node == nullptr || !node->ActiveInHierarchy()) return "";
    return node->GetComponent<engine::Text>()->text;
  }
};

// ---- Which levels offer a reward ----

struct LevelCase {
  int level;
  int offers;  // buttons showing after the level is laid out
  bool money;  // ... and it is the money offer
};

void PrintTo(const LevelCase& c, std::ostream* os) {
  *os << "level " << c.level;
}

class OfferLevels : public OfferTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(OfferLevels, AnEvenLevelBelow200OrAGoldLevelOffersOneReward) {
  const LevelCase c = GetParam();
  StartAt(c.level);
  const std::vector<AdRewardType> showing = Showing();
  ASSERT_EQ(static_cast<int>(showing.size()), c.offers) << Names(showing);
  if (c.money) {
    EXPECT_EQ(showing.front(), AdRewardType::Money);
    // Shown 2.1 s ago with 30 on it.
    EXPECT_EQ(Offers().btnMoney->cdText.text, "0:28");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, OfferLevels,
    ::testing::Values(LevelCase{1, 0, false}, LevelCase{50, 1, true}, LevelCase{51, 0, false},
                      LevelCase{100, 1, true}, LevelCase{101, 0, false}, LevelCase{198, 1, false},
                      LevelCase{199, 0, false}, LevelCase{200, 1, false}, LevelCase{202, 0, false},
                      LevelCase{251, 0, false}, LevelCase{2500, 1, false}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(OfferCountdownTest, AtLevel50TheMoneyOfferShows030ThenCountsDownAndHides) {
  StartAt(49);
  EXPECT_TRUE(Showing().empty());
  ClearLevel();  // level 50 is laid out
  ASSERT_EQ(Store().curLevel, 50);
  ASSERT_EQ(Names(Showing()), "Money");
  const AdRewardBtn& money = *Offers().btnMoney;
  EXPECT_EQ(money.cdText.text, "0:30");
  EXPECT_EQ(DrawnCountdown(), "0:30") << "the offer's countdown reads as time, not as an amount";
  world.Advance(1.01);
  EXPECT_EQ(money.cdText.text, "0:29");
  EXPECT_EQ(DrawnCountdown(), "0:29");
  world.Advance(20);
  EXPECT_EQ(DrawnCountdown(), "0:09");
  world.Advance(8);
  EXPECT_EQ(money.cdText.text, "0:01");
  EXPECT_TRUE(money.adBtn.shown);
  EXPECT_FALSE(money.IsShowing());  // its last second
  world.Advance(1);
  EXPECT_FALSE(money.adBtn.shown);
  EXPECT_FALSE(Press(kMoneyOfferPath)) << "a hidden offer takes no press";
}

TEST_F(OfferTest, AnOfferStillCountingDownIsNotStartedAgain) {
  StartAt(50);
  world.Advance(5);
  const std::string before = Offers().btnMoney->cdText.text;
  ClearLevel();  // 51: no offer
  ClearLevel();  // 52: money again, but its button is still counting
  ASSERT_EQ(Store().curLevel, 52);
  EXPECT_EQ(Offers().btnMoney->cdText.text, before);
  EXPECT_EQ(Offers().counts.shownMoney, 1);
}

// An offer in its last second (1 on it, no longer counting) is offered
// again by the next even level: the countdown starts again from 30, one
// second at a time, and the tick that was still due does not run a second
// countdown beside it.
TEST_F(OfferTest, AnOfferShownAgainInItsLastSecondCountsDownOnce) {
  StartAt(50);
  const AdRewardBtn& money = *Offers().btnMoney;
  world.Advance(27.2);  // shown at 0.1 s; "1" from 29.1 s to 30.1 s
  ASSERT_EQ(money.cdText.text, "0:01");
  ASSERT_FALSE(money.IsShowing());
  ClearLevel();  // 51
  ClearLevel();  // 52: money again
  ASSERT_EQ(Store().curLevel, 52);
  EXPECT_EQ(money.cdText.text, "0:30");
  EXPECT_EQ(Offers().counts.shownMoney, 2);
  world.Advance(10.1);
  EXPECT_EQ(money.cdText.text, "0:20");
  world.Advance(19);
  EXPECT_EQ(money.cdText.text, "0:01");
  EXPECT_TRUE(money.adBtn.shown);
  world.Advance(1);
  EXPECT_FALSE(money.adBtn.shown);
}

// Above level 100 the offer is drawn from the game's seeded random: 0 to 17,
// below 8 gold, 8 a skill point, above 8 money. A mirror of the generator
// tells which draw each ShowBtn makes; the offer shown must follow it, and
// over many draws the split is 8 : 1 : 9.
TEST_F(OfferTest, AboveLevel100EachDrawPicksGoldSkillPointOrMoneyEightToOneToNine) {
  StartAt(150);
  for (const std::uint64_t seed : {1ULL, 2ULL, 3ULL}) {
    world.ctx.Rand().Seed(seed);
    engine::Random mirror(seed);
    int gold = 0, skill = 0, money = 0;
    constexpr int kDraws = 1800;
    for (int i = 0; i < kDraws; ++i) {
      // The offer showing goes with a press, so that every draw shows one.
      for (const AdRewardType type : Counting()) {
        Offers().ButtonOf(type)->adBtn.Click();
        Offers().cancelBtn.Click();
      }
      const int r = mirror.Range(0, 18);
      const AdRewardType expected = r < 8    ? AdRewardType::Gold
                                    : r == 8 ? AdRewardType::SkillPoint
                                             : AdRewardType::Money;
      Offers().ShowBtn();
      ASSERT_EQ(Names(Counting()), Name(expected)) << "seed " << seed << ", draw " << i;
      (expected == AdRewardType::Gold         ? gold
       : expected == AdRewardType::SkillPoint ? skill
                                              : money)++;
    }
    EXPECT_NEAR(gold, kDraws * 8 / 18, 80) << "seed " << seed;
    EXPECT_NEAR(skill, kDraws * 1 / 18, 35) << "seed " << seed;
    EXPECT_NEAR(money, kDraws * 9 / 18, 80) << "seed " << seed;
  }
}

// ---- What a reward is worth, and granting it ----

TEST_F(OfferTest, AMoneyOfferAtLevel40WithBallsOfPower12Gives28800) {
  Prefs().SetInt("ballCount1", 12);  // twelve basic balls of power 1
  StartAt(40);
  ASSERT_EQ(Field().AllBallTotalPower(), BigNumber(12));
  ASSERT_EQ(Names(Showing()), "Money");
  ASSERT_TRUE(Press(kMoneyOfferPath));
  ASSERT_TRUE(Offers().IsShow());
  EXPECT_EQ(Offers().rewardCountBig, BigNumber(28800));
  EXPECT_EQ(Offers().contentText.text, "Watch a short video to get $28.8K?");
  EXPECT_EQ(Offers().okBtn.label, "Watch");
  EXPECT_EQ(Offers().cancelBtn.label, "No thanks");
  const BigNumber before = Store().Money();
  ASSERT_TRUE(Press(kOfferOkPath));
  world.Advance(TopOnStandIn::kPlaySeconds + 0.1);
  EXPECT_FALSE(Offers().IsShow());
  // The balls earn on their own too; the reward comes on top.
  EXPECT_GE(Store().Money(), before + BigNumber(28800));
  EXPECT_EQ(Offers().counts.moneyGiven, BigNumber(28800));
  EXPECT_EQ(LastNotice(), "You got $28.8K!");
}

struct WorthCase {
  const char* name;
  int level;
  AdRewardType type;
  const char* content;
  int spendableGold;  // added by the grant
  int skillPoints;
  const char* notice;
};

void PrintTo(const WorthCase& c, std::ostream* os) {
  *os << c.name;
}

class OfferWorth : public OfferTest, public ::testing::WithParamInterface<WorthCase> {};

TEST_P(OfferWorth, TheGrantAddsWhatTheDialogSaid) {
  const WorthCase c = GetParam();
  StartAt(c.level);
  for (const AdRewardType showing : Showing()) {
    ASSERT_TRUE(Press(OfferPath(showing)));
    ASSERT_TRUE(Press(kOfferCancelPath));
  }
  Offers().ButtonOf(c.type)->Show(c.type);
  world.Advance(0.02);  // drawn at the end of the frame
  ASSERT_TRUE(Press(OfferPath(c.type)));
  EXPECT_EQ(Offers().contentText.text, c.content);
  const int gold = Store().SpendableGold();
  const int runGold = Store().RunGold();
  const int points = Store().SkillPoints();
  ASSERT_TRUE(Press(kOfferOkPath));
  world.Advance(TopOnStandIn::kPlaySeconds + 0.1);
  EXPECT_FALSE(Offers().IsShow());
  EXPECT_EQ(Store().SpendableGold() - gold, c.spendableGold);
  EXPECT_EQ(Store().RunGold(), runGold) << "the run's gold is not the reward";
  EXPECT_EQ(Store().SkillPoints() - points, c.skillPoints);
  EXPECT_EQ(LastNotice(), c.notice);
}

INSTANTIATE_TEST_SUITE_P(
    Rewards, OfferWorth,
    ::testing::Values(WorthCase{"GoldAtLevel2500", 2500, AdRewardType::Gold,
                                "Watch a short video to get 15 spendable gold?", 15, 0,
                                "Gold +15!"},
                      WorthCase{"GoldAtLevel150", 151, AdRewardType::Gold,
                                "Watch a short video to get 5 spendable gold?", 5, 0, "Gold +5!"},
                      WorthCase{"SkillPoint", 151, AdRewardType::SkillPoint,
                                "Watch a short video to get 1 skill point?", 0, 1,
                                "Skill points +1!"}),
    [](const ::testing::TestParamInfo<WorthCase>& info) { return std::string(info.param.name); });

TEST_F(OfferTest, CancelClosesTheDialogAndGrantsNothing) {
  StartAt(50);
  ASSERT_TRUE(Press(kMoneyOfferPath));
  ASSERT_TRUE(Press(kOfferCancelPath));
  world.Advance(3);
  EXPECT_FALSE(Offers().IsShow());
  EXPECT_EQ(Offers().counts.cancelled, 1);
  EXPECT_EQ(Offers().counts.grantedMoney, 0);
  EXPECT_EQ(Ads().rewardRequests, 0);
}

TEST_F(OfferTest, APressedOfferGoesAtItsNextTick) {
  StartAt(50);
  ASSERT_TRUE(Press(kMoneyOfferPath));
  EXPECT_EQ(Offers().btnMoney->cdTime, 0);
  ASSERT_TRUE(Press(kOfferCancelPath));
  world.Advance(1.01);
  EXPECT_FALSE(Offers().btnMoney->adBtn.shown);
}

// ---- Each answer of the ad network to an accepted offer ----

struct OutcomeCase {
  AdOutcome outcome;
  bool granted;  // the reward came, once, and the dialog closed
};

void PrintTo(const OutcomeCase& c, std::ostream* os) {
  *os << AdOutcomeName(c.outcome);
}

class OfferOutcomes : public OfferTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(OfferOutcomes, OnlyAWatchedVideoGrantsAndItGrantsOnce) {
  const OutcomeCase c = GetParam();
  // The last entry answers every request after it: a granted one follows.
  StartAt(50, std::vector<AdOutcome>{c.outcome, AdOutcome::Grant});
  ASSERT_TRUE(Press(kMoneyOfferPath));
  const BigNumber amount = Offers().rewardCountBig;
  ASSERT_TRUE(Press(kOfferOkPath));
  world.Advance(TopOnStandIn::kPlaySeconds + 0.5);
  EXPECT_EQ(Played(c.outcome), 1);
  EXPECT_EQ(Offers().counts.grantedMoney, c.granted ? 1 : 0);
  EXPECT_EQ(Ads().rewardsGranted, c.granted ? 1 : 0);
  EXPECT_EQ(Offers().IsShow(), !c.granted) << "a video not completed leaves the dialog open";
  if (c.granted) {
    EXPECT_EQ(Offers().counts.moneyGiven, amount);
    return;
  }
  // The player presses again: a press that finds no ad ready starts a load,
  // and the next press once it is ready plays a video, watched now that the
  // script has come to its last entry. A hung show's reward never comes on top of it.
  for (int press = 0; press < 2 && Offers().IsShow(); ++press) {
    ASSERT_TRUE(Press(kOfferOkPath));
    world.Advance(TopOnStandIn::kLoadSeconds + TopOnStandIn::kPlaySeconds + 0.5);
  }
  EXPECT_EQ(Offers().counts.grantedMoney, 1);
  EXPECT_EQ(Offers().counts.moneyGiven, amount);
  EXPECT_FALSE(Offers().IsShow());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, OfferOutcomes,
    ::testing::Values(OutcomeCase{AdOutcome::Grant, true}, OutcomeCase{AdOutcome::Skip, false},
                      OutcomeCase{AdOutcome::Fail, false}, OutcomeCase{AdOutcome::NotReady, false},
                      OutcomeCase{AdOutcome::Hang, false}, OutcomeCase{AdOutcome::Double, true}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) {
      return std::string(AdOutcomeName(info.param.outcome));
    });

// A second Watch while the first video plays finds no video ready: that
// request is dropped (it only starts a load), and the video already playing
// still pays its reward, once.
TEST_F(OfferTest, ASecondWatchWhileAVideoPlaysKeepsThatVideosReward) {
  StartAt(50);
  ASSERT_TRUE(Press(kMoneyOfferPath));
  const BigNumber amount = Offers().rewardCountBig;
  ASSERT_TRUE(Press(kOfferOkPath));
  world.Advance(0.4);
  ASSERT_TRUE(Offers().IsShow()) << "the video is still playing";
  ASSERT_TRUE(Press(kOfferOkPath));
  EXPECT_EQ(Ads().rewardRequests, 2);
  world.Advance(TopOnStandIn::kPlaySeconds);
  EXPECT_EQ(Played(AdOutcome::Grant), 1) << "the second press played nothing";
  EXPECT_EQ(Offers().counts.grantedMoney, 1);
  EXPECT_EQ(Offers().counts.moneyGiven, amount);
  EXPECT_EQ(Ads().rewardsGranted, 1);
  EXPECT_FALSE(Offers().IsShow());
  // The load the refused press started grants nothing on its own.
  world.Advance(TopOnStandIn::kLoadSeconds + TopOnStandIn::kPlaySeconds + 0.5);
  EXPECT_EQ(Offers().counts.grantedMoney, 1);
  EXPECT_EQ(Ads().rewardsGranted, 1);
}

// ---- The thank-you letter ----

TEST_F(OfferTest, TheLetterGrantsTheSameRewardWithoutAVideo) {
  Prefs().SetInt("ballCount1", 12);
  StartAt(40, std::vector<AdOutcome>{AdOutcome::Skip}, /*thankShowAdCount=*/0);
  ASSERT_TRUE(Press(kMoneyOfferPath));
  ASSERT_TRUE(Press(kOfferOkPath));
  ASSERT_TRUE(Letter().IsShow());
  EXPECT_EQ(Offers().counts.grantedMoney, 0) << "the letter grants when it is closed";
  ASSERT_TRUE(Press(kLetterButtonPath));
  EXPECT_FALSE(Letter().IsShow());
  EXPECT_FALSE(Offers().IsShow());
  EXPECT_EQ(Offers().counts.moneyGiven, BigNumber(28800));
  EXPECT_EQ(LastNotice(), "You got $28.8K!");
  world.Advance(3);
  for (const AdOutcome outcome : {AdOutcome::Grant, AdOutcome::Skip})
    EXPECT_EQ(Played(outcome), 0) << "a letter plays no video and leaves the script as it was";
  EXPECT_EQ(Ads().lettersShown, 1);
}

// The letter grants once per show: brought up again without a new request
// (any opener of panels may show it), its button grants nothing more; a
// second request while it is open replaces the reward it will grant.
TEST_F(OfferTest, TheLetterGrantsOncePerShow) {
  StartAt(50, std::nullopt, /*thankShowAdCount=*/0);
  ASSERT_TRUE(Press(kMoneyOfferPath));
  ASSERT_TRUE(Press(kOfferOkPath));
  ASSERT_TRUE(Press(kLetterButtonPath));
  ASSERT_EQ(Offers().counts.grantedMoney, 1);
  static_cast<BasePanelUI&>(Letter()).Show();
  world.Advance(0.4);
  ASSERT_TRUE(Press(kLetterButtonPath));
  EXPECT_FALSE(Letter().IsShow());
  EXPECT_EQ(Offers().counts.grantedMoney, 1);
  EXPECT_EQ(Ads().rewardsGranted, 1);

  int first = 0;
  int second = 0;
  Ads().ShowRewardVideo([&first] { ++first; }, false);
  Ads().ShowRewardVideo([&second] { ++second; }, false);
  world.Advance(0.4);
  ASSERT_TRUE(Press(kLetterButtonPath));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(OfferTest, TheLetterIsInChineseForTheChineseTablesAndInEnglishOtherwise) {
  StartAt(1);
  Letter().Show([] {});
  EXPECT_EQ(Letter().letterText->text.rfind("<size=38>Thank you from LumoGameStudio</size>\n\n", 0),
            0U);
  EXPECT_EQ(Letter().btnText->text, "Get Reward");
  for (const LanguageId language : {LanguageId::Chinese, LanguageId::ChineseTraditional}) {
    Localization::Instance().SetLanguage(language);
    Letter().Show([] {});
    EXPECT_NE(Letter().letterText->text.find("<size=38>LumoGame 工作室的感谢信</size>"),
              std::string::npos);
    EXPECT_EQ(Letter().btnText->text, "获得奖励");
    EXPECT_FALSE(Letter().chatGroupBtn->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(Letter().storePageBtn->GetNode().ActiveInHierarchy());
  }
}

}  // namespace
}  // namespace pellmire
