/*
 * Checks how the game camera picks its orthographic size from the screen's shape, and that the
 * area it shows holds the whole field. MakeCamera sets the screen size, builds a camera and wakes
 * it, which makes the first fit, and Refit repeats the fit after a change. Some tests keep the
 * values of a new component, which starts in landscape, while others take the scene's values and
 * let the screen decide the orientation.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/node.h"
#include "engine/graphics/screen.h"
#include "game/field/field_scene.h"
#include "game/field/level_templates.h"
#include "game/field/view/field_view_scene.h"
#include "game/field/view/game_camera.h"
#include "tests/support/test_context.h"

namespace pellmire {
namespace {

// A game camera made on a screen of the given size, with the values of a new
// component unless the test sets others before it wakes.
class GameCameraTest : public ::testing::Test {
 protected:
  // The node is switched off before the component is added, so that the camera wakes at the last
  // step, with the screen size and any scene values already in place. Adding it to an active node
  // would make the first fit too early. SetInstance moves the shared instance to the newest
  // camera, since several tests make one after another.
  GameCamera& MakeCamera(engine::PixelSize screen, bool sceneValues = false) {
    world.ctx.GetService<engine::Screen>().SetSize(screen);
    engine::Node& node = world.ctx.CurrentScene().CreateNode("GameCamera");
    node.SetActive(false);
    GameCamera& camera = node.AddComponent<GameCamera>();
    GameCamera::SetInstance(&camera);
    if (sceneValues) ConfigureGameCamera(camera);
    node.SetActive(true);
    return camera;
  }

  testing_support::TestWorld world;
};

std::string Describe(engine::PixelSize size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// Between the limits 1.334 and 1.77 the size falls in a straight line from 9 to 5, and outside
// them it stays at the nearer end. The rate 1.552 is (1.334 + 1.77) / 2, so its size is (9 + 5) /
// 2 = 7.
TEST_F(GameCameraTest, LandscapeSizeFallsLinearlyWithTheRatioBetweenItsLimits) {
  struct Case {
    engine::PixelSize screen;
    float size;
  };
  const Case cases[] = {
      {{1920, 1080}, 5.0f},  // 16:9, rate 1.778
      {{2560, 1080}, 5.0f},  // wider still: the smallest size
      {{1024, 768}, 9.0f},   // 4:3, rate 1.333, just below the lower limit
      {{1000, 1000}, 9.0f},  // square
      {{1552, 1000}, 7.0f},  // rate 1.552, halfway
      {{1334, 1000}, 9.0f},  // at the lower limit
  };
  for (const Case& c : cases) {
    GameCamera& camera = MakeCamera(c.screen);
    EXPECT_EQ(camera.gameOrientation, GameOrientation::Landscape);
    EXPECT_NEAR(camera.CameraSize(), c.size, 1e-3f) << Describe(c.screen);
    EXPECT_FLOAT_EQ(camera.WorldCamera().OrthographicSize(), camera.CameraSize());
    // The cast comes before the division, otherwise whole numbers would turn 1920 / 1080 into 1.
    EXPECT_FLOAT_EQ(camera.rate, static_cast<float>(c.screen.width) / c.screen.height);
  }
}

// Here the rate is height over width. Above 1.77 the size is 9 x rate / 1.77, which keeps the
// visible width constant: at 2.1667 it is about 11.02.
TEST_F(GameCameraTest, PortraitSizeHoldsUpToTheUpperLimitThenGrowsWithTheRatio) {
  struct Case {
    engine::PixelSize screen;
    float size;
  };
  const Case cases[] = {
      {{1536, 2048}, 9.0f},                    // tablet, rate 1.333
      {{1000, 1000}, 9.0f},                    // square
      {{1000, 1769}, 9.0f},                    // just below 1.77
      {{1000, 1770}, 9.0f},                    // at the limit
      {{1080, 1920}, 9.0f * 1.7778f / 1.77f},  // 16:9 phone
      {{1080, 2340}, 9.0f * 2.1667f / 1.77f},  // 19.5:9 phone
  };
  for (const Case& c : cases) {
    GameCamera& camera = MakeCamera(c.screen);
    // A new component wakes in landscape, so the orientation is changed afterwards and the fit
    // made again.
    camera.gameOrientation = GameOrientation::Portrait;
    camera.Refit();
    EXPECT_NEAR(camera.CameraSize(), c.size, 2e-3f) << Describe(c.screen);
    EXPECT_FLOAT_EQ(camera.rate, static_cast<float>(c.screen.height) / c.screen.width);
  }
}

TEST_F(GameCameraTest, PortraitSizeNeverJumpsAndMeetsTheLandscapeRuleAtTheSquare) {
  GameCamera& camera = MakeCamera({1000, 1000});
  float previous = camera.SizeForRate(GameOrientation::Portrait, 1.0f);
  // Both rules give 9 at the square, so turning the screen through that shape causes no jump.
  EXPECT_FLOAT_EQ(previous, camera.SizeForRate(GameOrientation::Landscape, 1.0f));
  for (float rate = 1.0f; rate < 3.0f; rate += 0.001f) {
    const float size = camera.SizeForRate(GameOrientation::Portrait, rate);
    EXPECT_GE(size, previous - 1e-5f) << rate;
    // The steepest part grows by 9 / 1.77 for each unit of rate, about 0.0051 for a step of 0.001,
    // so 0.01 allows the slope but not a jump.
    EXPECT_LT(size - previous, 0.01f) << "jump at " << rate;
    previous = size;
  }
}

TEST_F(GameCameraTest, BordersAreTheWorldPointsOfTheScreenEdgeMiddles) {
  GameCamera& camera = MakeCamera({1920, 1080});  // size 5, camera at the origin
  // The size is half the visible height, so half the width is 5 x 1920 / 1080, about 8.89.
  const float halfWidth = 5.0f * 1920 / 1080;
  EXPECT_NEAR(camera.BorderLeftX(), -halfWidth, 1e-4f);
  EXPECT_NEAR(camera.BorderRightX(), halfWidth, 1e-4f);
  EXPECT_NEAR(camera.BorderTopY(), 5.0f, 1e-4f);
  EXPECT_NEAR(camera.BorderBottomY(), -5.0f, 1e-4f);
  EXPECT_NEAR(camera.GetLeftCenterPos().y, 0.0f, 1e-4f);
  // Made: the four points are already stored.
  EXPECT_NEAR(camera.topCenterPos.x, 0.0f, 1e-4f);
  EXPECT_NEAR(camera.rightCenterPos.x, halfWidth, 1e-4f);
  EXPECT_NEAR(camera.bottomCenterPos.y, -5.0f, 1e-4f);
}

TEST_F(GameCameraTest, TheSceneCameraShowsTheWholeFieldWithAMarginOnEveryScreen) {
  const FieldCorners field = DefaultPortraitCorners();
  const float cell = (field.topLeft.y - field.bottomLeft.y) / kGridRows;
  // Half the height of one grid row must stay visible around the field on all four sides.
  const float margin = 0.5f * cell;
  // The list includes very wide and very tall strips, and the pair 961x960 and 960x961 lies one
  // pixel either side of the switch in orientation.
  const engine::PixelSize screens[] = {
      {540, 960},  {1080, 1920}, {1080, 2340}, {1080, 2400}, {1536, 2048}, {600, 800},
      {720, 720},  {1280, 720},  {1920, 1080}, {2560, 1080}, {1024, 768},  {1600, 400},
      {400, 1600}, {961, 960},   {960, 961},   {300, 500},
  };
  for (const engine::PixelSize screen : screens) {
    GameCamera& camera = MakeCamera(screen, /*sceneValues=*/true);
    const engine::Camera2D& view = camera.WorldCamera();
    // An exact square counts as portrait.
    const bool portrait = screen.height >= screen.width;
    EXPECT_EQ(camera.gameOrientation,
              portrait ? GameOrientation::Portrait : GameOrientation::Landscape)
        << Describe(screen);
    EXPECT_LE(view.WorldLeft(), field.topLeft.x - margin) << Describe(screen);
    EXPECT_GE(view.WorldRight(), field.topRight.x + margin) << Describe(screen);
    EXPECT_GE(view.WorldTop(), field.topLeft.y + margin) << Describe(screen);
    EXPECT_LE(view.WorldBottom(), field.bottomLeft.y - margin) << Describe(screen);
    // Shows that the fit used this screen and not the one from the round before.
    EXPECT_EQ(view.Viewport().width, static_cast<float>(screen.width));
  }
}

TEST_F(GameCameraTest, TheReferenceScreenShowsTheReferenceArea) {
  GameCamera& camera = MakeCamera({1080, 1920}, /*sceneValues=*/true);
  EXPECT_NEAR(camera.CameraSize(), 9.6f, 1e-4f);
  // A size of 9.6 shows 19.2 units from top to bottom, and 1920 / 19.2 = 100 pixels for each.
  EXPECT_NEAR(camera.WorldCamera().PixelsPerUnit(), 100.0f, 1e-2f);
}

TEST_F(GameCameraTest, RefitFollowsTheScreenAndANoPixelScreenKeepsTheLastFit) {
  GameCamera& camera = MakeCamera({1080, 1920}, /*sceneValues=*/true);
  auto& screen = world.ctx.GetService<engine::Screen>();
  screen.SetSize({1920, 1080});
  camera.Refit();
  EXPECT_EQ(camera.gameOrientation, GameOrientation::Landscape);
  EXPECT_EQ(camera.WorldCamera().Viewport().width, 1920.0f);
  const float landscape = camera.CameraSize();
  // With no pixels the rate would be 0 / 0, so Refit has to leave the size and the stored width
  // untouched.
  screen.SetSize({0, 0});  // minimised
  camera.Refit();
  EXPECT_EQ(camera.CameraSize(), landscape);
  EXPECT_EQ(camera.width, 1920.0f);
}

}  // namespace
}  // namespace pellmire
