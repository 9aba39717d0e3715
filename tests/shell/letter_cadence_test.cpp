/*
 * Sends ad requests one after another and checks each answer together with the running count
 * curShowAdCount. A granted ad raises the count; once it has reached thankShowAdCount, an ordinary
 * request gets the letter instead and the count returns to zero. Ad-support requests play an ad
 * whatever the count. Restart applies the build settings and the scripted ad outcomes, so it has
 * to come before the requests it is meant to affect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/shell/ad_fixture.h"

namespace pellmire::testing_shell {
namespace {

// One request of a case: whether it is an ad-support request, how it is
// answered and the count of ads since the last letter afterwards.
struct Step {
  bool adSupport;
  Answer answer;
  int countAfter;
};

struct CadenceCase {
  std::string name;
  int thankShowAdCount;
  // Outcomes the ads give in order. A case with an empty script still expects its ads to be
  // granted.
  std::vector<AdOutcome> script;
  std::vector<Step> steps;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const CadenceCase& c) {
  return out << c.name;
}

class LetterCadence : public AdTest, public ::testing::WithParamInterface<CadenceCase> {};

TEST_P(LetterCadence, EachRequestIsAnsweredInTurn) {
  const CadenceCase& c = GetParam();
  SdkBuildSettings build = DesktopBuild();
  build.thankShowAdCount = c.thankShowAdCount;
  Restart(build, c.script);
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    const Step& step = c.steps[i];
    // Comparing the names rather than the enum values makes a failure readable.
    EXPECT_STREQ(AnswerName(Request(step.adSupport)), AnswerName(step.answer))
        << "request " << i + 1;
    EXPECT_EQ(Ads().curShowAdCount, step.countAfter) << "after request " << i + 1;
  }
}

constexpr Answer kAd = Answer::Ad;
constexpr Answer kLetter = Answer::Letter;
constexpr Answer kNothing = Answer::Nothing;

// With a limit of 2, requests one and two move the count 0, 1, 2; the third finds 2, gets the
// letter and leaves 0. With a limit of 0 the first ordinary request already qualifies. In the
// ad-support case the count passes the limit and reaches 3, and the next ordinary request still
// gets the letter, so the limit is a minimum and not an exact match.
INSTANTIATE_TEST_SUITE_P(
    Requests, LetterCadence,
    ::testing::Values(
        CadenceCase{"EveryThirdRequestGetsTheLetter",
                    2,
                    {},
                    {{false, kAd, 1},
                     {false, kAd, 2},
                     {false, kLetter, 0},
                     {false, kAd, 1},
                     {false, kAd, 2},
                     {false, kLetter, 0}}},
        CadenceCase{"CountZeroGivesTheLetterEveryTime",
                    0,
                    {},
                    {{false, kLetter, 0}, {false, kLetter, 0}, {false, kLetter, 0}}},
        CadenceCase{"AnAdSupportRequestPlaysAnAdAndCountsIt",
                    2,
                    {},
                    {{false, kAd, 1}, {false, kAd, 2}, {true, kAd, 3}, {false, kLetter, 0}}},
        CadenceCase{"AdSupportNeverGetsTheLetterEvenAtCountZero",
                    0,
                    {},
                    {{true, kAd, 1}, {true, kAd, 2}, {false, kLetter, 0}}},
        // The request that finds no ad ready waits for the load, plays it
        // once loaded, and counts it like any granted ad.
        CadenceCase{"NoAdReadyPlaysTheAdOnceLoadedAndCountsIt",
                    2,
                    {AdOutcome::Grant, AdOutcome::NotReady, AdOutcome::Grant},
                    {{false, kAd, 1}, {false, kAd, 2}, {false, kLetter, 0}, {false, kAd, 1}}},
        CadenceCase{"SkippedAndFailedAdsDoNotCount",
                    2,
                    {AdOutcome::Skip, AdOutcome::Fail, AdOutcome::Grant},
                    {{false, kNothing, 0}, {false, kNothing, 0}, {false, kAd, 1}}}),
    [](const ::testing::TestParamInfo<CadenceCase>& info) { return info.param.name; });

TEST_F(AdTest, ARestartCountsAdsFromZeroAgain) {
  EXPECT_EQ(Request(), Answer::Ad);
  EXPECT_EQ(Request(), Answer::Ad);
  // The count has to be above zero here, or the zero after the restart would prove nothing.
  ASSERT_EQ(Ads().curShowAdCount, 2);
  Restart();
  EXPECT_EQ(Ads().curShowAdCount, 0);
  EXPECT_EQ(Request(), Answer::Ad) << "the count of the last launch is not kept";
  EXPECT_EQ(Ads().curShowAdCount, 1);
}

TEST_F(AdTest, WithoutTheLetterSwitchedOnEveryRequestPlaysAnAd) {
  SdkBuildSettings build = DesktopBuild();
  build.useThanks = false;
  Restart(build);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(Request(), Answer::Ad) << "request " << i;
  }
  // No letter comes between to reset the count, so four granted ads leave it at 4.
  EXPECT_EQ(Ads().curShowAdCount, 4);
  EXPECT_EQ(Ads().lettersShown, 0);
}

}  // namespace
}  // namespace pellmire::testing_shell
