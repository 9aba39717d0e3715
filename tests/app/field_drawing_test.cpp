// The play field as a frame of the whole game shows it: what the field draws
// stays on the field, whatever stands beside it on a wide screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/scene_drawer.h"
#include "app/screen_fit.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sdl/sdl_renderer.h"
#include "game/field/plasma_ball.h"
#include "game/field/view/game_camera.h"
#include "tests/app/panel_fixture.h"
#include "ui/panel_view_sync.h"

namespace pellmire {
namespace {

using FieldDrawingTest = PanelTest;

TEST_F(FieldDrawingTest, ASplashAtTheFieldsEdgeIsNotDrawnOverWhatStandsBesideIt) {
  constexpr engine::PixelSize kLandscape{1280, 720};
  Prefs().SetInt("prestigeC", 1);      // no guide step over the field
  Prefs().SetInt("rangeLevel2", 8);    // the widest plasma splash
  Prefs().SetInt("showBallIndex", 6);  // every card of the ball shop beside the field
  Start();
  FitGameToScreen(world.ctx, kLandscape);
  PanelViewSync::SyncAll(world.ctx);

  // A splash on the field's left edge, half of it beyond, grown to its size.
  const FieldGeometry& g = Field().geometry;
  Field().CreatePlasmaSplashDamage(Store().GetTempBallData(BallType::PLASMA),
                                   {g.center.x - g.width / 2, g.center.y, 0});
  world.Advance(PlasmaBall::kGrowSeconds * 0.8);
  engine::Node* splash = nullptr;
  for (const auto& child : Field().plasmaDamageRoot->Children()) {
    if (child->ActiveInHierarchy()) splash = child.get();
  }
  ASSERT_NE(splash, nullptr);

  std::string error;
  auto renderer = engine::SdlRenderer::CreateOffscreen(kLandscape, &error);
  ASSERT_NE(renderer, nullptr) << error;
  auto& drawer = world.ctx.GetService<SceneDrawer>();
  drawer.DrawFrame(*renderer);
  const engine::Image with = renderer->ReadPixels();
  splash->SetActive(false);
  drawer.DrawFrame(*renderer);
  const engine::Image without = renderer->ReadPixels();
  drawer.ReleaseTextures(*renderer);
  ASSERT_EQ(with.width, without.width);

  // The field's panel on the screen (its dark plate reaches a little past the
  // cells); every pixel the splash changed lies on it.
  const engine::Camera2D& camera = GameCamera::Instance().WorldCamera();
  const engine::Rect area = camera.WorldRectToScreen(g.center, {g.width, g.height});
  const float pad = camera.WorldToPixels(g.cellHeight) * 0.2f + 1;
  int onField = 0;
  int beside = 0;
  for (int y = 0; y < with.height; ++y) {
    for (int x = 0; x < with.width; ++x) {
      const engine::Rgba8 a = with.Pixel(x, y);
      const engine::Rgba8 b = without.Pixel(x, y);
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 6) continue;
      const bool inside = x >= area.x - pad && x <= area.x + area.width + pad &&
                          y >= area.y - pad && y <= area.y + area.height + pad;
      ++(inside ? onField : beside);
    }
  }
  EXPECT_GT(onField, 100) << "the splash is drawn on the field";
  EXPECT_EQ(beside, 0) << "pixels changed off the field, left of x = " << area.x;
}

}  // namespace
}  // namespace pellmire
