#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/scene_assembly.h"
#include "engine/core/node.h"
#include "engine/graphics/pointer_input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_system.h"
#include "shell/ads/ad_outcome.h"
#include "shell/ads/ad_settings.h"
#include "shell/ads/sdk_manager_v2.h"
#include "shell/ads/top_on_reward_video.h"
#include "shell/ads/top_on_sdk.h"
#include "shell/ads/top_on_stand_in.h"
#include "tests/support/test_context.h"
#include "ui/localization_config.h"
#include "ui/thanks_ui.h"
#include "ui/ui_manager.h"

namespace pellmire::testing_shell {

// How one rewarded request was answered.
enum class Answer { Ad, Letter, Nothing };

inline const char* AnswerName(Answer answer) {
  switch (answer) {
    case Answer::Ad:
      return "ad";
    case Answer::Letter:
      return "letter";
    case Answer::Nothing:
      return "nothing";
  }
  return "?";
}

// The assembled game scene (in English unless told) with the ad service set up as a build
// would set it; requests are made as the game's callers make them (a reward
// callback that counts, a preload after every grant) and the letter is
// closed by a finger on its button.
class AdTest : public ::testing::Test {
 protected:
  AdTest() { Restart(); }

  // A new launch over the same save.
  void Restart(SdkBuildSettings build = DesktopBuild(),
               std::optional<std::vector<AdOutcome>> script = std::nullopt,
               bool sponsorScreen = false, LanguageId language = LanguageId::English) {
    std::unique_ptr<engine::MemoryPrefs> keep;
    if (world) keep = std::make_unique<engine::MemoryPrefs>(*world->prefs);
    world.reset();
    world = std::make_unique<testing_support::TestWorld>();
    if (keep) *world->prefs = *keep;
    LocalizationConfig::Of(world->ctx).commandLineLanguage = language;
    AdSettings& settings = AdSettings::Of(world->ctx);
    settings.build = build;
    settings.script = std::move(script);
    settings.sponsorScreen = sponsorScreen;
    engine::WidgetSystem::Of(world->ctx).SetScreenSize({1080, 1920});
    world->ctx.RegisterScene(kGameSceneName, AssembleGameScene);
    world->ctx.LoadScene(kGameSceneName);
    // The main panel preloads a video as it is set up; the load takes 2 s.
    Advance(TopOnStandIn::kLoadSeconds + 0.5);
  }

  static SdkBuildSettings DesktopBuild() {
    SdkBuildSettings build;
    build.TopOn = true;
    build.useThanks = true;
    return build;
  }

  SDKManagerV2& Ads() { return SDKManagerV2::Instance(); }
  TopOnStandIn& Network() { return TopOnStandIn::Instance(); }
  ThanksUI& Letter() { return *UIManager::Instance().thanksUI; }
  int Played(AdOutcome outcome) {
    return Network().outcomeCounts[static_cast<std::size_t>(outcome)];
  }
  int AdsPlayed() {
    int sum = 0;
    for (const int count : Network().outcomeCounts)
      sum += count;
    return sum;
  }

  void Advance(double seconds) { world->Advance(seconds); }

  void TapOn(const engine::UIBehaviour& widget) {
    engine::WidgetSystem::Of(world->ctx).UpdateLayout();
    const engine::Vec2 at = widget.GetRect().ScreenRect().Center();
    auto& pointer = world->ctx.GetService<engine::PointerInput>();
    pointer.Push({engine::PointerEvent::Phase::Down, at, 1});
    world->ctx.Frame(engine::GameTime::kFixedStep);
    pointer.Push({engine::PointerEvent::Phase::Up, at, 1});
    world->ctx.Frame(engine::GameTime::kFixedStep);
  }

  // One request as a caller makes it; the letter, when it comes, is read
  // and closed. What answered it, judged by what the player got and saw.
  Answer Request(bool notUseThanks = false) {
    const int before = granted;
    const int playedBefore = AdsPlayed();
    Ads().ShowRewardVideo([this] { ++granted; }, notUseThanks);
    Advance(TopOnStandIn::kPlaySeconds + 0.5);
    // A request that found no ad ready plays it once the load it started ends.
    const TopOnSDK* topOn = Ads().topOnSDK;
    if (topOn != nullptr && topOn->rewardVideo != nullptr &&
        topOn->rewardVideo->HasWaitingRequest()) {
      Advance(TopOnStandIn::kLoadSeconds + TopOnStandIn::kPlaySeconds);
    }
    bool letter = false;
    if (Letter().IsShow()) {
      letter = true;
      EXPECT_EQ(granted, before) << "the letter grants when it is closed, not before";
      TapOn(*Letter().getRewardBtn);
      EXPECT_FALSE(Letter().IsShow());
    }
    const bool grantedNow = granted > before;
    EXPECT_LE(granted, before + 1) << "one request grants at most one reward";
    // The caller preloads the next video (after a reward, and when its panel
    // opens again), and the player waits for it before the next press.
    Ads().LoadRewardVideo();
    Advance(TopOnStandIn::kLoadSeconds + 0.5);
    if (!grantedNow) return Answer::Nothing;
    if (letter) {
      EXPECT_EQ(AdsPlayed(), playedBefore) << "a letter plays no ad";
      return Answer::Letter;
    }
    return Answer::Ad;
  }

  std::unique_ptr<testing_support::TestWorld> world;
  int granted = 0;
};

}  // namespace pellmire::testing_shell
