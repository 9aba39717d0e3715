/*
 * Checks scroll lists and text fields by sending them drags, wheel steps, typed text and keys.
 * ScrollList builds a list of button rows and follows the content's top edge on the screen, while
 * its row listeners record the clicks. TextInput builds one field, replaces the platform's text
 * input hooks with ones that write down each call, and collects what the field's listeners report.
 * Input is pushed first and takes effect in a following Frame, which Type and Key run themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_image.h"
#include "engine/widgets/window_input.h"
#include "tests/engine/widgets/widget_fixture.h"

namespace widgets_test {
namespace {

using engine::EditKey;
using engine::Vec2;

class ScrollList : public WidgetTest {
 protected:
  // A 600 x 500 list of `rows` rows of 100 with 0 spacing, centred.
  void Build(int rows) {
    // The view is 500 high and centred on a 1920 screen, so its top is at 960 - 250 = 710, where
    // the unscrolled content starts too.
    parts = engine::MakeVerticalScrollList(root(), "List", {600, 500}, 0);
    for (int i = 0; i < rows; ++i) {
      engine::ButtonParts row = engine::MakeButton(
          parts.content->GetNode(), "Row" + std::to_string(i), "Row " + std::to_string(i),
          {600, 100}, {0.3f, 0.3f, 0.3f, 1}, {1, 1, 1, 1}, 32);
      // The layout element tells the content's layout how high a row is, so the content's height
      // is 100 times the number of rows.
      row.background->GetNode().AddComponent<engine::LayoutElement>().preferredHeight = 100;
      // The index is captured by value, so each listener reports its own row, counted from 0.
      row.button->onClick.AddListener([this, i] { clicked.push_back(i); });
    }
    Frame();
  }
  // The content's top edge, in screen pixels (the list's top is at 710).
  float ContentTop() const { return parts.content->ScreenRect().y; }

  engine::ScrollParts parts;
  std::vector<int> clicked;
};

TEST_F(ScrollList, AContentShorterThanTheViewSitsAtTheTopAndCannotMove) {
  // Three rows are 300 high in a view of 500, so there is no distance to scroll and the drag has
  // to leave the top at 710.
  Build(3);
  EXPECT_FLOAT_EQ(parts.content->Size().y, 300);
  EXPECT_FLOAT_EQ(ContentTop(), 710);
  Press(Screen(0, 200));
  MoveTo(Screen(0, 300));
  Release(Screen(0, 300));
  EXPECT_FLOAT_EQ(ContentTop(), 710);
}

TEST_F(ScrollList, DraggingMovesTheContentWithTheFingerWithinItsEnds) {
  Build(10);  // 1000 tall in a 500 view: 500 to scroll
  // Without inertia the content stops with the finger, so the positions below are exact.
  parts.scroll->inertia = false;
  Press(Screen(0, 0));
  MoveTo(Screen(0, 100));  // dragging up shows later rows
  MoveTo(Screen(0, 200));
  // The content has followed the whole 200 of the drag, with nothing lost to the drag threshold.
  EXPECT_NEAR(ContentTop(), 710 - 200 + 0, 0.5f);
  EXPECT_TRUE(parts.scroll->IsDragging());
  MoveTo(Screen(0, 900));  // far past the end
  Release(Screen(0, 900));
  widgets().UpdateLayout();
  EXPECT_NEAR(ContentTop(), 710 - 500, 0.5f) << "stops at the last row";
  // The vertical position runs from 1 at the top to 0 at the end.
  EXPECT_NEAR(parts.scroll->NormalizedPosition().y, 0, 1e-4f);
  EXPECT_TRUE(clicked.empty()) << "a drag clicks no row";
}

TEST_F(ScrollList, AFlickKeepsGoingAndSlowsDown) {
  // Thirty rows leave 3000 - 500 = 2500 to scroll, so the flick does not run into the end and the
  // slowing seen is its own.
  Build(30);
  Press(Screen(0, -100));
  for (int i = 1; i <= 5; ++i)
    MoveTo(Screen(0, -100 + 40.0f * static_cast<float>(i)));
  Release(Screen(0, 100));
  // Position and speed are taken right after the release, as the baseline for the ten frames that
  // follow without input. Moving up the screen makes ContentTop smaller.
  const float released = ContentTop();
  const float speed = parts.scroll->velocity.y;
  EXPECT_GT(speed, 0);
  for (int i = 0; i < 10; ++i)
    Frame();
  widgets().UpdateLayout();
  EXPECT_LT(ContentTop(), released) << "still moving after the release";
  EXPECT_LT(parts.scroll->velocity.y, speed) << "and slowing down";
}

TEST_F(ScrollList, TheWheelScrollsAndATapStillClicksARow) {
  Build(10);
  widgets().PushWheel(Screen(0, 0), -2);  // towards the player: later rows
  Frame();
  widgets().UpdateLayout();
  EXPECT_NEAR(ContentTop(), 710 - 2 * parts.scroll->scrollSensitivity, 0.5f);
  // Ten steps up are more than the two steps down, so the content is held at its top edge and does
  // not overshoot.
  widgets().PushWheel(Screen(0, 0), 10);  // far back up
  Frame();
  widgets().UpdateLayout();
  EXPECT_NEAR(ContentTop(), 710, 0.5f);
  // The view's top is 250 above the centre, and 150 below that is the middle of the second row,
  // index 1. The wheel moves before it must not have clicked anything.
  Tap(Screen(0, 250 - 150));  // the second row from the top
  EXPECT_EQ(clicked, std::vector<int>{1});
}

TEST_F(ScrollList, NormalizedPositionPutsTheContentWhereAsked) {
  Build(10);
  // Halfway through the 500 of scroll distance is 250, and the new position can be read without
  // running a frame first.
  parts.scroll->SetNormalizedPosition({0, 0.5f});
  EXPECT_NEAR(ContentTop(), 710 - 250, 0.5f);
  EXPECT_NEAR(parts.scroll->NormalizedPosition().y, 0.5f, 1e-3f);
}

// The point is 550 below the content's top, within the content's 1000, but at screen y 960 + 300 =
// 1260, past the view's edge. The row there must not be hit although it exists.
TEST_F(ScrollList, RowsOutsideTheViewportCannotBePressed) {
  Build(10);
  // Row 6 lies below the viewport's bottom edge (screen y 1210).
  EXPECT_EQ(widgets().HitTest(Screen(0, -300)), nullptr);
}

class TextInput : public WidgetTest {
 protected:
  void SetUp() override {
    parts = engine::MakeInputField(root(), "Code", "Enter code", {600, 100}, 36, {0, 0, 0, 1},
                                   {1, 1, 1, 1});
    widgets().textInputPlatform.start = [this] { platform.push_back("start"); };
    widgets().textInputPlatform.stop = [this] { platform.push_back("stop"); };
    // Just the left edge is logged, cut to a whole number: a field 600 wide centred at 540 gives
    // "rect 240".
    widgets().textInputPlatform.setRect = [this](const engine::Rect& r) {
      platform.push_back("rect " + std::to_string(static_cast<int>(r.x)));
    };
    parts.field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
    parts.field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
    parts.field->onSubmit.AddListener([this](const std::string& t) { submits.push_back(t); });
    Frame();
  }
  // The hooks write into this fixture, which goes before the world does.
  void TearDown() override { widgets().textInputPlatform = {}; }
  // The whole string goes in as one input event, as an IME would commit it, and is handled in one
  // frame.
  void Type(const std::string& text) {
    widgets().PushTextInput(text);
    Frame();
  }
  void Key(EditKey key) {
    widgets().PushKey(key);
    Frame();
  }

  engine::InputParts parts;
  std::vector<std::string> platform, changes, ends, submits;
};

TEST_F(TextInput, AClickFocusesTheFieldAndStartsThePlatformsTextInput) {
  EXPECT_TRUE(parts.placeholder->GetNode().ActiveSelf());
  // Text that arrives while nothing has the focus is dropped, not kept for the field that is
  // focused next.
  Type("ignored");
  EXPECT_EQ(parts.field->GetText(), "") << "nothing is typed into an unfocused field";
  Tap(Screen(0, 0));
  EXPECT_TRUE(parts.field->IsFocused());
  EXPECT_EQ(widgets().Focused(), parts.field);
  // The exact list shows that one tap starts the text input once, before the rectangle is given.
  EXPECT_EQ(platform, (std::vector<std::string>{"start", "rect 240"}));
}

TEST_F(TextInput, TypedUtf8TextGoesInAtTheCaretAndKeysEditIt) {
  Tap(Screen(0, 0));
  Type("abc");
  Type("中文");
  EXPECT_EQ(parts.field->GetText(), "abc中文");
  // The caret counts characters: three letters and two ideographs make 5, although they take 9
  // bytes in UTF-8.
  EXPECT_EQ(parts.field->CaretPosition(), 5);
  EXPECT_FALSE(parts.placeholder->GetNode().ActiveSelf());
  Key(EditKey::Backspace);
  EXPECT_EQ(parts.field->GetText(), "abc中") << "one character, not one byte";
  // Home puts the caret at 0 and Right at 1, so "X" goes in after "a" and leaves the caret at 2.
  // Delete then removes the "b" after it without moving the caret.
  Key(EditKey::Home);
  Key(EditKey::Right);
  Type("X");
  EXPECT_EQ(parts.field->GetText(), "aXbc中");
  Key(EditKey::Delete);
  EXPECT_EQ(parts.field->GetText(), "aXc中");
  EXPECT_EQ(parts.text->text, "aXc中");
  EXPECT_EQ(parts.text->CaretIndex(), 2);
  EXPECT_EQ(changes.back(), "aXc中");
}

TEST_F(TextInput, AnImeCompositionShowsAtTheCaretUntilItIsCommitted) {
  Tap(Screen(0, 0));
  Type("a");
  widgets().PushTextEditing("ni", 2);
  Frame();
  // The shown text has the composition spliced in at the caret, while GetText leaves it out, so
  // the two differ until the commit.
  EXPECT_EQ(parts.text->text, "ani");
  EXPECT_EQ(parts.field->GetText(), "a") << "a composition is not text yet";
  Key(EditKey::Backspace);
  EXPECT_EQ(parts.field->GetText(), "a") << "the IME edits its own composition";
  // The committed text takes the place of the composition; "ni" must not stay in front of it.
  Type("你");
  EXPECT_EQ(parts.field->GetText(), "a你");
  EXPECT_EQ(parts.text->text, "a你");
}

TEST_F(TextInput, TheCharacterLimitCountsCharactersAndControlCharactersNeverGetIn) {
  parts.field->characterLimit = 4;
  Tap(Screen(0, 0));
  // The line break and the tab are dropped and do not count towards the limit: of the six letters
  // left, the first four fit.
  Type("ab\ncd\tef");
  EXPECT_EQ(parts.field->GetText(), "abcd");
  Type("g");
  EXPECT_EQ(parts.field->GetText(), "abcd");
  // SetText obeys the limit as typing does, and cuts between characters: four of the six remain,
  // though each takes three bytes.
  parts.field->SetText("兑换码兑换码");
  EXPECT_EQ(parts.field->GetText(), "兑换码兑");
}

TEST_F(TextInput, ReturnSubmitsAndAPressElsewhereEndsTheEdit) {
  Tap(Screen(0, 0));
  Type("CODE123");
  // Return reports the text to both onSubmit and onEndEdit, once each, and gives up the focus,
  // which stops the platform's text input.
  Key(EditKey::Return);
  EXPECT_EQ(submits, std::vector<std::string>{"CODE123"});
  EXPECT_EQ(ends, std::vector<std::string>{"CODE123"});
  EXPECT_FALSE(parts.field->IsFocused());
  EXPECT_EQ(platform.back(), "stop");

  // The second edit ends with a press on empty space. It reports an end although nothing was
  // typed, and the text from the first edit is kept.
  Tap(Screen(0, 0));
  Tap(Screen(0, 600));  // on nothing
  EXPECT_FALSE(parts.field->IsFocused());
  EXPECT_EQ(ends.size(), 2u);
  Type("more");
  EXPECT_EQ(parts.field->GetText(), "CODE123");
}

TEST_F(TextInput, HidingAFocusedFieldStopsTheTextInput) {
  Tap(Screen(0, 0));
  // The focus is gone and the platform stopped as soon as the node is hidden, without a frame in
  // between.
  parts.field->GetNode().SetActive(false);
  EXPECT_EQ(widgets().Focused(), nullptr);
  EXPECT_EQ(platform.back(), "stop");
}

}  // namespace
}  // namespace widgets_test

namespace widgets_test {
namespace {

TEST_F(TextInput, WindowEventsReachTheFieldThroughTheForwarder) {
  engine::WindowEvent down;
  down.type = engine::WindowEvent::Type::Pointer;
  // The last value is the pointer's id. The up event below is a copy of this one, so it carries
  // the same id and ends the same press.
  down.pointer = {engine::PointerEvent::Phase::Down, Screen(0, 0), 1};
  engine::ForwardWindowEvent(ctx, down);
  Frame();
  engine::WindowEvent up = down;
  up.pointer.phase = engine::PointerEvent::Phase::Up;
  engine::ForwardWindowEvent(ctx, up);
  Frame();
  ASSERT_TRUE(parts.field->IsFocused());
  engine::WindowEvent typed;
  typed.type = engine::WindowEvent::Type::TextInput;
  typed.text = "码";
  // Text and Return are both forwarded before one Frame, so they have to be handled in the order
  // they came: the other way round, an empty text would be submitted.
  engine::ForwardWindowEvent(ctx, typed);
  engine::WindowEvent key;
  key.type = engine::WindowEvent::Type::Key;
  key.key = EditKey::Return;
  engine::ForwardWindowEvent(ctx, key);
  Frame();
  EXPECT_EQ(submits, std::vector<std::string>{"码"});
}

}  // namespace
}  // namespace widgets_test
