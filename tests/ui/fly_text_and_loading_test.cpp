/*
 * Steps simulated time and reads the node tree back to check floating messages and the busy panel.
 * The rising-text tests search under the panel for live copies, so a finished message shows up as
 * an empty search. The loading test puts the busy panel over an open message box and taps the
 * covered button before and after hiding the panel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_builders.h"
#include "tests/ui/ui_fixture.h"
#include "ui/fly_text_panel.h"
#include "ui/loading_panel.h"
#include "ui/message_box_ui.h"

namespace pellmire::testing_ui {
namespace {

class RisingText : public UiTest {
 protected:
  void SetUp() override {
    BuildUI();
    panel = &BuildFlyTextPanel(*ui->rootCanvas);
    Frame();
  }
  std::vector<engine::Text*> Copies() {
    std::vector<engine::Text*> copies;
    panel->GetNode().GetComponentsInChildren<engine::Text>(copies, true);
    return copies;
  }
  FlyTextPanel* panel = nullptr;
};

TEST_F(RisingText, ACopyPopsUpInATenthsOfASecondThenRisesThreeHundredUnitsAndGoes) {
  panel->ShowText("Not enough money!");
  std::vector<engine::Text*> copies = Copies();
  ASSERT_EQ(copies.size(), 1u);
  engine::Node& node = copies[0]->GetNode();
  EXPECT_EQ(copies[0]->text, "Not enough money!");
  EXPECT_EQ(node.Parent(), &panel->GetNode());
  EXPECT_EQ(node.localScale, (engine::Vec3{0, 0, 0})) << "starts from nothing";
  Advance(0.16);
  EXPECT_GT(node.localScale.x, 0.3f);
  EXPECT_LT(node.localScale.x, 0.7f);
  Advance(0.16);  // 0.32 s: grown, rising
  EXPECT_EQ(node.localScale, (engine::Vec3{1, 1, 1}));
  EXPECT_GT(node.localPosition.y, 0);
  EXPECT_LT(node.localPosition.y, 50);
  // Now at 0.82 s. The rise covers 300 units in about a second and began near 0.3 s, so about 150
  // units are done; the margin of 20 absorbs the frame steps.
  Advance(0.5);
  EXPECT_NEAR(node.localPosition.y, 150, 20) << "half way up after half a second";
  Advance(0.5);  // 1.32 s
  EXPECT_TRUE(Copies().empty()) << "gone once it has risen";
}

TEST_F(RisingText, SeveralTextsInARowRiseTogether) {
  panel->ShowText("one");
  panel->ShowText("two");
  panel->ShowText("three");
  EXPECT_EQ(Copies().size(), 3u);
  Advance(0.8);
  const std::vector<engine::Text*> copies = Copies();
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_FLOAT_EQ(copies[0]->GetNode().localPosition.y, copies[2]->GetNode().localPosition.y);
  Advance(0.6);
  EXPECT_TRUE(Copies().empty());
}

TEST_F(RisingText, TheRiseEndsThreeHundredUnitsAboveThePanel) {
  panel->GetNode().localPosition = {0, -100, 0};
  panel->ShowText("x");
  engine::Node& node = Copies()[0]->GetNode();
  // The panel sits at -100, so the rise ends at -100 + 300 = 200. One frame of 0.02 s at 300 units
  // a second is 6 units, hence the tolerance.
  Advance(1.28);  // one frame before the end of the rise
  EXPECT_NEAR(node.localPosition.y, 200, 300 * 0.02f + 0.01f);
  EXPECT_LT(node.localPosition.y, 200);
  Advance(0.04);
  EXPECT_TRUE(Copies().empty());
}

class Loading : public UiTest {
 protected:
  void SetUp() override { BuildUI(); }
};

TEST_F(Loading, ShowPutsThePanelInFrontWithItsLineAndBlocksPresses) {
  LoadingPanel& loading = *ui->loadingPanel;
  ui->ShowOneBtnBox("behind", "OK", nullptr);
  int pressed = 0;
  ui->messageBoxUI->okButton->onClick.AddListener([&pressed] { ++pressed; });
  loading.Show("兑换中……");
  EXPECT_TRUE(loading.IsShow());
  EXPECT_EQ(loading.loadingTip->text, "兑换中……");
  EXPECT_GT(loading.GetNode().SiblingIndex(), ui->messageBoxUI->GetNode().SiblingIndex());
  // Lets the box finish popping in, so that a missed press can only be due to the cover.
  Advance(0.3);
  TapOn(*ui->messageBoxUI->okButton);
  EXPECT_EQ(pressed, 0) << "the busy panel covers the box";
  loading.Hide();
  // The same tap now lands, which shows that the first one was aimed correctly.
  TapOn(*ui->messageBoxUI->okButton);
  EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace pellmire::testing_ui
