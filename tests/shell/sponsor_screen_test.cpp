/*
 * Drives the sponsor screen that stands in for a reward video and checks when the reward comes and
 * which texts are shown. Each test restarts the fixture with useThanks off, asks Ads for a reward
 * video, moves time on with Advance and taps the close button. The reward callback raises
 * `granted`, a counter rather than a flag, so a double reward would show as 2.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "shell/ads/sponsor_screen.h"
#include "tests/shell/ad_fixture.h"
#include "ui/localization.h"

namespace pellmire::testing_shell {
namespace {

// In a window, with no script, the stand-in plays the sponsor screen.
class SponsorScreenTest : public AdTest {
 protected:
  void SetUp() override {
    SdkBuildSettings build = DesktopBuild();
    build.useThanks = false;
    Restart(build, std::nullopt, true);
    // Looked up after Restart, so the pointer belongs to the world the test then plays in.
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
  // With the 0.3 seconds from Show, at least 1.7 seconds of the countdown are left at the tap. The
  // second that follows lets the screen close and still ends before the countdown would.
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
  // Together with the 0.3 seconds from Show this is 0.8 seconds past the countdown's length, so
  // the end is reached even if the count began a little after the request.
  Advance(SponsorScreen::kCountdownSeconds + 0.5);
  EXPECT_EQ(screen->SecondsLeft(), 0);
  EXPECT_EQ(granted, 0) << "the reward comes when the player closes it";
  TapOn(*screen->closeButton);
  Advance(1);
  EXPECT_FALSE(screen->IsShow());
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(Ads().curShowAdCount, 1);
}

struct LanguageCase {
  LanguageId id;
  const char* name;
  bool latinScript;  // its texts may hold Latin letters
};
// GoogleTest finds this by argument-dependent lookup and prints the language's name instead of the
// struct's bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) {
  *os << c.name;
}

// Every text of the screen comes from the string tables of the game's
// language, while it counts down and once the video is watched.
class SponsorScreenTexts : public AdTest, public ::testing::WithParamInterface<LanguageCase> {
 protected:
  // The shown texts of the screen, the title first.
  std::vector<std::string> Shown(SponsorScreen& screen) {
    std::vector<engine::Text*> texts;
    screen.rootRect->GetComponentsInChildren<engine::Text>(texts);
    std::vector<std::string> shown;
    for (const engine::Text* text : texts) {
      // Texts that a player can't see, on inactive nodes or empty, are left out, so an exact list
      // comparison also catches an extra visible text.
      if (!text->GetNode().ActiveInHierarchy() || text->text.empty()) continue;
      if (text->GetNode().Name() == "Title") {
        // Moved to the front, so the title's place in the node tree does not matter. The other
        // texts keep the order in which they were found.
        shown.insert(shown.begin(), text->text);
      } else {
        shown.push_back(text->text);
      }
    }
    return shown;
  }
  static bool HasLatinLetter(const std::string& text) {
    // Looks at bytes. In UTF-8 the bytes of a Chinese character all lie outside ASCII and can't
    // match, and digits such as the countdown's number are allowed.
    for (const char c : text) {
      if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    }
    return false;
  }
};

TEST_P(SponsorScreenTexts, EveryTextIsTheLanguagesOwn) {
  SdkBuildSettings build = DesktopBuild();
  build.useThanks = false;
  Restart(build, std::nullopt, true, GetParam().id);
  auto* screen = world->ctx.FindObjectOfType<SponsorScreen>(true);
  ASSERT_NE(screen, nullptr);
  Ads().ShowRewardVideo([this] { ++granted; }, false);
  Advance(0.3);
  ASSERT_TRUE(screen->IsShow());
  const Localization& strings = Localization::Instance();
  const std::string title = strings.GetString("sponsorTitle");
  const std::string counting =
      strings.GetFormatString("sponsorCountdown", SponsorScreen::kCountdownSeconds);
  const std::string earned = strings.GetString("sponsorEarned");
  // The expected texts come from the same tables as the screen's, so equality alone would accept
  // blank or untranslated entries. These checks rule out empty texts, and Latin letters where the
  // language has none.
  for (const std::string& text : {title, counting, earned}) {
    EXPECT_FALSE(text.empty());
    if (!GetParam().latinScript) {
      EXPECT_FALSE(HasLatinLetter(text)) << text;
    }
  }
  // Only 0.3 seconds have passed since the request, so the countdown must still show its full
  // number.
  EXPECT_EQ(Shown(*screen), (std::vector<std::string>{title, counting}));
  Advance(SponsorScreen::kCountdownSeconds);
  EXPECT_EQ(Shown(*screen), (std::vector<std::string>{title, earned}));
  TapOn(*screen->closeButton);
  EXPECT_EQ(granted, 1);
}

// The last argument names each case after its language; without it GoogleTest would number them.
INSTANTIATE_TEST_SUITE_P(Languages, SponsorScreenTexts,
                         ::testing::Values(LanguageCase{LanguageId::English, "English", true},
                                           LanguageCase{LanguageId::Chinese, "Chinese", false},
                                           LanguageCase{LanguageId::ChineseTraditional, "ChineseT",
                                                        false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pellmire::testing_shell
