/*
 * Draws a field through FieldView and checks the result in two ways. With the null renderer the
 * tests read the counts that LastFrame keeps about the latest Draw, and with the offscreen
 * software renderer they read real pixels back. Start prepares the saves, screen, field and camera
 * in that order, and the shared view draws whatever state the field has reached when it is asked.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "engine/graphics/image.h"
#include "engine/graphics/null_renderer.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sdl/sdl_renderer.h"
#include "framework/save_keys.h"
#include "game/field/view/field_view.h"
#include "game/field/view/field_view_scene.h"
#include "game/field/view/game_camera.h"
#include "tests/game/field/field_fixture.h"

namespace pellmire {
namespace {

// A field with one ball of every kind, seen by the scene's camera.
class FieldViewTest : public FieldTest {
 protected:
  // Levels and ball counts are saved before the field starts, and the screen gets its size before
  // the camera is built to fit it. The default size matches the one DrawOffscreen renders at, so
  // converted world points land on the right pixels.
  void Start(int level, engine::PixelSize screen = {540, 960}) {
    Prefs().SetInt(SaveKeys::Name(SaveKey::GameLevel), level);
    Prefs().SetInt(SaveKeys::Name(SaveKey::ShowTrail), 1);
    // Both ends are included, which gives the six balls that the tests below count on.
    for (int kind = ToInt(BallType::BASIC); kind <= ToInt(BallType::POISON); ++kind) {
      Prefs().SetInt(SaveKeys::Name(SaveKey::BallCount, kind), 1);
    }
    world.ctx.GetService<engine::Screen>().SetSize(screen);
    StartField();
    BuildFieldView(world.ctx.CurrentScene());
  }

  const engine::Camera2D& Camera() { return GameCamera::Instance().WorldCamera(); }

  int Standing() const {
    int standing = 0;
    for (const Brick* brick : field->bricksList)
      standing += brick->IsHide() ? 0 : 1;
    return standing;
  }

  // A frame drawn by the software renderer on the dark background; an empty
  // image when no renderer could be made.
  engine::Image DrawOffscreen() {
    std::string error;
    auto renderer = engine::SdlRenderer::CreateOffscreen({540, 960}, &error);
    EXPECT_NE(renderer, nullptr) << error;
    // The failure is already recorded above. The empty image has no width, so the callers' check
    // for 540 stops them before they read a pixel.
    if (renderer == nullptr) return {};
    renderer->BeginFrame(FieldView::kBackground);
    view.Draw(*renderer, Camera());
    renderer->EndFrame();
    // The pixels are read after EndFrame, when the whole frame has been drawn.
    return renderer->ReadPixels();
  }

  // The live balls of the field's ball root: main, extra and frenzy balls.
  int BallsUnderTheRoot() const {
    int count = 0;
    for (const auto& child : field->ballRoot->Children())
      count += child->ActiveInHierarchy() && child->GetComponent<BaseBall>() != nullptr ? 1 : 0;
    return count;
  }

  FieldView view;
};

TEST_F(FieldViewTest, NumbersAreFormattedOnlyForTheBricksDrawn) {
  Start(51);
  // One second of flight gives the balls time to leave trails and hit bricks, which the last two
  // checks need.
  world.Advance(1);
  for (int i = 0; i < 30; ++i)
    field->bricksList[static_cast<std::size_t>(i)]->HideBrick();
  engine::NullRenderer renderer({540, 960});
  renderer.BeginFrame({});
  view.Draw(renderer, Camera());
  renderer.EndFrame();
  EXPECT_EQ(view.LastFrame().bricks, Standing());
  // Hiding 30 bricks must lower both counts. If numbers were still made for hidden bricks, this
  // one would be 30 too high.
  EXPECT_EQ(view.LastFrame().numbers, Standing());
  EXPECT_EQ(view.LastFrame().balls, 6);
  EXPECT_GT(view.LastFrame().trails, 0);
  EXPECT_GT(view.LastFrame().bumps, 0);
}

TEST_F(FieldViewTest, AGoldLevelDrawsTheGoldBrickWithItsNumberAndNoOthers) {
  Start(990);
  ASSERT_TRUE(field->IsGoldLevel());
  engine::NullRenderer renderer({540, 960});
  view.Draw(renderer, Camera());
  EXPECT_EQ(view.LastFrame().bricks, 1);
  EXPECT_EQ(view.LastFrame().numbers, 1);
}

TEST_F(FieldViewTest, EveryBallKindHasItsOwnLook) {
  Start(51);
  // Indexed by the value of the look. There are eight looks, and the six kinds started here have
  // to fill their own six places.
  std::array<bool, 8> seen{};
  for (const BaseBall* ball : field->ballList) {
    seen[static_cast<std::size_t>(FieldView::LookOf(*ball))] = true;
  }
  for (BallLook look : {BallLook::BASIC, BallLook::PLASMA, BallLook::SNIPER, BallLook::SCATTER,
                        BallLook::CANNON, BallLook::POISON}) {
    EXPECT_TRUE(seen[static_cast<std::size_t>(look)]) << static_cast<int>(look);
  }
  // No two looks share a body colour.
  for (int a = 0; a < 8; ++a) {
    // Starting at a + 1 compares each pair once and no look with itself, 28 pairs for eight looks.
    for (int b = a + 1; b < 8; ++b) {
      EXPECT_NE(FieldView::ColorsOf(static_cast<BallLook>(a)).body,
                FieldView::ColorsOf(static_cast<BallLook>(b)).body);
    }
  }
}

TEST_F(FieldViewTest, AFrameShowsTheBrickTintsOnTheDarkBackground) {
  Start(51);
  world.Advance(0.5);
  const engine::Image frame = DrawOffscreen();
  ASSERT_EQ(frame.width, 540);
  // The middle of a standing brick, a little below its number, shows its tint.
  const Brick& brick = *field->bricksList[50];
  const engine::Vec2 at =
      Camera().WorldToScreen(brick.GetNode().Position().XY() + engine::Vec2{0, -0.22f});
  const engine::Rgba8 pixel = frame.Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
  const engine::Rgba8 tint = engine::ToRgba8(brick.tint);
  // The tolerance leaves room for shading and blending over the plain tint.
  EXPECT_NEAR(pixel.r, tint.r, 48);
  EXPECT_NEAR(pixel.g, tint.g, 48);
  EXPECT_NEAR(pixel.b, tint.b, 48);
  // A screen corner is the dark background.
  const engine::Rgba8 corner = frame.Pixel(2, 2);
  // The three channels together stay under 90, an average below 30 out of 255 each.
  EXPECT_LT(corner.r + corner.g + corner.b, 90);
}

TEST_F(FieldViewTest, RunningPowerUpsAreDrawnAndGoWhenTheyEnd) {
  Start(51);
  world.Advance(0.5);
  engine::NullRenderer renderer({540, 960});
  view.Draw(renderer, Camera());
  EXPECT_EQ(view.LastFrame().demonCores, 0);
  EXPECT_EQ(view.LastFrame().clickFrenzyAreas, 0);
  EXPECT_EQ(view.LastFrame().balls, 6);

  for (const PowerUpType type :
       {PowerUpType::ClickFrenzy, PowerUpType::DemonCore, PowerUpType::SnowBall})
    field->UsePowerUps(type);
  field->SetDemonCoreDamage(field->GetDemonCoreDamage());
  world.Advance(0.4);
  view.Draw(renderer, Camera());
  EXPECT_EQ(view.LastFrame().demonCores, 1);
  EXPECT_EQ(view.LastFrame().demonCorePulses, 1);
  EXPECT_EQ(view.LastFrame().clickFrenzyAreas, 1);
  // Counted from the root and not fixed at six, since extra or frenzy balls may have joined. The
  // snow ball is not among the root's children, hence the one added.
  EXPECT_EQ(view.LastFrame().balls, BallsUnderTheRoot() + 1);  // the snow ball too
  EXPECT_EQ(FieldView::LookOf(*field->snowBall), BallLook::Snow);

  // Past the fade of a pulse and before the next: the core without its ring.
  world.Advance(0.5);
  view.Draw(renderer, Camera());
  EXPECT_EQ(view.LastFrame().demonCores, 1);
  EXPECT_EQ(view.LastFrame().demonCorePulses, 0);

  // This brings the time since the start of the power-ups to 31.9 seconds, after which none of
  // them may still be drawn.
  world.Advance(31);
  view.Draw(renderer, Camera());
  EXPECT_EQ(view.LastFrame().demonCores, 0);
  EXPECT_EQ(view.LastFrame().clickFrenzyAreas, 0);
  EXPECT_EQ(view.LastFrame().balls, BallsUnderTheRoot());
}

TEST_F(FieldViewTest, TheDemonCoreShowsBlueAtTheBossAreasCentre) {
  Start(51);
  field->UsePowerUps(PowerUpType::DemonCore);
  world.Advance(0.5);
  const engine::Image frame = DrawOffscreen();
  ASSERT_EQ(frame.width, 540);
  // The core is looked for at the place kept for the boss brick, even though no fight is on.
  const engine::Vec2 at = Camera().WorldToScreen(field->bossBrickPos.XY());
  const engine::Rgba8 pixel = frame.Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
  EXPECT_GT(pixel.b, 150);
  // Brightness alone is not enough: a white pixel of 255, 255, 255 passes the check above but
  // fails this one and the next.
  EXPECT_GT(pixel.b, pixel.r + 60);
  EXPECT_GT(pixel.b, pixel.g + 40);
}

// The boss's freeze target is drawn while a fight with one is on, and the
// level's bricks are not.
TEST_F(FieldViewTest, AFightDrawsTheBossAndItsFreezeTargetOverAnEmptyField) {
  Start(51);
  engine::NullRenderer renderer({540, 960});
  view.Draw(renderer, Camera());
  EXPECT_EQ(view.LastFrame().freezesTargets, 0);
  // Kept for the last check, where leaving the fight must bring back the same number of level
  // bricks.
  const int bricks = view.LastFrame().bricks;
  ASSERT_TRUE(field->ShowBossBrick());  // BlockHero has the freeze target
  world.Advance(0.1);
  view.Draw(renderer, Camera());
  EXPECT_EQ(view.LastFrame().freezesTargets, 1);
  EXPECT_EQ(view.LastFrame().bricks, 1);  // the boss alone
  field->ExitBossFight();
  // One short step lets the field settle after the fight before it is drawn again.
  world.Advance(0.02);
  view.Draw(renderer, Camera());
  EXPECT_EQ(view.LastFrame().freezesTargets, 0);
  EXPECT_EQ(view.LastFrame().bricks, bricks);
}

}  // namespace
}  // namespace pellmire
