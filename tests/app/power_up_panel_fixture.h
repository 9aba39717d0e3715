#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scene_assembly.h"
#include "engine/core/node.h"
#include "engine/graphics/pointer_input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_system.h"
#include "game/field/brick.h"
#include "game/field/game_play_manager.h"
#include "game/field/view/game_camera.h"
#include "game/state/data_manager.h"
#include "shell/ads/ad_outcome.h"
#include "shell/ads/ad_settings.h"
#include "shell/ads/top_on_stand_in.h"
#include "tests/support/pointer_press.h"
#include "tests/support/test_context.h"
#include "tests/support/writable_state.h"
#include "ui/layout/built_panel.h"
#include "ui/layout/power_up_panel_ids.h"
#include "ui/localization_config.h"
#include "ui/main_panel.h"
#include "ui/panel_registry.h"
#include "ui/power_up_item.h"
#include "ui/power_up_panel.h"

namespace pellmire {

// The whole game scene in English, portrait, with the ad service of the
// desktop build, over a save the test writes first. Everything is pressed
// with the pointer where the drawn widget stands.
class PowerUpPanelTest : public ::testing::Test {
 protected:
  using W = PowerUpPanelWidget;

  // A launch over the save as it stands (a new one, or the last run's), run
  // for `startSeconds`: by default until the start's preload has loaded.
  void Launch(std::optional<std::vector<AdOutcome>> adScript = std::nullopt,
              double startSeconds = TopOnStandIn::kLoadSeconds + 0.5) {
    std::unique_ptr<engine::MemoryPrefs> keep;
    if (world) keep = std::make_unique<engine::MemoryPrefs>(*world->prefs);
    world.reset();
    world = std::make_unique<testing_support::TestWorld>();
    if (keep) *world->prefs = *keep;
    for (const auto& [key, value] : saveInts)
      world->prefs->SetInt(key, value);
    saveInts.clear();
    LocalizationConfig::Of(world->ctx).commandLineLanguage = LanguageId::English;
    AdSettings& ads = AdSettings::Of(world->ctx);
    ads.build.TopOn = true;
    ads.build.useThanks = true;
    ads.script = std::move(adScript);
    engine::WidgetSystem::Of(world->ctx).SetScreenSize({1080, 1920});
    world->ctx.RegisterScene(kGameSceneName, AssembleGameScene);
    world->ctx.LoadScene(kGameSceneName);
    // The start sequence, and the preload it asks for.
    Advance(startSeconds);
    main = world->ctx.FindObjectOfType<MainPanel>();
    power = world->ctx.FindObjectOfType<PowerUpPanel>();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(power, nullptr);
  }
  // A saved value for the next launch.
  void Save(const std::string& key, int value) { saveInts.emplace_back(key, value); }

  void Advance(double seconds) { world->Advance(seconds); }
  DataManager& Store() { return MutableStore(); }
  GamePlayManager& Field() { return MutableField(); }

  void Press(engine::Vec2 at) { testing_support::PressAt(*world, at); }

  const layout::BuiltPanel& Built() {
    for (const RegisteredPanel& entry : PanelRegistry::Of(world->ctx).Panels()) {
      if (entry.panel == power && entry.built != nullptr) return *entry.built;
    }
    throw std::runtime_error("the power-up panel is not registered");
  }
  // A press at the centre of a drawn widget of the power-up panel.
  void PressWidget(int id, int copy = 0) {
    engine::WidgetSystem::Of(world->ctx).UpdateLayout();
    Press(Built().RectAt(id, copy).ScreenRect().Center());
  }
  bool WidgetShown(int id, int copy = 0) { return Built().NodeAt(id, copy).ActiveInHierarchy(); }

  // The main panel's power-up button, then the card's pop-in.
  void OpenPanel() {
    Press(main->layout.systemButtons[MainPanelLayout::kPowerUps].Center());
    ASSERT_TRUE(power->IsShow());
    Advance(0.3);
  }
  PowerUpItem& Row(PowerUpType put) { return *power->upItemList[static_cast<std::size_t>(put)]; }

  // A tap on the brick nearest the field's centre, where it is drawn.
  // Taps the standing brick nearest the field's centre that no button
  // covers, as a player would: a reward offer over the field's edge takes
  // the press itself and opens its dialog.
  void TapABrick() {
    engine::WidgetSystem& widgets = engine::WidgetSystem::Of(world->ctx);
    widgets.UpdateLayout();
    const engine::Vec2 centre = Field().geometry.center;
    std::optional<engine::Vec2> target;
    float best = 0;
    std::vector<const Brick*> bricks(Field().bricksList.begin(), Field().bricksList.end());
    if (Field().goldBrick != nullptr)
      bricks.push_back(Field().goldBrick);  // a gold level's one brick
    for (const Brick* brick : bricks) {
      if (brick->IsHide() || !brick->GetNode().ActiveInHierarchy()) continue;
      const engine::Vec2 world = brick->GetNode().Position().XY();
      const engine::Vec2 screen = GameCamera::Instance().WorldCamera().WorldToScreen(world);
      if (widgets.HitTest(screen) != nullptr) continue;
      const float dx = world.x - centre.x;
      const float dy = world.y - centre.y;
      if (!target || dx * dx + dy * dy < best) {
        target = screen;
        best = dx * dx + dy * dy;
      }
    }
    if (!target) {
      // Between two levels nothing stands for a moment, and an offer covers
      // the bricks beside it for its 30 s.
      ASSERT_LT(++tapsMissed_, 400) << "no brick to tap for 40 s";
      Advance(0.1);
      return;
    }
    tapsMissed_ = 0;
    Press(*target);
  }

  std::unique_ptr<testing_support::TestWorld> world;
  int tapsMissed_ = 0;
  std::vector<std::pair<std::string, int>> saveInts;
  MainPanel* main = nullptr;
  PowerUpPanel* power = nullptr;
};

}  // namespace pellmire
