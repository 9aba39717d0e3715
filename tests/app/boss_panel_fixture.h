#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/scene_assembly.h"
#include "engine/core/node.h"
#include "engine/graphics/pointer_input.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_system.h"
#include "game/field/game_play_manager.h"
#include "game/state/data_manager.h"
#include "shell/ads/ad_settings.h"
#include "tests/support/pointer_press.h"
#include "tests/support/test_context.h"
#include "tests/support/writable_state.h"
#include "ui/boss_panel.h"
#include "ui/layout/boss_panel_ids.h"
#include "ui/layout/built_panel.h"
#include "ui/localization_config.h"
#include "ui/main_panel.h"
#include "ui/panel_notice.h"
#include "ui/panel_registry.h"

namespace pellmire {

// The whole game scene in English, portrait, over a save the test writes
// first; the boss panel is opened and pressed with the pointer where its
// widgets are drawn.
class BossPanelTest : public ::testing::Test {
 protected:
  using W = BossPanelWidget;
  using T = BossTreePart;

  // A launch over the save as it stands (a new one, or the last run's).
  void Launch() {
    std::unique_ptr<engine::MemoryPrefs> keep;
    if (world) keep = std::make_unique<engine::MemoryPrefs>(*world->prefs);
    world.reset();
    world = std::make_unique<testing_support::TestWorld>();
    if (keep) *world->prefs = *keep;
    for (const auto& [key, value] : saveInts)
      world->prefs->SetInt(key, value);
    for (const auto& [key, value] : saveStrings)
      world->prefs->SetString(key, value);
    saveInts.clear();
    saveStrings.clear();
    LocalizationConfig::Of(world->ctx).commandLineLanguage = LanguageId::English;
    AdSettings::Of(world->ctx).build.TopOn = true;
    engine::WidgetSystem::Of(world->ctx).SetScreenSize(screen);
    world->ctx.RegisterScene(kGameSceneName, AssembleGameScene);
    world->ctx.LoadScene(kGameSceneName);
    Advance(0.5);
    main = world->ctx.FindObjectOfType<MainPanel>();
    boss = world->ctx.FindObjectOfType<BossPanel>();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(boss, nullptr);
  }
  void Save(const std::string& key, int value) { saveInts.emplace_back(key, value); }
  void SaveText(const std::string& key, const std::string& value) {
    saveStrings.emplace_back(key, value);
  }
  void Advance(double seconds) { world->Advance(seconds); }
  DataManager& Store() { return MutableStore(); }
  GamePlayManager& Field() { return MutableField(); }

  void Press(engine::Vec2 at) { testing_support::PressAt(*world, at); }
  const layout::BuiltPanel& Built(const BasePanelUI* panel) {
    for (const RegisteredPanel& entry : PanelRegistry::Of(world->ctx).Panels()) {
      if (entry.panel == panel && entry.built != nullptr) return *entry.built;
    }
    throw std::runtime_error("the panel is not registered");
  }
  // A press at the centre of a drawn widget of `panel`.
  void PressWidget(const BasePanelUI* panel, int id, int copy = 0) {
    engine::WidgetSystem::Of(world->ctx).UpdateLayout();
    Press(Built(panel).RectAt(id, copy).ScreenRect().Center());
  }
  void PressBoss(int id) { PressWidget(boss, id); }
  // The button of a tree's skill (both counted from 1, as the store does).
  static int SkillButton(int treeId, int id) {
    return W::Tree + (treeId - 1) * T::Count + T::Item + T::kItemParts * (id - 1);
  }
  // The main panel's skills button, then the card's pop-in.
  void OpenPanel() {
    Press(main->layout.systemButtons[MainPanelLayout::kSkills].Center());
    ASSERT_TRUE(boss->IsShow());
    Advance(0.3);
  }
  std::string LastNotice() {
    const auto& texts = PanelNotice::Instance().recentTexts;
    return texts.empty() ? std::string() : texts.back();
  }

  std::unique_ptr<testing_support::TestWorld> world;
  engine::PixelSize screen{1080, 1920};  // the next launch's
  std::vector<std::pair<std::string, int>> saveInts;
  std::vector<std::pair<std::string, std::string>> saveStrings;
  MainPanel* main = nullptr;
  BossPanel* boss = nullptr;
};

}  // namespace pellmire
