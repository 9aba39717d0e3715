#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/node_path.h"
#include "engine/graphics/pointer_input.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/selectable.h"
#include "engine/widgets/widget_system.h"
#include "game/field/brick.h"
#include "shell/ads/ad_outcome.h"
#include "shell/ads/ad_settings.h"
#include "shell/ads/sdk_manager_v2.h"
#include "shell/ads/top_on_stand_in.h"
#include "tests/app/panel_fixture.h"
#include "tests/support/clear_level.h"
#include "ui/ad_reward_btn.h"
#include "ui/ad_reward_panel.h"
#include "ui/thanks_ui.h"
#include "ui/ui_manager.h"

namespace pellmire {

// The paths a finger presses: the offer buttons, the reward dialog's OK and
// Cancel, the letter's button.
inline constexpr const char* kMoneyOfferPath = "AdRewardBtnCanvas/Root/MoneyOffer";
inline constexpr const char* kGoldOfferPath = "AdRewardBtnCanvas/Root/GoldOffer";
inline constexpr const char* kSkillPointOfferPath = "AdRewardBtnCanvas/Root/SkillPointOffer";
inline constexpr const char* kOfferOkPath = "AdRewardCanvas/Root/Card/OKBtn";
inline constexpr const char* kOfferCancelPath = "AdRewardCanvas/Root/Card/CancelBtn";
inline constexpr const char* kLetterButtonPath =
    "UIRootCanvas/ThanksUI/Root/CardHolder/Card/GetRewardBtn";

inline const char* OfferPath(AdRewardType type) {
  switch (type) {
    case AdRewardType::Gold:
      return kGoldOfferPath;
    case AdRewardType::SkillPoint:
      return kSkillPointOfferPath;
    default:
      return kMoneyOfferPath;
  }
}

// The whole game scene with the ad service as the desktop build sets it
// (TopOn and the letter, which answers every third request), over a save at
// the level given; presses are a finger's, found by the pointer.
class OfferTest : public PanelTest {
 protected:
  void StartAt(int level, std::optional<std::vector<AdOutcome>> script = std::nullopt,
               int thankShowAdCount = 2) {
    Prefs().SetInt("gameLevel", level);
    AdSettings& settings = AdSettings::Of(world.ctx);
    settings.build.TopOn = true;
    settings.build.useThanks = true;
    settings.build.thankShowAdCount = thankShowAdCount;
    settings.script = std::move(script);
    engine::WidgetSystem::Of(world.ctx).SetScreenSize({1080, 1920});
    Start();
    // The first layout preloads a video; the load takes 2 s.
    world.Advance(TopOnStandIn::kLoadSeconds + 0.1);
  }

  AdRewardPanel& Offers() { return *world.ctx.FindObjectOfType<AdRewardPanel>(); }
  ThanksUI& Letter() { return *UIManager::Instance().thanksUI; }
  SDKManagerV2& Ads() { return SDKManagerV2::Instance(); }
  int Played(AdOutcome outcome) {
    return TopOnStandIn::Instance().outcomeCounts[static_cast<std::size_t>(outcome)];
  }

  // The offers showing now.
  std::vector<AdRewardType> Showing() {
    std::vector<AdRewardType> out;
    for (const AdRewardType type :
         {AdRewardType::Money, AdRewardType::Gold, AdRewardType::SkillPoint}) {
      if (Offers().ButtonOf(type)->adBtn.shown) out.push_back(type);
    }
    return out;
  }

  // The offers counting down now (a pressed one is still drawn until its
  // next tick, but no longer counts).
  std::vector<AdRewardType> Counting() {
    std::vector<AdRewardType> out;
    for (const AdRewardType type :
         {AdRewardType::Money, AdRewardType::Gold, AdRewardType::SkillPoint}) {
      if (Offers().ButtonOf(type)->IsShowing()) out.push_back(type);
    }
    return out;
  }

  // A finger's press (down and up) at the centre of the button at `path`;
  // false when nothing pressable is there.
  bool Press(const std::string& path) {
    engine::WidgetSystem& widgets = engine::WidgetSystem::Of(world.ctx);
    widgets.UpdateLayout();
    const engine::Node* node = FindNodeByPath(world.ctx, path);
    if (node == nullptr || !node->ActiveInHierarchy()) return false;
    const engine::Vec2 at = node->GetComponent<engine::RectTransform>()->ScreenRect().Center();
    const engine::Node* hit = widgets.HitTest(at);
    bool reaches = false;
    for (const engine::Node* n = hit; n != nullptr; n = n->Parent())
      reaches |= n == node;
    if (!reaches) return false;
    auto& pointer = world.ctx.GetService<engine::PointerInput>();
    pointer.Push({engine::PointerEvent::Phase::Down, at});
    world.Advance(0.02);
    pointer.Push({engine::PointerEvent::Phase::Up, at});
    world.Advance(0.02);
    return true;
  }

  // Breaks every standing brick, as balls would: the field lays out the
  // next level.
  void ClearLevel() { testing_support::ClearLevel(Field()); }
};

}  // namespace pellmire
