/*
 * Runs the sponsor screen as a player would: a reward ad is requested, part or all of the
 * countdown passes, and the close button is tapped. The reward callback only raises granted, so
 * the tests see whether and when it ran. The moment of the tap decides between a skip and a
 * reward.
 */
#include <gtest/gtest.h>

#include "engine/widgets/button.h"
#include "shell/ads/sponsor_screen.h"
#include "tests/shell/ad_fixture.h"

namespace pellmire::testing_shell {
namespace {

// In a window, with no script, the stand-in plays the sponsor screen.
class SponsorScreenTest : public AdTest {
 protected:
  void SetUp() override {
    SdkBuildSettings build = DesktopBuild();
    // With the letter off, a request cannot be answered by it in place of the ad.
    build.useThanks = false;
    Restart(build, std::nullopt, true);
    screen = world->ctx.FindObjectOfType<SponsorScreen>();
    ASSERT_NE(screen, nullptr);
  }
  void Show() {
    Ads().ShowRewardVideo([this] { ++granted; }, false);
    Advance(0.3);
    ASSERT_TRUE(screen->IsShow());
  }
  SponsorScreen* screen = nullptr;
};

TEST_F(SponsorScreenTest, ClosedBeforeTheCountdownEndsItEarnsNothing) {
  Show();
  // Two seconds short of the end, so the close counts as a skip.
  Advance(SponsorScreen::kCountdownSeconds - 2);
  TapOn(*screen->closeButton);
  Advance(1);
  EXPECT_FALSE(screen->IsShow());
  EXPECT_EQ(granted, 0);
  EXPECT_EQ(Played(AdOutcome::Skip), 1);
  EXPECT_EQ(Ads().curShowAdCount, 0);
}

TEST_F(SponsorScreenTest, WatchedToTheEndAndClosedItGrantsOnce) {
  Show();
  Advance(SponsorScreen::kCountdownSeconds + 0.5);
  EXPECT_EQ(screen->SecondsLeft(), 0);
  EXPECT_EQ(granted, 0) << "the reward comes when the player closes it";
  TapOn(*screen->closeButton);
  Advance(1);
  EXPECT_FALSE(screen->IsShow());
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(Ads().curShowAdCount, 1);
}

}  // namespace
}  // namespace pellmire::testing_shell
