/*
 * Tests the life of a panel on a real canvas: first-frame setup, showing and hiding, sibling
 * order, closing, and blocking presses. Make builds a framed panel whose overrides write into the
 * fixture's log before calling the base class, so a test can see when Init and OnRelease ran.
 * Tests that depend on Init run a frame after Make and before using the panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/ui_image.h"
#include "engine/widgets/widget_builders.h"
#include "tests/ui/ui_fixture.h"
#include "ui/base_panel_ui.h"
#include "ui/panel_look.h"

namespace pellmire::testing_ui {
namespace {

// A panel that writes down its calls.
class RecordingPanel : public BasePanelUI {
 public:
  // Must be set before the first frame, because Init writes through it.
  std::vector<std::string>* log = nullptr;
  void Init() override {
    log->push_back("Init");
    BasePanelUI::Init();
  }
  void OnRelease() override {
    log->push_back("OnRelease");
    BasePanelUI::OnRelease();
  }
};

class PanelBase : public UiTest {
 protected:
  RecordingPanel& Make(const std::string& name, bool closeButton = true) {
    look::Frame frame = look::PanelFrame(canvasRoot(), name, {600, 400}, "Title", closeButton);
    // Adding the component does not run Init yet, which leaves time to fill in the log, root and
    // close button that it relies on.
    RecordingPanel& panel = frame.panel->AddComponent<RecordingPanel>();
    panel.log = &log;
    panel.rootRect = frame.root;
    panel.closeBtn = frame.closeButton.button;
    return panel;
  }
  engine::Node& canvasRoot() { return *ui->rootCanvas; }

  void SetUp() override { BuildUI(); }
  std::vector<std::string> log;
};

TEST_F(PanelBase, InitRunsOnTheFirstActiveFrameAndHooksTheCloseButton) {
  RecordingPanel& panel = Make("Panel");
  EXPECT_TRUE(log.empty());
  Frame();
  EXPECT_EQ(log, std::vector<std::string>{"Init"});
  panel.Show();
  EXPECT_TRUE(panel.IsShow());
  Advance(0.3);
  TapOn(*panel.closeBtn);
  EXPECT_FALSE(panel.IsShow());
  EXPECT_TRUE(panel.GetNode().ActiveSelf()) << "hiding switches only the root";
}

TEST_F(PanelBase, TheHideCallbackRunsAtEveryHideUntilReplaced) {
  RecordingPanel& panel = Make("Panel");
  Frame();
  int first = 0;
  int second = 0;
  panel.Show([&first] { ++first; });
  panel.Hide();
  // Hiding a panel that is already hidden still runs the callback, hence the count of 2.
  panel.Hide();
  EXPECT_EQ(first, 2);
  panel.Show([&second] { ++second; });
  panel.Hide();
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 1);
  panel.Show();  // a plain show keeps the callback
  panel.Hide();
  EXPECT_EQ(second, 2);
}

TEST_F(PanelBase, AHiddenPanelKeepsItsDelayedCallsRunning) {
  RecordingPanel& panel = Make("Panel");
  Frame();
  int fired = 0;
  // Due at 0.5 s, and the clock then moves 0.6 s with the panel hidden. It fires because hiding
  // leaves the panel's own node active.
  ctx.Invoke(&panel, 0.5, [&fired] { ++fired; });
  panel.Hide();
  Advance(0.6);
  EXPECT_EQ(fired, 1);
}

TEST_F(PanelBase, SetAsFirstAndLastMoveThePanelAmongItsSiblings) {
  RecordingPanel& a = Make("A");
  RecordingPanel& b = Make("B");
  a.SetAsLast();
  EXPECT_GT(a.GetNode().SiblingIndex(), b.GetNode().SiblingIndex());
  a.SetAsFirst();
  EXPECT_EQ(a.GetNode().SiblingIndex(), 0);
}

TEST_F(PanelBase, OnCloseHidesAndReleasesThePanel) {
  RecordingPanel& panel = Make("Panel");
  Frame();
  panel.Show();
  // Taken before closing, as the node is examined afterwards: it is marked destroyed at once, and
  // after the next frame the canvas no longer finds it.
  engine::Node* node = &panel.GetNode();
  panel.OnClose();
  EXPECT_FALSE(panel.IsShow());
  EXPECT_EQ(log.back(), "OnRelease");
  EXPECT_TRUE(node->IsDestroyed());
  Frame();
  EXPECT_EQ(canvasRoot().FindChild("Panel"), nullptr);
}

TEST_F(PanelBase, TheDimmedScreenOfAnOpenPanelTakesPressesMeantForWhatIsBelow) {
  engine::ButtonParts below = engine::MakeButton(canvasRoot(), "Below", "Below", {300, 120},
                                                 {1, 1, 1, 1}, {0, 0, 0, 1}, 40);
  // Puts the button beneath the panel made next, so an open panel covers it.
  below.background->GetNode().SetAsFirstSibling();
  int clicks = 0;
  below.button->onClick.AddListener([&clicks] { ++clicks; });
  RecordingPanel& panel = Make("Panel", false);
  Frame();
  // The panel exists but is not shown yet, so this press gets through; the same press after Show
  // leaves the count at 1.
  TapOn(*below.button);
  EXPECT_EQ(clicks, 1);
  panel.Show();
  TapOn(*below.button);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace pellmire::testing_ui
