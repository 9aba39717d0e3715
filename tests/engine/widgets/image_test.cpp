/*
 * Checks how images end up on screen, in three ways. The fill arithmetic is tested as a plain
 * function on rectangles; the drawn cases render a canvas offscreen and sample single pixels of
 * the result; the shadow case draws nothing and inspects the node tree, layout and colours after
 * each frame. Changes made between two draws or frames show up in the next one, so the order of
 * changing, drawing and checking matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/graphics/image.h"
#include "engine/graphics/sdl/sdl_renderer.h"
#include "engine/widgets/image_shadow.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_image.h"
#include "tests/engine/widgets/widget_fixture.h"

namespace widgets_test {
namespace {

using engine::Rect;
using engine::Rgba8;
using engine::UIImage;
using engine::Vec2;

// Origin 0 is the left or bottom edge and origin 1 the right or top. A quarter of the 400 width is
// 100, so from the right the part starts at 100 + 400 - 100 = 400.
TEST(ImageFill, EdgeFillsKeepTheShareFromTheirOrigin) {
  const Rect box{100, 200, 400, 100};
  using Method = UIImage::FillMethod;
  EXPECT_EQ(UIImage::FilledPart(box, Method::Horizontal, 0, 0.25f), (Rect{100, 200, 100, 100}));
  EXPECT_EQ(UIImage::FilledPart(box, Method::Horizontal, 1, 0.25f), (Rect{400, 200, 100, 100}));
  // Screen y runs down: a fill from the bottom keeps the lower part.
  EXPECT_EQ(UIImage::FilledPart(box, Method::Vertical, 0, 0.5f), (Rect{100, 250, 400, 50}));
  EXPECT_EQ(UIImage::FilledPart(box, Method::Vertical, 1, 0.5f), (Rect{100, 200, 400, 50}));
  EXPECT_EQ(UIImage::FilledPart(box, Method::Horizontal, 0, 2), box) << "clamped to the whole";
}

// Draws the canvas of a 400 x 400 screen offscreen.
class DrawnImage : public WidgetTest {
 protected:
  void SetUp() override {
    std::string error;
    renderer = engine::SdlRenderer::CreateOffscreen({400, 400}, &error);
    ASSERT_NE(renderer, nullptr) << error;
    widgets().SetRenderer(renderer.get());
    // With the reference resolution equal to the screen size, one canvas unit is one pixel, which
    // lets the tests work out sample points directly from widget sizes.
    canvas->GetNode().GetComponent<engine::CanvasScaler>()->referenceResolution = {400, 400};
  }
  // The renderer is a member of this class and is destroyed before the base fixture, so the
  // widgets must let go of their pointer to it first.
  void TearDown() override { widgets().SetRenderer(nullptr); }

  // The pixels are read after EndFrame, when the frame is complete. The clear to opaque black
  // gives unfilled places a colour that IsRed rejects.
  engine::Image Draw() {
    renderer->BeginFrame({0, 0, 0, 1});
    widgets().DrawTo(*renderer);
    renderer->EndFrame();
    return renderer->ReadPixels();
  }
  // The wide limits leave room for rounding and blending while still rejecting black and
  // half-faded red.
  static bool IsRed(Rgba8 p) { return p.r > 200 && p.g < 60 && p.b < 60; }

  std::unique_ptr<engine::SdlRenderer> renderer;
};

TEST_F(DrawnImage, APriceBarShowsItsFilledShareInItsColour) {
  UIImage& bar = engine::MakeImage(root(), "bar", {1, 0, 0, 1}, {200, 40});
  bar.type = UIImage::Type::Filled;
  bar.fillAmount = 0.5f;
  const engine::Image frame = Draw();
  // The bar spans x 100..300 on the screen; half of it is filled.
  EXPECT_TRUE(IsRed(frame.Pixel(110, 200)));
  // Samples lie 10 pixels either side of the fill's edge at x 200, clear of any blending on the
  // edge itself.
  EXPECT_TRUE(IsRed(frame.Pixel(190, 200)));
  EXPECT_FALSE(IsRed(frame.Pixel(210, 200)));
  bar.fillAmount = 0;
  EXPECT_FALSE(IsRed(Draw().Pixel(110, 200)));
}

TEST_F(DrawnImage, ARadialFillSweepsClockwiseFromTheTop) {
  UIImage& cooldown = engine::MakeImage(root(), "cooldown", {1, 0, 0, 1}, {200, 200});
  cooldown.type = UIImage::Type::Filled;
  cooldown.fillMethod = UIImage::FillMethod::Radial360;
  cooldown.fillOrigin = 2;  // top
  cooldown.fillAmount = 0.25f;
  const engine::Image frame = Draw();
  // Centre (200, 200): a quarter clockwise from the top is the top-right.
  EXPECT_TRUE(IsRed(frame.Pixel(260, 140))) << "top-right quarter";
  EXPECT_FALSE(IsRed(frame.Pixel(140, 140))) << "top-left";
  EXPECT_FALSE(IsRed(frame.Pixel(260, 260))) << "bottom-right";
  cooldown.fillAmount = 0.75f;
  const engine::Image more = Draw();
  // Three quarters clockwise from the top leave just the top-left one empty, so a sweep in the
  // other direction would fail here.
  EXPECT_TRUE(IsRed(more.Pixel(260, 260)));
  EXPECT_TRUE(IsRed(more.Pixel(140, 260)));
  EXPECT_FALSE(IsRed(more.Pixel(140, 140)));
}

TEST_F(DrawnImage, ACodeDrawnSpriteFillsTheImagesRectangleTinted) {
  engine::Sprite sprite;
  sprite.nativeSize = {50, 30};
  sprite.paint = [](engine::Renderer& r, const Rect& screen, engine::Color tint) {
    r.FillRect(screen, tint);
  };
  engine::SpriteLibrary::Of(ctx).Register("UI/Art/ICON/Test", sprite);
  // The starting size of 10 x 10 differs from the sprite's on purpose: it would cover x 195 to
  // 205, so red at 177 proves that SetNativeSize took effect.
  UIImage& icon = engine::MakeImage(root(), "icon", {1, 0, 0, 1}, {10, 10});
  icon.sprite = engine::SpriteLibrary::Of(ctx).Find("UI/Art/ICON/Test");
  ASSERT_NE(icon.sprite, nullptr);
  EXPECT_EQ(engine::SpriteLibrary::Of(ctx).Find("UI/Art/ICON/Missing"), nullptr);
  icon.SetNativeSize();
  const engine::Image frame = Draw();
  EXPECT_TRUE(IsRed(frame.Pixel(200 - 23, 200)));
  // The native width of 50 spans x 175 to 225 around the centre, so 173 is just outside.
  EXPECT_FALSE(IsRed(frame.Pixel(200 - 27, 200))) << "50 wide, as designed";
}

TEST_F(DrawnImage, ACanvasGroupFadesEverythingBelowIt) {
  engine::MakeImage(root(), "box", {1, 0, 0, 1}, {100, 100});
  // The group sits on the parent and the image has no alpha change of its own. Half of 255 over
  // black is about 128, with a little room for rounding.
  root().AddComponent<engine::CanvasGroup>().alpha = 0.5f;
  const Rgba8 faded = Draw().Pixel(200, 200);
  EXPECT_NEAR(faded.r, 128, 3);
}

class Shadow : public WidgetTest {};

TEST_F(Shadow, AShadowIsASiblingBehindThePictureThatFollowsIt) {
  // Made before the card, so the shadow's index of 0 below shows that it goes ahead of the
  // siblings already there.
  engine::MakeImage(root(), "backdrop", {0, 0, 1, 1}, {500, 500});
  UIImage& card = engine::MakeImage(root(), "card", {1, 1, 1, 1}, {300, 200}, 24);
  auto& shadow = card.GetNode().AddComponent<engine::ImageShadow>();
  shadow.offset = {6, -8, 0};
  // The shadow's image is checked after a frame has run, not right after the component is added.
  Frame();
  ASSERT_NE(shadow.shadowImage, nullptr);
  engine::Node& node = shadow.shadowImage->GetNode();
  EXPECT_EQ(node.Name(), "card_shadow");
  EXPECT_EQ(node.Parent(), &root());
  EXPECT_EQ(node.SiblingIndex(), 0) << "first among its siblings, drawn behind them";
  EXPECT_EQ(shadow.shadowImage->color, (engine::Color{0, 0, 0, 0.3f}));
  EXPECT_EQ(shadow.shadowImage->cornerRadius, 24);
  // A shadow must not catch pointer hits meant for what lies around the card.
  EXPECT_FALSE(shadow.shadowImage->raycastTarget);

  card.GetRect().SetAnchoredPosition({100, 50});
  card.GetNode().localScale = {2, 2, 1};
  Frame();
  // The offset is added unscaled, although the card is now doubled: 100 + 6 = 106 and 50 - 8 = 42.
  EXPECT_EQ(node.localPosition, (engine::Vec3{106, 42, 0}));
  EXPECT_EQ(node.localScale, (engine::Vec3{2, 2, 1}));
  widgets().UpdateLayout();
  EXPECT_EQ(shadow.shadowImage->GetRect().Size(), card.GetRect().Size());

  // No frame runs between the switch and the check, so the shadow has to follow at once.
  card.GetNode().SetActive(false);
  EXPECT_FALSE(node.ActiveSelf()) << "a hidden picture casts no shadow";
  card.GetNode().SetActive(true);
  EXPECT_TRUE(node.ActiveSelf());

  // As a sibling, the shadow isn't removed along with the card's subtree; the component has to
  // take it away, and the frame lets the removal happen.
  card.GetNode().Destroy();
  Frame();
  EXPECT_EQ(root().FindChild("card_shadow"), nullptr);
}

}  // namespace
}  // namespace widgets_test
