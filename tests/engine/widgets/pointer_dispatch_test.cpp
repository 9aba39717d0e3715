/*
 * Pushes presses, moves, wheel steps and frames through the widget system and checks which nodes
 * are hit and which events reach them, in what order. Recorder components on the boxes append
 * "node event" lines to the one log the fixture owns, and Take hands that log over and empties it,
 * so an expectation covers just what arrived since the last Take. The event tests run a Frame
 * after building their boxes and before the first input. The last tests send the same taps to real
 * buttons and toggles and read their state instead of a log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/ui_image.h"
#include "tests/engine/widgets/widget_fixture.h"

namespace widgets_test {
namespace {

using engine::Button;
using engine::Node;
using engine::PointerEventData;
using engine::UIImage;
using engine::Vec2;

// Writes down every pointer event it takes.
class Recorder : public engine::UIBehaviour {
 public:
  // The default mask has every bit set, so such a recorder takes all events. A narrower mask makes
  // the node decline the rest, which can then go to an ancestor. The log is borrowed, so it must
  // exist for as long as events can arrive.
  explicit Recorder(std::vector<std::string>* log, unsigned events = ~0u)
      : log_(log), events_(events) {}
  unsigned HandledPointerEvents() const override { return events_; }
  void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
  void OnPointerExit(const PointerEventData&) override { Note("exit"); }
  void OnPointerDown(const PointerEventData&) override { Note("down"); }
  void OnPointerUp(const PointerEventData&) override { Note("up"); }
  void OnPointerClick(const PointerEventData&) override { Note("click"); }
  void OnBeginDrag(const PointerEventData&) override { Note("begin-drag"); }
  void OnDrag(const PointerEventData&) override { Note("drag"); }
  void OnEndDrag(const PointerEventData&) override { Note("end-drag"); }
  // std::to_string writes six decimals for a floating-point delta, so one wheel step is logged as
  // "scroll 1.000000".
  void OnScroll(const PointerEventData& e) override {
    Note("scroll " + std::to_string(e.scrollDelta));
  }

 private:
  // The node's name comes first so that several recorders can share one log and their relative
  // order can be checked.
  void Note(const std::string& what) { log_->push_back(GetNode().Name() + " " + what); }
  std::vector<std::string>* log_;
  unsigned events_;
};

class PointerDispatch : public WidgetTest {
 protected:
  // The position is the offset of the box's centre from its parent's centre, with y up, so a box
  // at {0, 0} sits under Screen(0, 0) when its parent does.
  UIImage& Box(Node& parent, const char* name, Vec2 size, Vec2 position = {}) {
    UIImage& image = engine::MakeImage(parent, name, {1, 1, 1, 1}, size);
    image.GetRect().SetAnchoredPosition(position);
    return image;
  }
  // Swapping empties the member without replacing it, so the recorders' pointers to it stay good
  // and later events land in the same vector.
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    taken.swap(log);
    return taken;
  }
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(PointerDispatch, HitTestingFindsTheTopMostWidgetFirst) {
  UIImage& back = Box(root(), "back", {400, 400});
  UIImage& front = Box(root(), "front", {200, 200});
  // The child spans 100 to 200 on both axes while "front" ends at 100, so the point (150, 150)
  // lies in the child and in "back" but not in "front".
  Box(back.GetNode(), "child", {100, 100}, {150, 150});
  UIImage& label = Box(front.GetNode(), "label", {50, 50});
  // The label lies on top at the centre, yet it must be missing from the hits there, because it is
  // no raycast target.
  label.raycastTarget = false;
  widgets().UpdateLayout();

  const auto names = [&](Vec2 p) {
    Log out;
    for (const Node* node : widgets().HitTestAll(p))
      out.push_back(node->Name());
    return out;
  };
  // Later siblings cover earlier ones; children cover their parent.
  EXPECT_EQ(names(Screen(0, 0)), (Log{"front", "back"}));
  EXPECT_EQ(names(Screen(150, 150)), (Log{"child", "back"}));
  EXPECT_EQ(names(Screen(300, 0)), Log{}) << "outside everything";
  EXPECT_EQ(widgets().HitTest(Screen(0, 0)), &front.GetNode());

  // Moving the back box to the front changes the order.
  back.GetNode().SetAsLastSibling();
  // The new sibling order is checked after a fresh layout, as is the hidden box below.
  widgets().UpdateLayout();
  EXPECT_EQ(names(Screen(0, 0)), (Log{"back", "front"}));

  // Hidden widgets and disabled graphics take no hits.
  back.GetNode().SetActive(false);
  widgets().UpdateLayout();
  EXPECT_EQ(names(Screen(0, 0)), (Log{"front"}));
  // Disabling the graphic takes effect on the next query, with no UpdateLayout call in between.
  front.SetEnabled(false);
  EXPECT_EQ(names(Screen(0, 0)), Log{});
}

TEST_F(PointerDispatch, CanvasesOfHigherOrderCoverLowerOnesWhateverTheirAge) {
  // The canvas of order 10 is made before the one of order 5, so sorting by age would give a
  // different list from the one expected below.
  engine::Canvas& top = engine::MakeCanvas(ctx.CurrentScene(), "Top", 10);
  engine::Canvas& middle = engine::MakeCanvas(ctx.CurrentScene(), "Middle", 5);
  Box(root(), "base", {100, 100});
  Box(top.GetNode(), "dialog", {100, 100});
  Box(middle.GetNode(), "hud", {100, 100});
  Frame();
  Log order;
  for (const Node* node : widgets().HitTestAll(Screen(0, 0)))
    order.push_back(node->Name());
  EXPECT_EQ(order, (Log{"dialog", "hud", "base"}));
}

TEST_F(PointerDispatch, MasksAndCanvasGroupsLimitWhatCanBeHit) {
  UIImage& window = Box(root(), "window", {200, 200});
  window.GetNode().AddComponent<engine::RectMask2D>();
  Box(window.GetNode(), "inside", {100, 100});
  // The box spans x 90 to 190 and the window ends at 100: a hit at 95 is inside both, while 170 is
  // inside the box but past the mask.
  Box(window.GetNode(), "spilling", {100, 100}, {140, 0});  // half outside the window
  widgets().UpdateLayout();
  // A null hit must end the test here, since the next line dereferences the result.
  ASSERT_NE(widgets().HitTest(Screen(95, 0)), nullptr);
  EXPECT_EQ(widgets().HitTest(Screen(95, 0))->Name(), "spilling") << "inside the window";
  EXPECT_EQ(widgets().HitTest(Screen(170, 0)), nullptr) << "clipped by the window";

  auto& group = window.GetNode().AddComponent<engine::CanvasGroup>();
  // The group sits on the window itself, so the window and both boxes in it stop taking hits, and
  // the centre has nothing else under it.
  group.blocksRaycasts = false;
  EXPECT_EQ(widgets().HitTest(Screen(0, 0)), nullptr);
}

TEST_F(PointerDispatch, PressAndReleaseOnOneWidgetClicksIt) {
  UIImage& target = Box(root(), "target", {200, 200});
  target.GetNode().AddComponent<Recorder>(&log);
  Frame();
  Tap(Screen(0, 0));
  // A finger enters at its press and leaves when lifted.
  EXPECT_EQ(Take(),
            (Log{"target enter", "target down", "target up", "target click", "target exit"}));
}

TEST_F(PointerDispatch, ReleaseElsewhereDoesNotClick) {
  UIImage& target = Box(root(), "target", {200, 200});
  // The drag events are left out of the mask, so the long move is seen only as an exit. The up
  // still goes to the widget that was pressed, although the finger is now 200 units past its edge,
  // and no click follows.
  target.GetNode().AddComponent<Recorder>(&log, engine::kPointerDown | engine::kPointerUp |
                                                    engine::kPointerClick | engine::kPointerExit |
                                                    engine::kPointerEnter);
  Frame();
  Press(Screen(0, 0));
  MoveTo(Screen(300, 0));
  Release(Screen(300, 0));
  EXPECT_EQ(Take(), (Log{"target enter", "target down", "target exit", "target up"}));
}

TEST_F(PointerDispatch, EventsGoToTheNearestWidgetAboveThatTakesThem) {
  UIImage& row = Box(root(), "row", {600, 200});
  row.GetNode().AddComponent<Recorder>(&log, engine::kPointerClick);
  UIImage& icon = Box(row.GetNode(), "icon", {100, 100});
  // The icon takes the down and nothing else. The click therefore climbs to the row, and the
  // enter, up and exit are logged by nobody, since neither mask has them.
  icon.GetNode().AddComponent<Recorder>(&log, engine::kPointerDown);
  Frame();
  Tap(Screen(0, 0));
  EXPECT_EQ(Take(), (Log{"icon down", "row click"}));
}

TEST_F(PointerDispatch, TheMouseHoversWithoutPressing) {
  UIImage& target = Box(root(), "target", {200, 200});
  target.GetNode().AddComponent<Recorder>(&log, engine::kPointerEnter | engine::kPointerExit);
  Frame();
  // A Frame follows each push so that each mouse event is dispatched in a frame of its own. The
  // pointer id marks it as the mouse, which can hover, unlike a finger.
  const auto mouse = [this](Vec2 p, engine::PointerEvent::Phase phase) {
    pointer().Push({phase, p, engine::PointerEvent::kMousePointer});
    Frame();
  };
  mouse(Screen(0, 0), engine::PointerEvent::Phase::Move);
  // A move that stays within the box must not bring a second enter.
  mouse(Screen(10, 0), engine::PointerEvent::Phase::Move);
  EXPECT_EQ(Take(), (Log{"target enter"}));
  mouse(Screen(10, 0), engine::PointerEvent::Phase::Down);
  mouse(Screen(10, 0), engine::PointerEvent::Phase::Up);
  EXPECT_EQ(Take(), Log{}) << "the mouse stays over it after the click";
  mouse(Screen(500, 0), engine::PointerEvent::Phase::Move);
  EXPECT_EQ(Take(), (Log{"target exit"}));
}

TEST_F(PointerDispatch, ADragPastTheThresholdGoesToTheScrollViewAndCancelsTheClick) {
  UIImage& list = Box(root(), "list", {600, 800});
  // The list takes the drag events and the row the press events, so one gesture shows which of the
  // two has it at each moment.
  list.GetNode().AddComponent<Recorder>(&log,
                                        engine::kBeginDrag | engine::kDrag | engine::kEndDrag);
  UIImage& row = Box(list.GetNode(), "row", {600, 100});
  row.GetNode().AddComponent<Recorder>(
      &log, engine::kPointerDown | engine::kPointerUp | engine::kPointerClick);
  Frame();
  Press(Screen(0, 0));
  MoveTo(Screen(0, 5));  // under the threshold: still a press
  EXPECT_EQ(Take(), (Log{"row down"}));
  // Passing the threshold starts the list's drag and at once sends the row its up, so the row is
  // not left pressed. The later release ends the drag and gives the row neither a second up nor a
  // click.
  MoveTo(Screen(0, 60));
  MoveTo(Screen(0, 120));
  Release(Screen(0, 0));  // back on the row, but the press became a drag
  EXPECT_EQ(Take(), (Log{"list begin-drag", "row up", "list drag", "list drag", "list end-drag"}));
}

TEST_F(PointerDispatch, AWidgetHiddenWhilePressedIsForgotten) {
  UIImage& target = Box(root(), "target", {200, 200});
  target.GetNode().AddComponent<Recorder>(&log);
  Frame();
  Press(Screen(0, 0));
  // Once hidden, the widget gets no up, click or exit, and the release finds no pressed widget to
  // report to.
  target.GetNode().SetActive(false);
  Release(Screen(0, 0));
  EXPECT_EQ(Take(), (Log{"target enter", "target down"}));
  EXPECT_EQ(widgets().PressedWidget(), nullptr);
}

TEST_F(PointerDispatch, TheWheelScrollsWhatIsUnderThePointer) {
  UIImage& list = Box(root(), "list", {400, 400});
  list.GetNode().AddComponent<Recorder>(&log, engine::kScroll);
  Frame();
  // Both steps are pushed before a single Frame. The list reaches 200 units from the centre, so
  // the step at 500 misses it and one line is logged.
  widgets().PushWheel(Screen(0, 0), 1);
  widgets().PushWheel(Screen(500, 0), 1);  // over nothing
  Frame();
  EXPECT_EQ(Take(), (Log{"list scroll 1.000000"}));
}

TEST_F(PointerDispatch, AButtonClicksOnceAndShowsItsPressedLookWhileHeld) {
  engine::ButtonParts parts =
      engine::MakeButton(root(), "OK", "OK", {300, 120}, {0.2f, 0.6f, 1, 1}, {1, 1, 1, 1}, 40);
  int clicks = 0;
  parts.button->onClick.AddListener([&clicks] { ++clicks; });
  Frame();
  Press(Screen(0, 0));
  EXPECT_TRUE(parts.button->IsPressed());
  // The pressed look changes the button's size, so the layout is run before its screen rectangle
  // is read; the same holds after the release.
  widgets().UpdateLayout();
  EXPECT_LT(parts.background->GetRect().ScreenRect().width, 300) << "pressed buttons shrink";
  EXPECT_EQ(parts.background->stateTint, parts.button->colors.pressedColor);
  Release(Screen(0, 0));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(parts.button->IsPressed());
  widgets().UpdateLayout();
  EXPECT_FLOAT_EQ(parts.background->GetRect().ScreenRect().width, 300);

  // The flag is set directly on the button. The tap must then leave the count at 1, and the tint
  // must have turned to the disabled colour.
  parts.button->interactable = false;
  Tap(Screen(0, 0));
  EXPECT_EQ(clicks, 1) << "a disabled button does nothing";
  widgets().UpdateLayout();
  EXPECT_EQ(parts.background->stateTint, parts.button->colors.disabledColor);
}

TEST_F(PointerDispatch, ACanvasGroupThatIsNotInteractableDisablesTheButtonsInIt) {
  engine::ButtonParts parts =
      engine::MakeButton(root(), "OK", "OK", {300, 120}, {0.2f, 0.6f, 1, 1}, {1, 1, 1, 1}, 40);
  int clicks = 0;
  parts.button->onClick.AddListener([&clicks] { ++clicks; });
  // The group is on the root, an ancestor of the button, and the button's own flag is left alone:
  // the tap has to be refused because of the ancestor.
  root().AddComponent<engine::CanvasGroup>().interactable = false;
  Frame();
  Tap(Screen(0, 0));
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerDispatch, AToggleFlipsOnEachClickAndShowsItsMark) {
  engine::ToggleParts parts = engine::MakeToggle(root(), "Trail", "Trails", {400, 80}, 36,
                                                 {1, 1, 1, 1}, {0, 1, 0, 1}, {1, 1, 1, 1});
  std::vector<bool> values;
  parts.toggle->onValueChanged.AddListener([&values](bool on) { values.push_back(on); });
  Frame();
  EXPECT_FALSE(parts.mark->GetNode().ActiveSelf());
  Tap(Screen(0, 0));
  EXPECT_TRUE(parts.toggle->IsOn());
  EXPECT_TRUE(parts.mark->GetNode().ActiveSelf());
  // The row is 400 wide and centred, so it reaches 200 to the right and a tap at 150 is still
  // inside. This second click turns the toggle off again.
  Tap(Screen(150, 0));  // the label side of the row counts too
  EXPECT_EQ(values, (std::vector<bool>{true, false}));
  // The mark follows the new state but the listener is not called, so the recorded values stay at
  // two.
  parts.toggle->SetIsOnWithoutNotify(true);
  EXPECT_EQ(values.size(), 2u);
  EXPECT_TRUE(parts.mark->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace widgets_test
