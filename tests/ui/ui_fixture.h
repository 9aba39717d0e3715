#pragma once

#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/graphics/pointer_input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_system.h"
#include "tests/support/test_context.h"
#include "ui/language_id.h"
#include "ui/localization_config.h"
#include "ui/ui_builders.h"
#include "ui/ui_manager.h"

namespace pellmire::testing_ui {

// A headless game world with the interface service built as in the game,
// on a portrait 1080 x 1920 screen and in the language given.
class UiTest : public ::testing::Test {
 protected:
  explicit UiTest(LanguageId language = LanguageId::English) {
    LocalizationConfig::Of(ctx).commandLineLanguage = language;
    widgets().SetScreenSize({1080, 1920});
  }

  UIManager& BuildUI() {
    ui = &BuildUIRoot(ctx.CurrentScene());
    Frame();
    return *ui;
  }

  engine::WidgetSystem& widgets() { return engine::WidgetSystem::Of(ctx); }
  void Frame() { ctx.Frame(engine::GameTime::kFixedStep); }
  void Advance(double seconds) { world.Advance(seconds); }

  // A finger's tap on the middle of a widget, as laid out now.
  void TapOn(const engine::UIBehaviour& widget) {
    widgets().UpdateLayout();
    TapAt(widget.GetRect().ScreenRect().Center());
  }
  void TapAt(engine::Vec2 screen) {
    auto& pointer = ctx.GetService<engine::PointerInput>();
    pointer.Push({engine::PointerEvent::Phase::Down, screen, 1});
    Frame();
    pointer.Push({engine::PointerEvent::Phase::Up, screen, 1});
    Frame();
  }

  testing_support::TestWorld world;
  engine::Context& ctx = world.ctx;
  UIManager* ui = nullptr;
};

}  // namespace pellmire::testing_ui
