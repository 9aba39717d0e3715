/*
 * These tests build small trees of rectangles under a canvas root, run a layout pass and compare
 * the resulting screen rectangles with numbers worked out by hand. Positions are set in canvas
 * units with y up, while the results are in pixels with y down from the top-left corner. Changes
 * to anchors, scale or group settings show in the results after UpdateLayout(), so each tree is
 * set up first and measured afterwards. Unless a test sets another size, the numbers assume a 1080
 * by 1920 screen at scale 1. The two rule tests, for the scale factor and the aspect match, need
 * no layout pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_fit_match.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/text.h"
#include "tests/engine/widgets/widget_fixture.h"

namespace widgets_test {
namespace {

using engine::PixelSize;
using engine::Rect;
using engine::RectTransform;
using engine::Vec2;

// Compares to a hundredth of a pixel, which absorbs float rounding. The label is needed because a
// failure reports a line in this helper and not the caller's.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
  EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
  EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

using RectLayout = WidgetTest;

TEST_F(RectLayout, AnchorsPivotAndPositionPlaceARectangleInItsParent) {
  // Anchor and pivot are left at the middle. The screen's centre (540, 960) moved by 10 right and
  // 20 up is (550, 940); less half the size, that gives the corner (450, 890).
  RectTransform& centred = engine::MakeRect(root(), "centred", {200, 100});
  centred.SetAnchoredPosition({10, 20});

  RectTransform& corner = engine::MakeRect(root(), "corner", {100, 50});
  corner.SetAnchor({0, 1});  // top-left of the screen
  corner.pivot = {0, 1};
  corner.SetAnchoredPosition({30, -40});

  RectTransform& stretched = engine::MakeRect(root(), "stretched");
  // The insets run left, bottom, right, top. The width is 1080 - 10 - 30 = 1040, the height 1920 -
  // 20 - 40 = 1860, and the top inset of 40 becomes the screen y.
  stretched.Stretch(10, 20, 30, 40);

  RectTransform& pivoted = engine::MakeRect(root(), "pivoted", {100, 100});
  pivoted.SetAnchor({1, 0});  // bottom-right
  // With anchor and pivot in the same corner the rectangle lies flush inside it: 1080 - 100 = 980
  // and 1920 - 100 = 1820.
  pivoted.pivot = {1, 0};

  widgets().UpdateLayout();
  // y up in the canvas, y down on the screen: +20 up is 20 pixels higher.
  ExpectRect(centred.ScreenRect(), {450, 890, 200, 100}, "centred");
  ExpectRect(corner.ScreenRect(), {30, 40, 100, 50}, "corner");
  ExpectRect(stretched.ScreenRect(), {10, 40, 1040, 1860}, "stretched");
  ExpectRect(pivoted.ScreenRect(), {980, 1820, 100, 100}, "pivoted");
  EXPECT_EQ(stretched.Size(), (Vec2{1040, 1860}));
}

TEST_F(RectLayout, ChildrenFollowTheirParentsRectangleAndScale) {
  RectTransform& parent = engine::MakeRect(root(), "parent", {400, 200});
  parent.SetAnchoredPosition({100, 0});
  RectTransform& child = engine::MakeRect(parent.GetNode(), "child", {50, 50});
  child.SetAnchor({1, 1});
  // The child's own top-right corner sits on the parent's, so its left edge is 840 - 50 = 790.
  child.pivot = {1, 1};
  widgets().UpdateLayout();
  // The parent spans x 440..840 and y 860..1060 on the screen.
  ExpectRect(child.ScreenRect(), {790, 860, 50, 50}, "top-right corner of the parent");

  // Scaling the parent's node scales it about its pivot (its centre), and
  // everything in it.
  parent.GetNode().localScale = {0.5f, 0.5f, 1};
  widgets().UpdateLayout();
  ExpectRect(parent.ScreenRect(), {540, 910, 200, 100}, "scaled parent");
  // The parent's centre (640, 960) stays put and its right edge moves in to 740. The child is now
  // 25 wide, so it starts at 740 - 25 = 715.
  ExpectRect(child.ScreenRect(), {715, 910, 25, 25}, "child of the scaled parent");
  EXPECT_FLOAT_EQ(child.PixelsPerUnit(), 0.5f);
}

TEST_F(RectLayout, APlainNodeFillsItsParentAndMovesWhatIsBelowIt) {
  engine::Node& group = root().CreateChild("group");  // no RectTransform
  // The box is centred in the group, which takes the canvas's full area. Moving the group 100 up
  // puts the box's centre at (540, 860), and half of 10 off each way gives (535, 855).
  group.localPosition = {0, 100, 0};
  RectTransform& box = engine::MakeRect(group, "box", {10, 10});
  widgets().UpdateLayout();
  ExpectRect(box.ScreenRect(), {535, 855, 10, 10}, "100 units up");
}

TEST_F(RectLayout, SizeOffsetsAndCopiesRoundTrip) {
  RectTransform& rect = engine::MakeRect(root(), "rect");
  rect.SetAnchors({0, 0}, {1, 0});
  rect.pivot = {0.5f, 0};
  // The anchors span the full width at the bottom edge, so the offsets count from the two bottom
  // corners. Width is 1080 - 20 - 20 = 1040 and height 110 - 10 = 100.
  rect.SetOffsets({20, 10}, {-20, 110});
  EXPECT_EQ(rect.OffsetMin(), (Vec2{20, 10}));
  EXPECT_EQ(rect.OffsetMax(), (Vec2{-20, 110}));
  widgets().UpdateLayout();
  EXPECT_EQ(rect.Size(), (Vec2{1040, 100}));
  // SetSize takes the final size, not a difference from the anchors' span: the width must come out
  // as 500 although the anchors are still 1080 apart.
  rect.SetSize({500, 80});
  widgets().UpdateLayout();
  EXPECT_EQ(rect.Size(), (Vec2{500, 80}));

  // The copy has the same parent as the original, so equal settings must give an equal screen
  // rectangle.
  RectTransform& copy = engine::MakeRect(root(), "copy");
  copy.CopyFrom(rect);
  widgets().UpdateLayout();
  ExpectRect(copy.ScreenRect(), rect.ScreenRect(), "copy");
}

struct ScalerCase {
  PixelSize screen;
  Vec2 reference;
  // 0 fits by width, 1 by height, and values between blend the two.
  float match;
  float factor;
};

// The factor is the width ratio to the power 1 - match, times the height ratio to the power match.
// For 1080 by 2340 at 0.5 the ratios are 1 and 1.21875, which gives about 1.1040. A plain average
// would give 1.1094, which the tolerance of 1e-4 rejects.
TEST(CanvasScalerMaths, ScaleFactorBlendsWidthAndHeightOnALogScale) {
  const ScalerCase cases[] = {
      {{1080, 1920}, {1080, 1920}, 0, 1},
      {{540, 960}, {1080, 1920}, 0, 0.5f},
      {{540, 960}, {1080, 1920}, 1, 0.5f},
      {{1080, 2340}, {1080, 1920}, 0, 1},
      {{1080, 2340}, {1080, 1920}, 1, 2340.0f / 1920.0f},
      {{1080, 2340}, {1080, 1920}, 0.5f, std::sqrt(2340.0f / 1920.0f)},
      {{1536, 2048}, {1080, 1920}, 1, 2048.0f / 1920.0f},
      {{1920, 1080}, {1920, 1080}, 0, 1},
  };
  for (const ScalerCase& c : cases) {
    // A new world for each case keeps one scaler's settings from reaching the next.
    testing_support::TestWorld world;
    engine::CanvasScaler& scaler =
        world.ctx.CurrentScene().CreateNode("c").AddComponent<engine::CanvasScaler>();
    scaler.referenceResolution = c.reference;
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.factor, 1e-4f)
        << c.screen.width << "x" << c.screen.height << " match " << c.match;
  }
}

TEST_F(RectLayout, TheCanvasIsTheScreenInReferenceUnits) {
  widgets().SetScreenSize({540, 960});
  RectTransform& half = engine::MakeRect(root(), "half", {540, 960});
  widgets().UpdateLayout();
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
  EXPECT_EQ(canvas->Size(), (Vec2{1080, 1920}));
  // 540 by 960 units at a factor of 0.5 are 270 by 480 pixels. Centred on the screen's middle
  // (270, 480), they start at (135, 240).
  ExpectRect(half.ScreenRect(), {135, 240, 270, 480}, "half the canvas is half the screen");
}

struct AspectCase {
  PixelSize screen;
  // Empty when the screen is square and the rule makes no choice, which leaves the caller's
  // present setting as it is.
  std::optional<float> match;
};

TEST(CanvasAspectMatchRule, ScreenShapeChoosesWidthOrHeight) {
  const AspectCase cases[] = {
      {{1080, 2340}, 0.0f},  // tall phone (2.17): by width
      {{1536, 2048}, 1.0f},  // tablet (1.33): by height
      {{1080, 1920}, 1.0f},  // exactly 16:9 is 1.7778, just below 1.778: by height
      {{1920, 1080}, 0.0f},  // the same landscape: by width
      {{2340, 1080}, 1.0f},  // wide landscape: by height
      {{1000, 1000}, std::nullopt},
  };
  for (const AspectCase& c : cases) {
    // The longer side over the shorter is held against 1.778. A portrait screen below the limit
    // goes by height and one above it by width; in landscape the two answers swap.
    EXPECT_EQ(engine::CanvasAspectMatch::MatchFor(c.screen, 1.778f), c.match)
        << c.screen.width << "x" << c.screen.height;
  }
}

TEST_F(RectLayout, AspectMatchSetsTheScalerOfItsCanvasWhenItStarts) {
  widgets().SetScreenSize({1536, 2048});
  auto& match = root().AddComponent<engine::CanvasAspectMatch>();
  // The component does its work when it starts, so a frame has to run before its results can be
  // read.
  Frame();
  widgets().UpdateLayout();
  ASSERT_NE(match.canvasFit, nullptr);
  EXPECT_EQ(match.canvasFit->matchWidthOrHeight, 1.0f);
  EXPECT_NEAR(match.CanvasHeight(), 1920, 0.5f);
  // The shape 2048 / 1536 = 1.33 is fitted by height, at a factor of 2048 / 1920. Dividing the
  // width of 1536 by that gives 1440 units.
  EXPECT_NEAR(match.CanvasWidth(), 1536.0f * 1920.0f / 2048.0f, 0.5f);
}

TEST_F(RectLayout, AFollowingReferenceTurnsWithTheScreenAtEveryFit) {
  struct Case {
    PixelSize screen;
    Vec2 reference;
  };
  const Case cases[] = {
      {{1280, 720}, {1920, 1080}},
      {{540, 960}, {1080, 1920}},
      {{960, 540}, {1920, 1080}},
      {{800, 800}, {1920, 1080}},  // a square screen keeps the last one
  };
  root().GetComponent<engine::CanvasScaler>()->referenceResolution = {1080, 1920};
  auto& match = root().AddComponent<engine::CanvasAspectMatch>();
  match.referenceFollowsOrientation = true;
  // The order of the cases matters: the square screen comes after a landscape one and must keep
  // that reference of 1920 by 1080.
  for (const Case& c : cases) {
    widgets().SetScreenSize(c.screen);
    Frame();  // the first starts it; later ones leave it to Fit
    match.Fit();
    ASSERT_NE(match.canvasFit, nullptr);
    EXPECT_EQ(match.canvasFit->referenceResolution.x, c.reference.x) << c.screen.width;
    EXPECT_EQ(match.canvasFit->referenceResolution.y, c.reference.y) << c.screen.width;
  }
  // On the landscape screen the canvas is the landscape reference scaled.
  widgets().SetScreenSize({1280, 720});
  match.Fit();
  widgets().UpdateLayout();
  // 1280 / 1920 and 720 / 1080 are both two thirds, so the canvas has exactly the reference size
  // whichever side the fit goes by.
  EXPECT_NEAR(match.CanvasWidth(), 1920, 0.5f);
  EXPECT_NEAR(match.CanvasHeight(), 1080, 0.5f);
}

TEST_F(RectLayout, AVerticalGroupStacksChildrenFromTheTopWithSpacingAndPadding) {
  RectTransform& list = engine::MakeRect(root(), "list", {600, 1000});
  auto& group = list.GetNode().AddComponent<engine::VerticalLayoutGroup>();
  // The order is left, right, top, bottom. Rows start at 240 + 10 = 250, are 600 - 10 - 20 = 570
  // wide, and the first one begins at 460 + 30 = 490.
  group.padding = {10, 20, 30, 40};
  group.spacing = 5;
  // Rows keep their own heights while the group sets their widths, so the 50 given to them below
  // is replaced by 570.
  group.childControlHeight = false;
  group.childControlWidth = true;
  group.childForceExpandWidth = true;
  RectTransform& a = engine::MakeRect(list.GetNode(), "a", {50, 100});
  RectTransform& b = engine::MakeRect(list.GetNode(), "b", {50, 200});
  RectTransform& hidden = engine::MakeRect(list.GetNode(), "hidden", {50, 300});
  hidden.GetNode().SetActive(false);
  RectTransform& c = engine::MakeRect(list.GetNode(), "c", {50, 50});
  widgets().UpdateLayout();
  // The list spans x 240..840, y 460..1460 on the screen.
  ExpectRect(a.ScreenRect(), {250, 490, 570, 100}, "first row under the top padding");
  ExpectRect(b.ScreenRect(), {250, 595, 570, 200}, "second row after the spacing");
  // The third visible row follows the second directly, at 595 + 200 + 5 = 800. Neither the hidden
  // row's 300 nor a second gap is counted.
  ExpectRect(c.ScreenRect(), {250, 800, 570, 50}, "a hidden row takes no room");

  engine::Vec2 minSize, preferred, flexible;
  group.GetLayoutSizes(600, minSize, preferred, flexible);
  // The sum is 430: top padding, three visible rows, two gaps and bottom padding. The bottom
  // padding shows here alone, because the list itself has a fixed height of 1000.
  EXPECT_FLOAT_EQ(preferred.y, 30 + 100 + 5 + 200 + 5 + 50 + 40);
}

TEST_F(RectLayout, AHorizontalGroupSharesSpareRoomByFlexibleWidth) {
  RectTransform& row = engine::MakeRect(root(), "row", {1000, 100});
  auto& group = row.GetNode().AddComponent<engine::HorizontalLayoutGroup>();
  group.childControlWidth = true;
  group.childControlHeight = true;
  // No child states a height, so this is what stretches them to the row's 100.
  group.childForceExpandHeight = true;
  RectTransform& fixed = engine::MakeRect(row.GetNode(), "fixed");
  auto& fixedSize = fixed.GetNode().AddComponent<engine::LayoutElement>();
  fixedSize.preferredWidth = 200;
  RectTransform& one = engine::MakeRect(row.GetNode(), "one");
  auto& oneSize = one.GetNode().AddComponent<engine::LayoutElement>();
  oneSize.preferredWidth = 100;
  oneSize.flexibleWidth = 1;
  RectTransform& three = engine::MakeRect(row.GetNode(), "three");
  auto& threeSize = three.GetNode().AddComponent<engine::LayoutElement>();
  threeSize.preferredWidth = 100;
  threeSize.flexibleWidth = 3;
  RectTransform& ignored = engine::MakeRect(row.GetNode(), "ignored", {10, 10});
  // An ignored child takes no share of the width and keeps its own anchored place, here the middle
  // of the row.
  ignored.GetNode().AddComponent<engine::LayoutElement>().ignoreLayout = true;
  widgets().UpdateLayout();
  // 600 units spare: a quarter to "one", three quarters to "three".
  ExpectRect(fixed.ScreenRect(), {40, 910, 200, 100}, "fixed");
  // The preferred widths use 200 + 100 + 100 of the 1000 units. The remaining 600 are split 1 to
  // 3, so this child gets 100 + 150 = 250 and the next 100 + 450 = 550, which ends at the row's
  // right edge of 1040.
  ExpectRect(one.ScreenRect(), {240, 910, 250, 100}, "one");
  ExpectRect(three.ScreenRect(), {490, 910, 550, 100}, "three");
  ExpectRect(ignored.ScreenRect(), {535, 955, 10, 10}, "left where it was");
}

TEST_F(RectLayout, AGridFillsRowsWithAsManyColumnsAsFitAndCentresTheBlock) {
  RectTransform& area = engine::MakeRect(root(), "grid", {500, 500});
  auto& grid = area.GetNode().AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = {100, 80};
  grid.spacing = {10, 20};
  grid.childAlignment = engine::TextAnchor::UpperCenter;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i)
    cells.push_back(&engine::MakeRect(area.GetNode(), "cell"));
  widgets().UpdateLayout();
  int columns = 0, rows = 0;
  grid.GridShape(5, 500, columns, rows);
  // A fifth column would need 5 x 100 + 4 x 10 = 540, more than the 500 there is. Five cells in
  // fours then take two rows.
  EXPECT_EQ(columns, 4);  // 4 x 100 + 3 x 10 = 430 <= 500
  EXPECT_EQ(rows, 2);
  // The block of 430 is centred in 500: it starts 35 in, at x 290 + 35.
  ExpectRect(cells[0]->ScreenRect(), {325, 710, 100, 80}, "first cell");
  // Three steps of cell plus gap from the first: 325 + 3 x 110 = 655.
  ExpectRect(cells[3]->ScreenRect(), {655, 710, 100, 80}, "last of the first row");
  // One cell and one vertical gap below the first row, 710 + 80 + 20 = 810. A part-filled row
  // starts at the block's left edge and is not centred by itself.
  ExpectRect(cells[4]->ScreenRect(), {325, 810, 100, 80}, "second row");

  grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  // A fixed count wins over the four columns that would fit. The shape is computed on request from
  // the current settings, so no layout pass is needed.
  grid.constraintCount = 2;
  grid.GridShape(5, 500, columns, rows);
  EXPECT_EQ(columns, 2);
  EXPECT_EQ(rows, 3);
}

TEST_F(RectLayout, AContentSizeFitterGrowsWithItsGroupsRows) {
  RectTransform& content = engine::MakeRect(root(), "content", {400, 10});
  // With the pivot on the top edge the content grows downwards as rows are added.
  content.pivot = {0.5f, 1};
  auto& group = content.GetNode().AddComponent<engine::VerticalLayoutGroup>();
  group.spacing = 10;
  content.GetNode().AddComponent<engine::ContentSizeFitter>().verticalFit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 3; ++i) {
    engine::MakeRect(content.GetNode(), "row")
        .GetNode()
        .AddComponent<engine::LayoutElement>()
        .preferredHeight = 100;
  }
  widgets().UpdateLayout();
  // Three rows of 100 and two gaps of 10 replace the starting height of 10.
  EXPECT_FLOAT_EQ(content.Size().y, 320);
}

TEST_F(RectLayout, TextGivesItsSizeToALayoutGroup) {
  RectTransform& column = engine::MakeRect(root(), "column", {300, 1000});
  auto& group = column.GetNode().AddComponent<engine::VerticalLayoutGroup>();
  group.childForceExpandWidth = true;
  engine::Text& label = engine::MakeText(column.GetNode(), "label", "one two three four five six",
                                         40, {1, 1, 1, 1}, {10, 10});
  widgets().UpdateLayout();
  // Without the font the text has no width, and the size checks below would fail for a reason that
  // has nothing to do with layout.
  if (label.PreferredWidth() <= 0) GTEST_SKIP() << "the game's font is not installed";
  EXPECT_FLOAT_EQ(label.GetRect().Size().x, 300);
  EXPECT_GT(label.GetRect().Size().y, 80) << "wrapped onto several lines at the column's width";
  // The height of wrapped text depends on its width, so the group has to settle the column's 300
  // first and then ask for the height at that width.
  EXPECT_FLOAT_EQ(label.GetRect().Size().y, label.PreferredHeight(300));
}

}  // namespace
}  // namespace widgets_test
