/*
 * Opens the message box through the UI object, taps its buttons where they are drawn and records
 * the order in which callbacks run. One box serves successive requests: a new request replaces the
 * content and callbacks, while an empty label keeps the previous one. A press runs the button's
 * callback before the box's hide callback, and a box opened again from inside a callback stays
 * open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/text.h"
#include "tests/ui/ui_fixture.h"
#include "ui/message_box_ui.h"

namespace pellmire::testing_ui {
namespace {

class MessageBox : public UiTest {
 protected:
  void SetUp() override {
    BuildUI();
    box = ui->messageBoxUI;
    // A fatal failure in SetUp keeps the test body from running, so the tests can use box without
    // checking it.
    ASSERT_NE(box, nullptr);
  }
  // Waits out the box's pop-in, then taps the button where it is drawn.
  void Press(engine::Button* button) {
    Advance(0.3);
    TapOn(*button);
  }
  MessageBoxUI* box = nullptr;
  // Callbacks append their name here, which records both which ones ran and their order. It is not
  // cleared between presses within a test.
  std::vector<std::string> calls;
};

TEST_F(MessageBox, TwoButtonBoxPressedByPointerRunsEachButtonsCallbackThenHides) {
  ui->ShowTwoBtnBox(
      "Enjoying the game?", "Rate now", "Later", [this] { calls.push_back("ok"); },
      [this] { calls.push_back("cancel"); });
  EXPECT_TRUE(box->IsShow());
  EXPECT_EQ(box->contentText->text, "Enjoying the game?");
  EXPECT_EQ(box->okText->text, "Rate now");
  EXPECT_EQ(box->cancelText->text, "Later");
  EXPECT_TRUE(box->cancelButton->GetNode().ActiveSelf());
  Press(box->okButton);
  EXPECT_EQ(calls, std::vector<std::string>{"ok"});
  EXPECT_FALSE(box->IsShow());

  ui->ShowTwoBtnBox(
      "Again?", "", "", [this] { calls.push_back("ok"); }, [this] { calls.push_back("cancel"); });
  Press(box->cancelButton);
  EXPECT_EQ(calls, (std::vector<std::string>{"ok", "cancel"}));
  EXPECT_FALSE(box->IsShow());
  EXPECT_EQ(box->okText->text, "Rate now") << "empty labels keep the ones before";
}

TEST_F(MessageBox, ThePressLandsOnTheButtonUnderTheFingerOnly) {
  ui->ShowTwoBtnBox(
      "Sure?", "Yes", "No", [this] { calls.push_back("ok"); },
      [this] { calls.push_back("cancel"); });
  Advance(0.3);
  // Brings the rectangles up to date after the pop-in, before they are read.
  widgets().UpdateLayout();
  const engine::Rect ok = box->okButton->GetRect().ScreenRect();
  const engine::Rect cancel = box->cancelButton->GetRect().ScreenRect();
  EXPECT_GT(ok.Left(), cancel.Right()) << "OK on the right";
  // Halfway between Cancel's right edge and OK's left edge: with edges at 500 and 580 the tap
  // would land at 540. The check above ensures that this gap exists.
  TapAt({(ok.Left() + cancel.Right()) / 2, ok.Center().y});  // between the two
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(box->IsShow());
}

TEST_F(MessageBox, AOneButtonBoxAfterATwoButtonBoxHidesCancelAndKeepsAnEmptyLabel) {
  // Leaves Cancel visible and "Sure" on the OK button, so the next request has something to hide
  // and a label to inherit.
  ui->ShowTwoBtnBox("Question", "Sure", "No", nullptr, nullptr);
  ui->ShowOneBtnBox("Notice", "", [this] { calls.push_back("one"); });
  EXPECT_FALSE(box->cancelButton->GetNode().ActiveSelf());
  EXPECT_EQ(box->okText->text, "Sure") << "an empty label keeps the previous box's";
  EXPECT_EQ(box->contentText->text, "Notice");
  Advance(0.3);
  // With Cancel hidden, OK has to move from the right to the middle, so the layout is updated
  // before its position is read.
  widgets().UpdateLayout();
  EXPECT_NEAR(box->okButton->GetRect().ScreenRect().Center().x, 540, 1) << "alone, in the middle";
  Press(box->okButton);
  EXPECT_EQ(calls, std::vector<std::string>{"one"});
}

TEST_F(MessageBox, ASecondRequestWhileOpenReplacesTextsAndCallbacks) {
  ui->ShowOneBtnBox("first", "A", [this] { calls.push_back("first"); });
  // Comes without a press in between. The first request is dropped, not queued, so a single press
  // runs only the second callback.
  ui->ShowOneBtnBox("second", "B", [this] { calls.push_back("second"); });
  EXPECT_EQ(box->contentText->text, "second");
  EXPECT_EQ(box->okText->text, "B");
  Press(box->okButton);
  EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

TEST_F(MessageBox, ABoxWithoutCallbacksJustCloses) {
  // A null callback is allowed, and the press still has to close the box.
  ui->ShowOneBtnBox("Plain", "OK", nullptr);
  Press(box->okButton);
  EXPECT_FALSE(box->IsShow());
}

TEST_F(MessageBox, ACallbackThatOpensTheBoxAgainKeepsTheNewMessageOnScreen) {
  ui->ShowOneBtnBox("Step one", "Next", [this] {
    calls.push_back("one");
    // Runs while the first press is still being handled and replaces the callback that is
    // executing. The box must therefore still be open, with the new text, when that press is
    // finished.
    ui->ShowOneBtnBox("Step two", "Done", [this] { calls.push_back("two"); });
  });
  Press(box->okButton);
  EXPECT_TRUE(box->IsShow()) << "the second message is not hidden by the first press";
  EXPECT_EQ(box->contentText->text, "Step two");
  Press(box->okButton);
  EXPECT_EQ(calls, (std::vector<std::string>{"one", "two"}));
  EXPECT_FALSE(box->IsShow());
}

TEST_F(MessageBox, TheHideCallbackOfTheBoxRunsAfterTheButtonsCallback) {
  ui->ShowOneBtnBox("x", "OK", [this] { calls.push_back("ok"); });
  // Calling Show on the open box only adds a hide callback; the OK callback from the request above
  // stays in place.
  box->Show([this] { calls.push_back("hidden"); });
  Press(box->okButton);
  EXPECT_EQ(calls, (std::vector<std::string>{"ok", "hidden"}));
}

TEST_F(MessageBox, ReleasingTheBoxDropsItsCallbacks) {
  int called = 0;
  ui->ShowOneBtnBox("x", "OK", [&called] { ++called; });
  box->OnClose();
  // The frame lets the removal finish. The box is then looked up by name from the canvas, because
  // the box pointer must not be used after the release.
  Frame();
  EXPECT_EQ(ctx.Find("UIRootCanvas")->FindChild("MessageBoxUI"), nullptr);
  // Releasing the box is not a press, so the pending OK callback is dropped without running.
  EXPECT_EQ(called, 0);
}

TEST_F(MessageBox, DefaultLabelsComeFromTheStringTables) {
  // Read before any request, since a request with its own labels would replace these defaults.
  EXPECT_EQ(box->okText->text, "OK");
  EXPECT_EQ(box->cancelText->text, "Cancel");
}

class ChineseMessageBox : public UiTest {
 protected:
  // The language goes to the base constructor because it has to be known before BuildUI creates
  // the labels.
  ChineseMessageBox() : UiTest(LanguageId::Chinese) {}
};

TEST_F(ChineseMessageBox, DefaultLabelsAreInThePlayersLanguage) {
  BuildUI();
  EXPECT_EQ(ui->messageBoxUI->okText->text, "确定");
  EXPECT_EQ(ui->messageBoxUI->cancelText->text, "取消");
}

}  // namespace
}  // namespace pellmire::testing_ui
