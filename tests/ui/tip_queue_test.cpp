/*
 * Checks when queued tips appear, how long they stay and how their panels are used again, together
 * with some other services of the interface manager. Tips go in through ShowFlyTip; the first
 * shows at once and later ones follow 0.3 s apart, each on a free panel or on a new one. The tests
 * move the clock by hand and look just before and just after each expected moment, so the sums of
 * the Advance calls matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/canvas.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text.h"
#include "tests/ui/ui_fixture.h"
#include "ui/message_tip_ui.h"

namespace pellmire::testing_ui {
namespace {

// The helpers read the state of the panels afresh on each call, so a result describes the moment
// of the call and not a later one.
class TipQueue : public UiTest {
 protected:
  void SetUp() override { BuildUI(); }

  // The tip panels under the root canvas, in the order they were made.
  std::vector<MessageTipUI*> Panels() {
    std::vector<MessageTipUI*> panels;
    // The last argument brings in hidden panels too; the tests rely on this to count panels whose
    // tips are over.
    ui->rootCanvas->GetComponentsInChildren<MessageTipUI>(panels, true);
    return panels;
  }
  std::vector<std::string> Showing() {
    std::vector<std::string> texts;
    for (MessageTipUI* panel : Panels()) {
      // Follows the order in which panels were made. That equals the order of the tips only while
      // no panel has been used a second time.
      if (panel->IsShow()) texts.push_back(panel->content->text);
    }
    return texts;
  }
};

TEST_F(TipQueue, TipsQueuedInOneFrameStartThreeTenthsOfASecondApart) {
  ui->ShowFlyTip("one", 2);
  ui->ShowFlyTip("two", 2);
  ui->ShowFlyTip("three", 2);
  EXPECT_EQ(Showing(), std::vector<std::string>{"one"}) << "the first at once";
  // The first tip has already left the queue, so two of the three remain.
  EXPECT_EQ(ui->QueuedTipCount(), 2u);
  Advance(0.28);
  EXPECT_EQ(Showing().size(), 1u);
  Advance(0.04);  // 0.32 s
  EXPECT_EQ(Showing(), (std::vector<std::string>{"one", "two"}));
  Advance(0.28);  // 0.60 s
  EXPECT_EQ(Showing(), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(Panels().size(), 3u) << "three panels exist at 0.6 s";
  EXPECT_EQ(ui->TipPanelCount(), 3u);
  // At 0.9 s one more interval has passed after the last start and found nothing to show.
  Advance(0.3);
  EXPECT_FALSE(ui->IsShowingFlyTips()) << "the chain stops once the queue is empty";
}

TEST_F(TipQueue, EachTipLivesForItsOwnDurationAndFreesItsPanel) {
  ui->ShowFlyTip("short", 0.5f);
  ui->ShowFlyTip("long", 2);
  // The short tip ends at 0.5 s. The long one started at 0.3 s and is due to end at 2.3 s.
  Advance(0.52);
  EXPECT_EQ(Showing(), std::vector<std::string>{"long"});
  ASSERT_EQ(ui->FreeTipPanels().size(), 1u);
  EXPECT_EQ(ui->FreeTipPanels().front()->content->text, "short");
  Advance(1.8);  // 2.32 s: the long one hid at 2.3 s
  EXPECT_TRUE(Showing().empty());
  EXPECT_EQ(ui->FreeTipPanels().size(), 2u);
}

TEST_F(TipQueue, ATipAfterTheOthersHaveHiddenReusesTheFirstFreedPanel) {
  ui->ShowFlyTip("one", 2);
  ui->ShowFlyTip("two", 2);
  ui->ShowFlyTip("three", 2);
  // The last tip starts at 0.6 s and ends at 2.6 s, so after 3 s all three panels are free, in the
  // order in which they hid.
  Advance(3);
  const std::vector<MessageTipUI*> panels = Panels();
  ASSERT_EQ(panels.size(), 3u);
  ASSERT_EQ(ui->FreeTipPanels().size(), 3u);
  EXPECT_EQ(ui->FreeTipPanels().front(), panels[0]);
  // The chain has stopped by now, so this tip starts at once and takes the panel at the front of
  // the free list.
  ui->ShowFlyTip("four", 2);
  EXPECT_EQ(Panels().size(), 3u) << "no new panel";
  EXPECT_TRUE(panels[0]->IsShow());
  EXPECT_EQ(panels[0]->content->text, "four");
  EXPECT_EQ(ui->FreeTipPanels().size(), 2u);
}

TEST_F(TipQueue, ATipQueuedWhileTheQueueIsWorkedOffJoinsTheSameChain) {
  ui->ShowFlyTip("one", 2);
  Advance(0.1);
  ui->ShowFlyTip("two", 2);  // joins the queue; no second chain
  EXPECT_EQ(Showing(), std::vector<std::string>{"one"});
  Advance(0.22);  // 0.32 s
  EXPECT_EQ(Showing(), (std::vector<std::string>{"one", "two"}));
  // Queued just after the second tip started, so its turn comes at about 0.6 s, not straight away.
  ui->ShowFlyTip("three", 2);
  Advance(0.1);  // 0.42 s: a second chain would have shown it by now
  EXPECT_EQ(Showing().size(), 2u);
  Advance(0.2);  // 0.62 s
  EXPECT_EQ(Showing().size(), 3u);
}

TEST_F(TipQueue, TheNewestTipIsDrawnInFrontAndDriftsAlongItsAnimation) {
  ui->ShowFlyTip("one", 2);
  // Long enough for the chain to end, so the second tip shows at once. The first is still up, so
  // it needs a panel of its own.
  Advance(0.32);
  ui->ShowFlyTip("two", 2);
  const std::vector<MessageTipUI*> panels = Panels();
  ASSERT_EQ(panels.size(), 2u);
  // Later siblings are drawn over earlier ones, so the newest tip must be the last child of the
  // canvas.
  EXPECT_GT(panels[1]->GetNode().SiblingIndex(), panels[0]->GetNode().SiblingIndex());
  EXPECT_EQ(panels[1]->GetNode().SiblingIndex(),
            static_cast<int>(ui->rootCanvas->Children().size()) - 1);
  const engine::Vec3 start = panels[0]->tweenPos.from;
  const engine::Vec3 end = panels[0]->tweenPos.to;
  Advance(0.68);  // the first at 1.0 s of its 2 s
  const engine::Vec3 halfway = panels[0]->rootRect->localPosition;
  EXPECT_NEAR(halfway.y, (start.y + end.y) / 2, 1);
  // The second tip has run for only 0.68 s of the same upward path; y grows upwards here.
  EXPECT_LT(panels[1]->rootRect->localPosition.y, halfway.y) << "the later tip trails below";
}

TEST_F(TipQueue, AShownTipShownAgainRestartsItsTime) {
  // Uses one tip panel directly, without the queue, to show the same panel twice.
  MessageTipUI& tip = ui->messageTipUI(*ui->rootCanvas);
  Frame();
  int hides = 0;
  tip.ShowTip(
      "a", [&hides] { ++hides; }, 1);
  Advance(0.6);
  tip.ShowTip(
      "b", [&hides] { ++hides; }, 1);
  // At 1.2 s the first show would have ended at 1.0 s, but the second, begun at 0.6 s, lasts until
  // 1.6 s.
  Advance(0.6);  // the first show's hide was cancelled
  EXPECT_TRUE(tip.IsShow());
  EXPECT_EQ(hides, 0);
  Advance(0.42);
  EXPECT_FALSE(tip.IsShow());
  // Only the second callback ran; the one replaced by the second ShowTip is dropped, not called
  // late.
  EXPECT_EQ(hides, 1);
}

struct OrientationCase {
  engine::PixelSize screen;
  engine::Vec2 reference;
};

TEST(UIManagerOrientation, ReferenceResolutionFollowsTheScreensOrientation) {
  const OrientationCase cases[] = {
      {{1080, 2340}, {1080, 1920}}, {{540, 960}, {1080, 1920}},   {{1920, 1080}, {1920, 1080}},
      {{2340, 1080}, {1920, 1080}}, {{1000, 1000}, {1920, 1080}},  // not narrower than tall
  };
  for (const OrientationCase& c : cases) {
    // A new world for each case, since the language and screen size have to be set before the
    // interface is built.
    testing_support::TestWorld world;
    LocalizationConfig::Of(world.ctx).commandLineLanguage = LanguageId::English;
    engine::WidgetSystem::Of(world.ctx).SetScreenSize(c.screen);
    UIManager& ui = BuildUIRoot(world.ctx.CurrentScene());
    world.ctx.Frame(0.02);
    EXPECT_EQ(ui.canvasFit->referenceResolution, c.reference)
        << c.screen.width << "x" << c.screen.height;
    // The single instance must be the manager just built, not one left from an earlier case.
    EXPECT_EQ(&UIManager::Instance(), &ui);
  }
}

TEST_F(TipQueue, GameIconsComeFromTheGamesPicturesOrAreNull) {
  EXPECT_EQ(ui->GetGameIcon("Pellmire"), nullptr);
  engine::Sprite icon;
  icon.nativeSize = {128, 128};
  // The manager puts this folder in front of the icon's name. Registering after the failed lookup
  // also shows that a null result is not remembered.
  engine::SpriteLibrary::Of(ctx).Register("UI/Art/ICON/Pellmire", icon);
  ASSERT_NE(ui->GetGameIcon("Pellmire"), nullptr);
  EXPECT_EQ(ui->GetGameIcon("Pellmire")->nativeSize, (engine::Vec2{128, 128}));
  ASSERT_NE(ui->GetArea(), nullptr);
  EXPECT_EQ(&ui->GetArea()->GetNode(), ui->rootCanvas);
}

}  // namespace
}  // namespace pellmire::testing_ui
