#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/node.h"
#include "engine/graphics/pointer_input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_builders.h"
#include "engine/widgets/widget_system.h"
#include "tests/support/test_context.h"

namespace widgets_test {

// A headless world with one portrait canvas on a 1080 x 1920 screen, where a
// canvas unit is a screen pixel: canvas (0, 0) is the screen's centre
// (540, 960) and canvas y runs up while the screen's runs down.
class WidgetTest : public ::testing::Test {
 protected:
  WidgetTest() {
    widgets().SetScreenSize({1080, 1920});
    canvas = &engine::MakeCanvas(ctx.CurrentScene(), "Canvas");
  }

  engine::WidgetSystem& widgets() { return engine::WidgetSystem::Of(ctx); }
  engine::PointerInput& pointer() { return ctx.GetService<engine::PointerInput>(); }
  engine::Node& root() { return canvas->GetNode(); }

  void Frame() { ctx.Frame(engine::GameTime::kFixedStep); }
  void Press(engine::Vec2 screen) {
    pointer().Push({engine::PointerEvent::Phase::Down, screen, 1});
    Frame();
  }
  void MoveTo(engine::Vec2 screen) {
    pointer().Push({engine::PointerEvent::Phase::Move, screen, 1});
    Frame();
  }
  void Release(engine::Vec2 screen) {
    pointer().Push({engine::PointerEvent::Phase::Up, screen, 1});
    Frame();
  }
  // A finger's tap: down, then up a frame later, at one place.
  void Tap(engine::Vec2 screen) {
    Press(screen);
    Release(screen);
  }
  // Screen point of a canvas point (1:1 on this screen).
  static engine::Vec2 Screen(float x, float y) { return {540 + x, 960 - y}; }
  static engine::Vec2 CentreOf(const engine::RectTransform& rect) {
    return rect.ScreenRect().Center();
  }

  testing_support::TestWorld world;
  engine::Context& ctx = world.ctx;
  engine::Canvas* canvas = nullptr;
};

}  // namespace widgets_test
