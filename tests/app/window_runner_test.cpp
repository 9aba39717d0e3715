#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/scene_assembly.h"
#include "app/scene_drawer.h"
#include "app/stop_signals.h"
#include "app/window_runner.h"
#include "engine/core/node.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sdl/sdl_renderer.h"
#include "engine/graphics/sdl/window.h"
#include "framework/save_keys.h"
#include "game/field/brick.h"
#include "game/field/game_play_manager.h"
#include "game/field/view/game_camera.h"
#include "game/state/data_manager.h"
#include "tests/support/test_context.h"
#include "tests/support/writable_state.h"

namespace app_test {
namespace {

using engine::WindowEvent;
using Type = engine::WindowEvent::Type;

// The game scene in a hidden window on SDL's offscreen video driver, which
// needs no display, drawn in software.
class WindowRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL picks its video driver when video starts, so the variable has to be set before Open.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The level is saved before the scene loads, because the field is built from it.
    world.prefs->SetInt(pellmire::SaveKeys::Name(pellmire::SaveKey::GameLevel), 51);
    runner = std::make_unique<pellmire::WindowRunner>(world.ctx);
    pellmire::WindowRunOptions options;
    options.hidden = true;
    options.allowGpu = false;
    std::string error;
    ASSERT_TRUE(runner->Open(options, &error)) << error;
    world.ctx.RegisterScene(pellmire::kGameSceneName, pellmire::AssembleGameScene);
    world.ctx.LoadScene(pellmire::kGameSceneName);
  }

  void TearDown() override {
    // The runner goes first, so its window closes while the driver setting and the world are both
    // still there.
    runner.reset();
    unsetenv("SDL_VIDEODRIVER");
  }

  WindowEvent Event(Type type) {
    WindowEvent e;
    e.type = type;
    return e;
  }

  testing_support::TestWorld world;
  std::unique_ptr<pellmire::WindowRunner> runner;
};

TEST_F(WindowRunnerTest, TheScreenIsTheWindowsDrawableAndTheFieldIsDrawnIntoIt) {
  EXPECT_EQ(world.ctx.GetService<engine::Screen>().Size(), runner->GetWindow().DrawableSize());
  // Frames have to be kept from before the run, or ReadPixels would have none to read after it.
  runner->GetRenderer().SetKeepFrames(true);
  EXPECT_FALSE(runner->Run(0.3)) << "stopped by the clock, not closed";
  EXPECT_GE(world.ctx.Time().Now(), 0.3);
  // Quit is sent at the end of a timed run too, not just when the window is closed.
  EXPECT_TRUE(runner->QuitSent());
  const pellmire::FieldView& view = world.ctx.GetService<pellmire::SceneDrawer>().View();
  EXPECT_EQ(view.LastFrame().bricks, 100);
  EXPECT_FALSE(runner->GetRenderer().ReadPixels().Empty());
}

TEST_F(WindowRunnerTest, AResizeFitsTheCameraToTheNewShape) {
  WindowEvent resize = Event(Type::Resized);
  // The size travels in the event alone and the window itself is not resized, so camera and screen
  // have to take it from there. At 1280 by 720 the width is the larger side, which makes it
  // landscape.
  resize.size = {1280, 720};
  runner->Forward(resize);
  const pellmire::GameCamera& camera = pellmire::GameCamera::Instance();
  EXPECT_EQ(camera.gameOrientation, pellmire::GameOrientation::Landscape);
  EXPECT_EQ(camera.WorldCamera().Viewport().width, 1280.0f);
  EXPECT_EQ(world.ctx.GetService<engine::Screen>().Size(), (engine::PixelSize{1280, 720}));
}

TEST_F(WindowRunnerTest, APointerPressInTheWindowTapsTheBrickUnderIt) {
  world.Advance(0.2);  // the field is laid out 0.1 s in
  ASSERT_TRUE(pellmire::MutableField().fieldReady);
  const pellmire::Brick& brick = *pellmire::MutableField().bricksList[20];
  const int hp = brick.hp;
  WindowEvent press = Event(Type::Pointer);
  press.pointer.phase = engine::PointerEvent::Phase::Down;
  press.pointer.position =
      pellmire::GameCamera::Instance().WorldCamera().WorldToScreen(brick.GetNode().Position().XY());
  runner->Forward(press);
  press.pointer.phase = engine::PointerEvent::Phase::Up;
  runner->Forward(press);
  world.ctx.Frame(engine::GameTime::kFixedStep);
  EXPECT_EQ(brick.hp, hp - pellmire::MutableStore().Counters().TapDamage());
}

TEST_F(WindowRunnerTest, ClosingTheWindowSendsQuitOnceAndEndsTheLoop) {
  SDL_Event close{};
  close.type = SDL_QUIT;
  // SDL_PushEvent returns 1 when the event was queued and 0 when a filter dropped it.
  ASSERT_EQ(SDL_PushEvent(&close), 1);
  // The close is already waiting when the loop starts. True means the window was closed; a run
  // stopped by the clock returns false, as in the first test.
  EXPECT_TRUE(runner->Run(0));
  EXPECT_TRUE(runner->QuitSent());
  // The scene controller saved the moment of leaving.
  EXPECT_FALSE(world.prefs->GetString(pellmire::SaveKeys::Name(pellmire::SaveKey::OfflineStartTime))
                   .empty());
}

// The game's own stop handlers are in place before the window opens, so the
// window library leaves SIGINT to them: a signal ends the loop and sends the
// quit as closing the window does.
TEST_F(WindowRunnerTest, AnInterruptEndsTheLoopAndSendsQuitOnce) {
  const pellmire::StopSignals stopSignals;
  runner->SetStopAsked(&pellmire::StopSignals::Requested);
  ASSERT_EQ(std::raise(SIGINT), 0);
  // Bounded: were the signal missed, the loop would end at 10 s of game clock.
  EXPECT_FALSE(runner->Run(10)) << "the player did not close the window";
  EXPECT_LT(world.ctx.Time().Now(), 1);
  EXPECT_TRUE(runner->QuitSent());
  EXPECT_FALSE(world.prefs->GetString(pellmire::SaveKeys::Name(pellmire::SaveKey::OfflineStartTime))
                   .empty());
}

// The desktop window plays on without focus and out of sight, so neither is
// an absence; a pause still writes what the store holds back, as a phone's
// does, since a minimised game may be closed with the session.
TEST_F(WindowRunnerTest, FocusAndPauseReachTheScene) {
  world.ctx.Frame(engine::GameTime::kFixedStep);
  const auto stored = [&](pellmire::SaveKey key) {
    return world.prefs->GetString(pellmire::SaveKeys::Name(key));
  };
  const std::string awayAtStart = stored(pellmire::SaveKey::OfflineStartTime);
  pellmire::DataManager& store = pellmire::MutableStore();
  store.AddMoney(5);
  store.AddMoney(7);  // within the money's 5 s: held back
  ASSERT_NE(stored(pellmire::SaveKey::Money), store.Money().ToString());
  runner->Forward(Event(Type::FocusLost));
  EXPECT_EQ(stored(pellmire::SaveKey::OfflineStartTime), awayAtStart)
      << "a desktop window that only loses focus is still played, not left";
  runner->Forward(Event(Type::Paused));
  EXPECT_EQ(stored(pellmire::SaveKey::Money), store.Money().ToString())
      << "the pause reached the store";
  EXPECT_EQ(stored(pellmire::SaveKey::OfflineStartTime), awayAtStart)
      << "a minimised window plays on: no absence is stored";
}

// A loop that never ends (a clock standing still) is closed after a few
// seconds instead of hanging the suite.
class QuitLater {
 public:
  explicit QuitLater(Uint32 ms) {
    SDL_InitSubSystem(SDL_INIT_TIMER);
    timer_ = SDL_AddTimer(ms, &QuitLater::Fire, nullptr);
  }
  QuitLater(const QuitLater&) = delete;
  QuitLater& operator=(const QuitLater&) = delete;
  ~QuitLater() {
    SDL_RemoveTimer(timer_);
    SDL_QuitSubSystem(SDL_INIT_TIMER);
  }

 private:
  static Uint32 Fire(Uint32 /*interval*/, void* /*param*/) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return 0;
  }
  SDL_TimerID timer_ = 0;
};

void PushWindowChange(SDL_WindowEventID change) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = change;
  ASSERT_EQ(SDL_PushEvent(&event), 1);
}

TEST_F(WindowRunnerTest, AWindowOutOfSightPlaysOnWithoutDrawingUntilItIsBack) {
  const QuitLater safety(5000);
  const std::size_t shownBefore = runner->GetRenderer().ShownFrameCount();
  struct Case {
    SDL_WindowEventID away;
    SDL_WindowEventID back;
  };
  const Case cases[] = {
      {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
      {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
      {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_EXPOSED},
  };
  const auto awayMoment = [&] {
    return world.prefs->GetString(pellmire::SaveKeys::Name(pellmire::SaveKey::OfflineStartTime));
  };
  // The field's start (and its own away check) runs first.
  ASSERT_FALSE(runner->Run(0.2));
  double until = 0.2;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.away));
    const std::string awayBefore = awayMoment();
    PushWindowChange(c.away);
    const std::size_t shown = runner->GetRenderer().ShownFrameCount();
    until += 0.4;
    ASSERT_FALSE(runner->Run(until)) << "the clock ran on out of sight";
    EXPECT_GE(world.ctx.Time().Now(), until) << runner->GetWindow().IsPaused();
    EXPECT_EQ(runner->GetRenderer().ShownFrameCount(), shown) << "nothing drawn out of sight";
    EXPECT_EQ(awayMoment(), awayBefore)
        << "the game played on out of sight: that time is no absence to pay again";
    PushWindowChange(c.back);
    until += 0.2;
    ASSERT_FALSE(runner->Run(until));
    EXPECT_GT(runner->GetRenderer().ShownFrameCount(), shown) << "drawing resumes";
  }
  EXPECT_GT(runner->GetRenderer().ShownFrameCount(), shownBefore);
  EXPECT_TRUE(pellmire::MutableField().fieldReady)
      << "the rules ran: the field was laid out while the window was minimised";
}

}  // namespace
}  // namespace app_test
