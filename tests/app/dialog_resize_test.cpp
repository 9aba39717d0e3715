// The dialogs follow the window: after a resize between portrait and
// landscape the message box, the start-up scene's consent dialog and the
// tips are laid out as a game started at the new size lays them out, inside
// the screen, and tips keep clear of an open box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scene_assembly.h"
#include "app/scene_drawer.h"
#include "app/window_runner.h"
#include "engine/core/node.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sdl/window.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_system.h"
#include "shell/startup/shell_settings.h"
#include "shell/startup/startup_scene.h"
#include "tests/support/test_context.h"
#include "ui/localization_config.h"
#include "ui/message_box_ui.h"
#include "ui/message_tip_ui.h"
#include "ui/privacy_ui.h"
#include "ui/ui_manager.h"

namespace app_test {
namespace {

using engine::PixelSize;
using engine::Rect;
using engine::WindowEvent;

void LoadGame(testing_support::TestWorld& world) {
  // The language is fixed before the scene loads, so both games of a comparison lay out the same
  // English texts.
  pellmire::LocalizationConfig::Of(world.ctx).commandLineLanguage = pellmire::LanguageId::English;
  world.ctx.RegisterScene(pellmire::kGameSceneName, pellmire::AssembleGameScene);
  world.ctx.LoadScene(pellmire::kGameSceneName);
  world.Advance(0.2);
}

// A first start: the start-up scene asks for consent before the game.
void LoadStartup(testing_support::TestWorld& world) {
  pellmire::LocalizationConfig::Of(world.ctx).commandLineLanguage = pellmire::LanguageId::English;
  pellmire::ShellSettings& settings = pellmire::ShellSettings::Of(world.ctx);
  // The consent mode and the scene to go on to are set before the start-up scene is loaded, which
  // is when it needs them.
  settings.consent = pellmire::ConsentMode::Ask;
  settings.mainScene = pellmire::kGameSceneName;
  world.ctx.RegisterScene(pellmire::kGameSceneName, pellmire::AssembleGameScene);
  world.ctx.RegisterScene(std::string(pellmire::kStartupSceneName), pellmire::AssembleStartupScene);
  world.ctx.LoadScene(pellmire::kStartupSceneName);
  world.Advance(0.4);
}

// The consent dialog's card on the screen.
Rect MeasureConsentCard(testing_support::TestWorld& world) {
  auto* consent = world.ctx.FindObjectOfType<pellmire::PrivacyUI>();
  // A function that returns a value cannot use ASSERT, so the failure is recorded and an empty
  // rectangle handed back.
  EXPECT_NE(consent, nullptr);
  if (consent == nullptr) return {};
  EXPECT_TRUE(consent->IsShow());
  // Brings the widget rectangles up to date before one is read; a frame may have changed them
  // since the last layout.
  engine::WidgetSystem::Of(world.ctx).UpdateLayout();
  for (const auto& child : consent->popTarget->Children()) {
    if (child->Name() == "Card") return child->GetComponent<engine::RectTransform>()->ScreenRect();
  }
  ADD_FAILURE() << "the consent dialog has no card";
  return {};
}

// The reference for the consent test: the screen already has its size when the scene is built, and
// no resize ever happens in this world.
Rect FreshStartConsentCard(PixelSize size) {
  testing_support::TestWorld fresh;
  fresh.ctx.GetService<engine::Screen>().SetSize(size);
  LoadStartup(fresh);
  return MeasureConsentCard(fresh);
}

// Shows the rating question and waits out the box's pop-in; the card's
// rectangle on the screen.
Rect ShowBoxAndMeasure(testing_support::TestWorld& world) {
  pellmire::UIManager& ui = pellmire::UIManager::Instance();
  // The same texts are used for the fresh game and the resized one, since a card's size may depend
  // on what it says. The buttons get no handlers, as nothing here presses them.
  ui.ShowTwoBtnBox("Enjoying the game? Give us five stars in the store!", "Rate now", "Later",
                   nullptr, nullptr);
  world.Advance(0.4);
  engine::WidgetSystem::Of(world.ctx).UpdateLayout();
  return ui.messageBoxUI->cardRect->ScreenRect();
}

// The card of a game that started at this size, in a world of its own.
Rect FreshStartCard(PixelSize size) {
  testing_support::TestWorld fresh;
  fresh.ctx.GetService<engine::Screen>().SetSize(size);
  LoadGame(fresh);
  return ShowBoxAndMeasure(fresh);
}

bool Inside(const Rect& r, PixelSize screen) {
  return r.Left() >= -0.5f && r.Top() >= -0.5f && r.Right() <= screen.width + 0.5f &&
         r.Bottom() <= screen.height + 0.5f;
}

bool Overlap(const Rect& a, const Rect& b) {
  return !a.Intersect(b).Empty();
}

std::string Text(const Rect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height);
}

// Holds one game and its window at a time. A test calls Open, then Resize as often as it likes,
// and measures through world(); TearDown closes whatever is left, even after a failed assertion.
class DialogResizeTest : public ::testing::Test {
 protected:
  // SDL's offscreen driver lets the window open on a machine without a display. It has to be
  // chosen before Open starts the video system.
  void SetUp() override { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
  void TearDown() override {
    // The window goes while the driver setting it was opened under is still in place.
    Close();
    unsetenv("SDL_VIDEODRIVER");
  }

  // A fresh game in a window of this size, from the start-up scene or
  // straight into the game scene.
  void Open(PixelSize size, bool startup = false) {
    Close();
    worldPtr = std::make_unique<testing_support::TestWorld>();
    // The window is opened before any scene is loaded, so the scene starts at this size and later
    // sizes reach it only through Resize.
    runner = std::make_unique<pellmire::WindowRunner>(world().ctx);
    pellmire::WindowRunOptions options;
    options.size = size;
    options.hidden = true;
    options.allowGpu = false;
    std::string error;
    ASSERT_TRUE(runner->Open(options, &error)) << error;
    if (startup) {
      LoadStartup(world());
    } else {
      LoadGame(world());
    }
  }

  void Close() {
    // The runner was built on the world's context, so it must go before the world does.
    runner.reset();
    worldPtr.reset();
  }

  // Forwards a made-up resize event, as if the window had reported it, then runs the game for a
  // tenth of a second so that the layout can follow. The real window is not asked to change.
  void Resize(PixelSize size) {
    WindowEvent resize;
    resize.type = WindowEvent::Type::Resized;
    resize.size = size;
    runner->Forward(resize);
    world().Advance(0.1);
  }

  testing_support::TestWorld& world() { return *worldPtr; }

  std::unique_ptr<testing_support::TestWorld> worldPtr;
  std::unique_ptr<pellmire::WindowRunner> runner;
};

TEST_F(DialogResizeTest, TheMessageBoxAfterAResizeIsTheBoxOfAGameStartedAtThatSize) {
  struct Case {
    PixelSize start;
    std::vector<PixelSize> resizes;
  };
  // The last case passes through two other shapes on its way to 1600x800. Only the last size is
  // compared, so anything an earlier shape leaves behind shows up as a difference.
  const Case cases[] = {
      {{1600, 800}, {{540, 960}}},
      {{540, 960}, {{1280, 720}}},
      {{540, 960}, {{1280, 720}, {720, 1280}, {1600, 800}}},
  };
  for (const Case& c : cases) {
    const PixelSize last = c.resizes.back();
    SCOPED_TRACE(testing::Message() << c.start.width << "x" << c.start.height << " to "
                                    << last.width << "x" << last.height);
    const Rect expected = FreshStartCard(last);
    Open(c.start);
    for (const PixelSize size : c.resizes)
      Resize(size);
    // The box is first shown after the last resize, so this covers a box that was closed while the
    // screen changed shape.
    const Rect card = ShowBoxAndMeasure(world());
    EXPECT_TRUE(Inside(card, last)) << Text(card);
    EXPECT_NEAR(card.width, expected.width, 1) << Text(card) << " vs " << Text(expected);
    EXPECT_NEAR(card.height, expected.height, 1) << Text(card) << " vs " << Text(expected);
    EXPECT_NEAR(card.x, expected.x, 1);
    EXPECT_NEAR(card.y, expected.y, 1);
  }
}

TEST_F(DialogResizeTest, TheConsentDialogAfterAResizeIsTheDialogOfAStartAtThatSize) {
  // The first size of each list is the one the game starts at and the rest are resizes, which is
  // why the loop below begins at 1.
  const std::vector<PixelSize> cases[] = {
      {{540, 960}, {1280, 720}},
      {{1280, 720}, {540, 960}},
      {{540, 960}, {960, 540}, {720, 1280}, {1600, 800}},
  };
  for (const std::vector<PixelSize>& shapes : cases) {
    const PixelSize last = shapes.back();
    SCOPED_TRACE(testing::Message() << shapes.front().width << "x" << shapes.front().height
                                    << " to " << last.width << "x" << last.height);
    const Rect expected = FreshStartConsentCard(last);
    // The reference itself is checked too; otherwise two cards running off the screen in the same
    // way would agree.
    EXPECT_TRUE(Inside(expected, last)) << Text(expected);
    Open(shapes.front(), true);
    for (std::size_t i = 1; i < shapes.size(); ++i)
      Resize(shapes[i]);
    // Unlike the message box, the consent dialog has been open since the start, so here an open
    // dialog has to follow every resize.
    const Rect card = MeasureConsentCard(world());
    EXPECT_TRUE(Inside(card, last)) << Text(card);
    EXPECT_NEAR(card.width, expected.width, 1) << Text(card) << " vs " << Text(expected);
    EXPECT_NEAR(card.height, expected.height, 1) << Text(card) << " vs " << Text(expected);
  }
}

TEST_F(DialogResizeTest, TipsStayOnTheScreenAndClearOfAnOpenBoxAfterAResize) {
  // A single game goes through all four shapes, so each pass also meets whatever the passes before
  // it left.
  Open({540, 960});
  // Hundreds of frames follow: lay them out, but spare the software drawing.
  world().ctx.GetService<pellmire::SceneDrawer>().SetRenderer(nullptr);
  const PixelSize shapes[] = {{1280, 720}, {540, 960}, {1600, 800}, {720, 1280}};
  pellmire::UIManager& ui = pellmire::UIManager::Instance();
  for (const PixelSize size : shapes) {
    SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
    Resize(size);
    // One tip already on its way when the box opens, one queued after.
    ui.ShowFlyTip("Not enough money", 2);
    // Gives the first tip a moment to set off before the box opens in its way.
    world().Advance(0.1);
    // Measured once, after the pop-in has ended, and then taken as the box's place for all the
    // frames below.
    const Rect card = ShowBoxAndMeasure(world());
    ui.ShowFlyTip("Max level", 2);
    int framesWithTips = 0;
    for (int frame = 0; frame < 150; ++frame) {
      world().ctx.Frame(engine::GameTime::kFixedStep);
      // Of the 150 frames, numbers 0, 3, 6 and so on up to 147 are looked at, which makes 50
      // samples.
      if (frame % 3 != 0) continue;  // every third frame is close enough at this speed
      engine::WidgetSystem::Of(world().ctx).UpdateLayout();
      for (const pellmire::MessageTipUI* tip : ui.AllTipPanels()) {
        if (!tip->IsShow()) continue;
        // Counts tips rather than frames: two tips showing in one sampled frame add 2.
        ++framesWithTips;
        const Rect r = tip->rootRect->GetComponent<engine::RectTransform>()->ScreenRect();
        // ASSERT ends the test at the first bad frame, where EXPECT would repeat the same failure
        // for many frames.
        ASSERT_TRUE(Inside(r, size)) << "frame " << frame << ": " << Text(r);
        ASSERT_FALSE(Overlap(r, card))
            << "frame " << frame << ": " << Text(r) << " over " << Text(card);
      }
    }
    // Without this, a run in which no tip ever appeared would pass, since the checks above would
    // have had nothing to look at.
    EXPECT_GT(framesWithTips, 40) << "the tips were shown";
    ui.messageBoxUI->Hide();
    // Lets the game run on after the box is hidden, so that the next shape does not begin in the
    // middle of its closing.
    world().Advance(2.5);
  }
}

}  // namespace
}  // namespace app_test
