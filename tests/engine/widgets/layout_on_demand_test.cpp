#include <gtest/gtest.h>

#include "engine/widgets/ui_behaviour.h"
#include "engine/widgets/ui_image.h"
#include "tests/engine/widgets/widget_fixture.h"

namespace widgets_test {
namespace {

using engine::Vec2;

// Counts the layout passes that reach its node.
class PassCounter : public engine::UIBehaviour {
 public:
  void OnBeforeLayout() override { ++passes; }
  int passes = 0;
};

// Moves its node's rectangle in its Update, after the frame's input step.
class MoveInUpdate : public engine::Component {
 public:
  Vec2 to{};
  bool armed = false;

 protected:
  void Awake() override { WantUpdates(); }
  void Update(float /*dt*/) override {
    if (!armed) return;
    armed = false;
    GetNode().GetComponent<engine::RectTransform>()->SetAnchoredPosition(to);
  }
};

using LayoutOnDemand = WidgetTest;

// Without a renderer and without pointer events nothing reads the layout, so
// the frames lay nothing out; a press lays out at its input step.
TEST_F(LayoutOnDemand, FramesThatNothingReadsLayNothingOutAndAPressLaysOut) {
  engine::RectTransform& rect = engine::MakeRect(root(), "counted", {100, 100});
  const PassCounter& counter = rect.GetNode().AddComponent<PassCounter>();
  for (int i = 0; i < 10; ++i)
    Frame();
  EXPECT_EQ(counter.passes, 0);
  Press(Screen(0, 0));
  EXPECT_EQ(counter.passes, 1);
  Release(Screen(0, 0));
  EXPECT_EQ(counter.passes, 2);
  Frame();
  EXPECT_EQ(counter.passes, 2);
}

// A rectangle changed after the input step is read, and hit, where it now is:
// a frame that laid nothing out leaves the layout owed to its first reader.
TEST_F(LayoutOnDemand, ARectangleMovedAfterTheInputStepIsReadAndHitWhereItIs) {
  engine::UIImage& image = engine::MakeImage(root(), "moved", {1, 1, 1, 1}, {100, 100});
  MoveInUpdate& mover = image.GetNode().AddComponent<MoveInUpdate>();
  engine::RectTransform& rect = *image.GetNode().GetComponent<engine::RectTransform>();
  Frame();
  EXPECT_EQ(CentreOf(rect), Screen(0, 0));

  mover.to = {300, 200};
  mover.armed = true;
  Frame();
  EXPECT_EQ(CentreOf(rect), Screen(300, 200));

  mover.to = {-300, -200};
  mover.armed = true;
  Frame();
  EXPECT_EQ(widgets().HitTest(Screen(-300, -200)), &image.GetNode());
  EXPECT_EQ(widgets().HitTest(Screen(300, 200)), nullptr);
}

// A reader that reads the input step's rectangles at moments of its own (the
// script's presses) holds the input layout: every frame lays out until it
// lets go.
TEST_F(LayoutOnDemand, AHeldInputLayoutRunsEveryFrameUntilReleased) {
  engine::RectTransform& rect = engine::MakeRect(root(), "counted", {100, 100});
  const PassCounter& counter = rect.GetNode().AddComponent<PassCounter>();
  widgets().HoldLayoutAtInput();
  for (int i = 0; i < 5; ++i)
    Frame();
  EXPECT_EQ(counter.passes, 5);
  widgets().ReleaseLayoutAtInput();
  for (int i = 0; i < 5; ++i)
    Frame();
  EXPECT_EQ(counter.passes, 5);
}

}  // namespace
}  // namespace widgets_test
