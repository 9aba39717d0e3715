/*
 * Checks how the background's rectangle gets its size, pivot and anchors from the picture's
 * proportions and the canvas size. Three tests build the scene through Start, which runs one frame
 * and leaves the rectangles in the fixture for the checks; the other two build their own nodes, to
 * choose where the canvas comes from or to have none. A later picture goes in through
 * SetImageSize, which fits again without another frame.
 */
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "game/field/view/background_fitter.h"
#include "tests/support/test_context.h"

namespace pellmire {
namespace {

// A canvas named as the interface root, and a background node with its
// rectangle, picture and fitter, started by one frame.
class BackgroundFitterTest : public ::testing::Test {
 protected:
  // The sprite is kept as a pointer to the caller's picture, so the picture must outlive every
  // later frame or fit in the test.
  BackgroundFitter& Start(engine::Vec2 canvasSize, const BackgroundPicture& shown) {
    engine::Node& canvasNode =
        world.ctx.CurrentScene().CreateNode(BackgroundFitter::kRootCanvasName);
    canvas = &canvasNode.AddComponent<BackgroundArea>();
    canvas->size = canvasSize;
    engine::Node& node = canvasNode.CreateChild("Background");
    area = &node.AddComponent<BackgroundArea>();
    node.AddComponent<BackgroundImage>().sprite = &shown;
    BackgroundFitter& fitter = node.AddComponent<BackgroundFitter>();
    world.Advance(engine::GameTime::kFixedStep);
    return fitter;
  }

  testing_support::TestWorld world;
  // Both stay null until Start has run; tests that build their own nodes must not use them.
  BackgroundArea* canvas = nullptr;
  BackgroundArea* area = nullptr;
};

// The picture's ratio is 2.4 against the canvas's 1.78, so height decides the scale: 1080 / 1000 =
// 1.08.
TEST_F(BackgroundFitterTest, AWiderPictureFillsALandscapeCanvasHeightAndOverflowsBothSides) {
  const BackgroundPicture wide{"wide", 2400, 1000};
  Start({1920, 1080}, wide);
  EXPECT_EQ(area->pivot, (engine::Vec2{0.5f, 0.5f}));
  EXPECT_EQ(area->anchorMin, (engine::Vec2{0.5f, 0.5f}));
  EXPECT_EQ(area->anchorMax, (engine::Vec2{0.5f, 0.5f}));
  EXPECT_FLOAT_EQ(area->size.y, 1080);
  EXPECT_FLOAT_EQ(area->size.x, 2400.0f * 1080 / 1000);  // 2592: 336 cut off each side
}

TEST_F(BackgroundFitterTest, ANarrowerPictureFillsALandscapeCanvasWidthHangingFromTheTop) {
  const BackgroundPicture narrow{"narrow", 1000, 1000};
  Start({1920, 1080}, narrow);
  // A stale offset, so that the zero position expected below shows the new fit resets it.
  area->anchoredPosition = {5, 5};
  // Changing the picture fits again, from the new picture's own size.
  const BackgroundPicture tall{"tall", 1200, 900};
  BackgroundFitter* fitter = area->GetNode().GetComponent<BackgroundFitter>();
  fitter->SetImageSize(&tall);
  EXPECT_EQ(area->GetNode().GetComponent<BackgroundImage>()->sprite, &tall);
  EXPECT_EQ(area->pivot, (engine::Vec2{0.5f, 1.0f}));
  EXPECT_EQ(area->anchorMin, (engine::Vec2{0.5f, 1.0f}));
  EXPECT_EQ(area->anchoredPosition, (engine::Vec2{0, 0}));
  EXPECT_FLOAT_EQ(area->size.x, 1920);
  EXPECT_FLOAT_EQ(area->size.y, 900.0f * 1920 / 1200);  // 1440, cropped at the bottom
}

TEST_F(BackgroundFitterTest, OnAPortraitCanvasThePictureFillsTheWidthCentred) {
  const BackgroundPicture wide{"wide", 2400, 1000};
  Start({1080, 1920}, wide);
  EXPECT_EQ(area->pivot, (engine::Vec2{0.5f, 0.5f}));
  EXPECT_FLOAT_EQ(area->size.x, 1080);
  // The scale is 1080 / 2400 = 0.45, which gives a height of 450 on a canvas 1920 high: in
  // portrait the width decides even for a wide picture.
  EXPECT_FLOAT_EQ(area->size.y, 1000.0f * 1080 / 2400);
}

TEST_F(BackgroundFitterTest, TheUiServicesAreaComesBeforeTheRootCanvas) {
  engine::Node& serviceNode = world.ctx.CurrentScene().CreateNode("UIArea");
  BackgroundArea& serviceArea = serviceNode.AddComponent<BackgroundArea>();
  serviceArea.size = {1080, 1920};
  engine::Node& node = world.ctx.CurrentScene().CreateNode("Background");
  // Kept inactive until the area hook is set, so the fitter cannot start without it.
  node.SetActive(false);
  BackgroundArea& own = node.AddComponent<BackgroundArea>();
  const BackgroundPicture shown{"bg", 500, 1000};
  node.AddComponent<BackgroundImage>().sprite = &shown;
  BackgroundFitter& fitter = node.AddComponent<BackgroundFitter>();
  fitter.uiManagerGetArea = [&serviceArea] { return &serviceArea; };
  node.SetActive(true);
  world.Advance(engine::GameTime::kFixedStep);
  EXPECT_EQ(fitter.m_uiCanvasRect, &serviceArea);
  EXPECT_EQ(fitter.m_painting, &own);
  // 1080 wide at a ratio of 1 to 2 gives 2160.
  EXPECT_FLOAT_EQ(own.size.y, 2160);
}

TEST_F(BackgroundFitterTest, WithoutACanvasNothingIsFitted) {
  engine::Node& node = world.ctx.CurrentScene().CreateNode("Background");
  BackgroundArea& own = node.AddComponent<BackgroundArea>();
  own.size = {10, 10};
  const BackgroundPicture shown{"bg", 500, 1000};
  node.AddComponent<BackgroundImage>().sprite = &shown;
  BackgroundFitter& fitter = node.AddComponent<BackgroundFitter>();
  world.Advance(engine::GameTime::kFixedStep);
  // Asking for a fit by hand must also leave the rectangle at 10 by 10 when no canvas was found.
  fitter.SetImageSize(&shown);
  EXPECT_EQ(fitter.m_image, nullptr);
  EXPECT_EQ(own.size, (engine::Vec2{10, 10}));
}

}  // namespace
}  // namespace pellmire
