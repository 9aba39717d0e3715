#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/ads/placeholder_ad_networks.h"
#include "shell/ads/top_on_reward_video.h"
#include "shell/ads/top_on_sdk.h"
#include "tests/shell/ad_fixture.h"

namespace pellmire::testing_shell {
namespace {

// What one answer of the network leaves behind: the reward, the count, and
// whether the next request (once the player presses again) plays an ad.
struct OutcomeCase {
  std::string name;
  AdOutcome outcome;
  Answer answer;
  // The expected curShowAdCount after the first request: an ad that paid its reward counts, the
  // other answers leave it at 0.
  int countAfter;
};

// Found by gtest when it prints a failing parameter, which would otherwise appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const OutcomeCase& c) {
  return out << c.name;
}

// AdTest is already a gtest Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class NetworkOutcome : public AdTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(NetworkOutcome, LeavesTheGameAsTheAnswerSays) {
  const OutcomeCase& c = GetParam();
  SdkBuildSettings build = DesktopBuild();
  // With the letter off, a request the network does not reward ends as Nothing and cannot be
  // answered by a letter.
  build.useThanks = false;
  // The last entry answers every request after it: a granted one follows.
  Restart(build, std::vector<AdOutcome>{c.outcome, AdOutcome::Grant});
  EXPECT_STREQ(AnswerName(Request()), AnswerName(c.answer));
  Advance(10);
  EXPECT_EQ(granted, c.answer == Answer::Ad ? 1 : 0) << "nothing more arrives later";
  EXPECT_EQ(Ads().curShowAdCount, c.countAfter);
  // Has to be read before the next Request, which plays a Grant and would raise the count of the
  // Granted case to 2.
  EXPECT_EQ(Played(c.outcome), 1);
  EXPECT_EQ(Request(), Answer::Ad) << "the next request plays an ad";
  EXPECT_EQ(granted, c.answer == Answer::Ad ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, NetworkOutcome,
    ::testing::Values(OutcomeCase{"Granted", AdOutcome::Grant, Answer::Ad, 1},
                      OutcomeCase{"Skipped", AdOutcome::Skip, Answer::Nothing, 0},
                      OutcomeCase{"Failed", AdOutcome::Fail, Answer::Nothing, 0},
                      OutcomeCase{"NotReadyPlaysOnceLoaded", AdOutcome::NotReady, Answer::Ad, 1},
                      OutcomeCase{"NeverAnswers", AdOutcome::Hang, Answer::Nothing, 0},
                      OutcomeCase{"RewardTwiceGrantsOnce", AdOutcome::Double, Answer::Ad, 1}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return info.param.name; });

// A request that finds no ad ready (the one playing used it up) is dropped:
// the video playing keeps its reward, and the request's own never comes.
TEST_F(AdTest, ARequestFoundNotReadyKeepsTheRewardOfTheVideoPlaying) {
  for (const AdOutcome playing : {AdOutcome::Grant, AdOutcome::Hang}) {
    SCOPED_TRACE(AdOutcomeName(playing));
    SdkBuildSettings build = DesktopBuild();
    build.useThanks = false;
    Restart(build, std::vector<AdOutcome>{playing});
    granted = 0;
    Ads().ShowRewardVideo([this] { ++granted; }, false);
    Advance(0.5);
    ASSERT_TRUE(Ads().topOnSDK->rewardVideo->HasPendingReward()) << "the show waits";
    // Pressed again while it plays: the ad was used up, so the route loads instead.
    Ads().ShowRewardVideo([this] { granted += 100; }, false);
    EXPECT_TRUE(Ads().topOnSDK->rewardVideo->HasPendingReward());
    Advance(10);
    const bool grants = playing == AdOutcome::Grant;
    EXPECT_EQ(granted, grants ? 1 : 0);
    EXPECT_EQ(Ads().curShowAdCount, grants ? 1 : 0);
  }
}

TEST_F(AdTest, WithAdMobAndTopOnBothOnAdMobWinsAndGrantsNothing) {
  SdkBuildSettings build = DesktopBuild();
  build.useThanks = false;
  build.Admob = true;
  Restart(build);
  // Asked twice, so a switch to TopOn after a first unanswered request would show up as well.
  EXPECT_EQ(Request(), Answer::Nothing);
  EXPECT_EQ(Request(), Answer::Nothing);
  EXPECT_EQ(AdsPlayed(), 0) << "the TopOn route is never asked";
  EXPECT_FALSE(Ads().admobSDK->HasPendingReward()) << "AdMob drops the reward";
  EXPECT_EQ(Ads().curShowAdCount, 0);
}

TEST_F(AdTest, WithNoNetworkOnlyTheLetterGrants) {
  SdkBuildSettings build;
  build.useThanks = true;
  build.thankShowAdCount = 0;
  Restart(build);
  EXPECT_EQ(Request(), Answer::Letter);
  // The letter now waits for two counted ads. Without a network none is ever counted, so the
  // request ends with nothing.
  build.thankShowAdCount = 2;
  Restart(build);
  EXPECT_EQ(Request(), Answer::Nothing);
  // A request counts even when nothing answers it. The one made before Restart is not included.
  EXPECT_EQ(Ads().rewardRequests, 1);
}

TEST_F(AdTest, TheTopOnStartHandsTheNetworkItsSettings) {
  EXPECT_TRUE(Ads().SdkStarted());
  EXPECT_TRUE(Network().Initialized()) << "empty ids are accepted";
  EXPECT_EQ(Network().Channel(), "None");
  EXPECT_EQ(Network().SubChannel(), TopOnSDK::kTestSubChannel);
  EXPECT_EQ(Network().CustomMap().at(TopOnSDK::kTestCustomKey), TopOnSDK::kTestCustomValue);
  EXPECT_EQ(Network().gdprDialogsShown, 0) << "not in the EU";
  Ads().LoadInterAd();
  EXPECT_EQ(Network().LastInterLoadOptions().at("UseRewardedVideoAsInterstitial"), "0");
}

}  // namespace
}  // namespace pellmire::testing_shell
