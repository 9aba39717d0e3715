/*
 * Checks how raw SDL events become the engine's own window events, and what a window, a renderer
 * and a display probe do on SDL's offscreen driver. The first tests call the translation on its
 * own, where each event is judged without regard to earlier ones. The fixture tests then send
 * events to a real Window, which remembers a held pointer, pause and quit between them, so the
 * order of the calls in those tests matters. Events arrive there either through SDL's queue or
 * directly, and the results gather in a vector that is compared at the end. The driver is picked
 * through an environment variable shared by the whole process.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/sdl/sdl_event_translation.h"
#include "engine/graphics/sdl/sdl_renderer.h"
#include "engine/graphics/sdl/window.h"

namespace {

using engine::PixelSize;
using engine::PointerEvent;
using engine::SdlEventScale;
using engine::TranslateSdlEvent;
using engine::Vec2;
using engine::Window;
using engine::WindowEvent;
using Phase = engine::PointerEvent::Phase;
using Type = engine::WindowEvent::Type;

// The position is in window units, not pixels. A `which` of SDL_TOUCH_MOUSEID marks a press that
// SDL made up from a touch; the window id stays zero, so a test that uses SDL's queue fills it in.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.x = x;
  e.button.y = y;
  e.button.button = button;
  e.button.which = which;
  return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}

// SDL gives touch positions as fractions of the window from 0 to 1, unlike the mouse's units. The
// default touch id only has to differ from SDL_MOUSE_TOUCHID, which marks touches made up from the
// mouse.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID finger, SDL_TouchID touch = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.x = x;
  e.tfinger.y = y;
  e.tfinger.fingerId = finger;
  e.tfinger.touchId = touch;
  return e;
}

// Window changes share one SDL event type and differ only in this inner code.
SDL_Event WindowChange(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event Plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// A high-DPI window: 540 x 960 units drawn with 1080 x 1920 pixels.
const SdlEventScale kRetina{{2, 2}, {1080, 1920}};

TEST(SdlEventTranslation, MouseIsTheFingerInDrawablePixels) {
  // The scale is 2 on both axes, so 100, 200 in units must come out as 200, 400 in pixels.
  const auto down = TranslateSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200), kRetina);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->type, Type::Pointer);
  EXPECT_EQ(down->pointer.phase, Phase::Down);
  EXPECT_EQ(down->pointer.position, (Vec2{200, 400}));
  EXPECT_EQ(down->pointer.pointerId, PointerEvent::kMousePointer);

  const auto move = TranslateSdlEvent(MouseMotion(10, 20), kRetina);
  ASSERT_TRUE(move);
  EXPECT_EQ(move->pointer.phase, Phase::Move);
  EXPECT_EQ(move->pointer.position, (Vec2{20, 40}));

  const auto up = TranslateSdlEvent(MouseButton(SDL_MOUSEBUTTONUP, 1, 2), kRetina);
  ASSERT_TRUE(up);
  EXPECT_EQ(up->pointer.phase, Phase::Up);
}

TEST(SdlEventTranslation, TouchesMapLikeTheMouse) {
  // Fractions are multiplied by the drawable size: 0.5 * 1080 = 540 and 0.25 * 1920 = 480. The
  // unit scale of 2 plays no part here.
  const auto down = TranslateSdlEvent(Finger(SDL_FINGERDOWN, 0.5f, 0.25f, 3), kRetina);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->pointer.phase, Phase::Down);
  EXPECT_EQ(down->pointer.position, (Vec2{540, 480}));
  EXPECT_EQ(down->pointer.pointerId, 3);
  EXPECT_EQ(TranslateSdlEvent(Finger(SDL_FINGERMOTION, 0, 0, 3), kRetina)->pointer.phase,
            Phase::Move);
  EXPECT_EQ(TranslateSdlEvent(Finger(SDL_FINGERUP, 0, 0, 3), kRetina)->pointer.phase, Phase::Up);
}

TEST(SdlEventTranslation, PressesSdlMadeUpFromTheOtherDeviceAreDropped) {
  // SDL can report one physical press both as mouse and as touch. Keeping the made-up twin would
  // deliver the press twice, under two pointer ids.
  EXPECT_FALSE(TranslateSdlEvent(
      MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), kRetina));
  EXPECT_FALSE(TranslateSdlEvent(MouseMotion(1, 1, SDL_TOUCH_MOUSEID), kRetina));
  EXPECT_FALSE(TranslateSdlEvent(Finger(SDL_FINGERDOWN, 0, 0, 1, SDL_MOUSE_TOUCHID), kRetina));
  EXPECT_FALSE(TranslateSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), kRetina))
      << "only the left button is the finger";
}

TEST(SdlEventTranslation, AppAndWindowChangesBecomePlainEvents) {
  struct Case {
    SDL_Event event;
    Type expected;
  };
  // Several SDL events share one result, since the translation has no memory. Leaving out repeats
  // is Window's work, tested further down.
  const Case cases[] = {
      {Plain(SDL_QUIT), Type::Quit},
      {Plain(SDL_APP_TERMINATING), Type::Quit},
      {WindowChange(SDL_WINDOWEVENT_CLOSE), Type::Quit},
      {WindowChange(SDL_WINDOWEVENT_FOCUS_GAINED), Type::FocusGained},
      {WindowChange(SDL_WINDOWEVENT_FOCUS_LOST), Type::FocusLost},
      {WindowChange(SDL_WINDOWEVENT_MINIMIZED), Type::Paused},
      {WindowChange(SDL_WINDOWEVENT_HIDDEN), Type::Paused},
      {WindowChange(SDL_WINDOWEVENT_SHOWN), Type::Resumed},
      {Plain(SDL_APP_WILLENTERBACKGROUND), Type::Paused},
      {WindowChange(SDL_WINDOWEVENT_RESTORED), Type::Resumed},
      {WindowChange(SDL_WINDOWEVENT_EXPOSED), Type::Resumed},
      {Plain(SDL_APP_DIDENTERFOREGROUND), Type::Resumed},
      {WindowChange(SDL_WINDOWEVENT_SIZE_CHANGED), Type::Resized},
  };
  for (const Case& c : cases) {
    const auto out = TranslateSdlEvent(c.event, kRetina);
    // A failed ASSERT ends the whole test, so the expected type's number is printed to help find
    // the row.
    ASSERT_TRUE(out) << static_cast<int>(c.expected);
    EXPECT_EQ(out->type, c.expected);
  }
  EXPECT_EQ(TranslateSdlEvent(WindowChange(SDL_WINDOWEVENT_SIZE_CHANGED), kRetina)->size,
            (PixelSize{1080, 1920}))
      << "a resize reports the drawable size";
  // Events with no counterpart give an empty result rather than some neutral event.
  EXPECT_FALSE(TranslateSdlEvent(Plain(SDL_KEYDOWN), kRetina));
  EXPECT_FALSE(TranslateSdlEvent(WindowChange(SDL_WINDOWEVENT_MOVED), kRetina));
}

// A real SDL window on SDL's offscreen video driver, which needs no display.
class OffscreenWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads this variable when its video part starts, so it has to be set before the window is
    // created.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    engine::WindowOptions options;
    options.hidden = true;
    window = Window::Create(options, &error);
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the window
    // without a null check.
    ASSERT_NE(window, nullptr) << error;
  }

  std::vector<Type> Types(const std::vector<WindowEvent>& events) {
    std::vector<Type> types;
    for (const WindowEvent& e : events)
      types.push_back(e.type);
    return types;
  }

  // gtest builds a new fixture for each test, so no held pointer, pause or quit carries over from
  // the one before.
  std::unique_ptr<Window> window;
};

TEST_F(OffscreenWindow, OpensPortraitByDefault) {
  EXPECT_EQ(window->Size(), (PixelSize{540, 960}));
  // Only a lower bound, because a high-DPI window has more pixels than units.
  const PixelSize drawable = window->DrawableSize();
  EXPECT_GE(drawable.width, 540);
  EXPECT_GE(drawable.height, 960);
}

TEST_F(OffscreenWindow, PolledSdlEventsArriveAsWindowEvents) {
  SDL_Event press = MouseButton(SDL_MOUSEBUTTONDOWN, 30, 40);
  // No SDL window has the id zero, so the press is addressed to this window by its real id.
  press.button.windowID = SDL_GetWindowID(window->Handle());
  std::vector<WindowEvent> events;
  window->PollEvents(events);  // whatever opening the window queued
  events.clear();
  // SDL returns 1 when the event was queued, 0 when a filter dropped it and a negative number on
  // error.
  ASSERT_EQ(SDL_PushEvent(&press), 1);
  window->PollEvents(events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, Type::Pointer);
  EXPECT_EQ(events[0].pointer.phase, Phase::Down);
  EXPECT_EQ(events[0].pointer.position, (Vec2{30, 40}));
}

TEST_F(OffscreenWindow, LosingFocusReleasesAHeldPointerFirst) {
  std::vector<WindowEvent> events;
  // The window makes up the release itself, at the last position it saw: pressed at 30, 40 and
  // moved to 50, 60, the pointer goes up at 50, 60, ahead of the focus event.
  window->HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 30, 40), events);
  window->HandleEvent(MouseMotion(50, 60), events);
  window->HandleEvent(WindowChange(SDL_WINDOWEVENT_FOCUS_LOST), events);
  ASSERT_EQ(Types(events),
            (std::vector<Type>{Type::Pointer, Type::Pointer, Type::Pointer, Type::FocusLost}));
  EXPECT_EQ(events[2].pointer.phase, Phase::Up);
  EXPECT_EQ(events[2].pointer.position, (Vec2{50, 60}));

  events.clear();
  window->HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 50, 60), events);
  EXPECT_TRUE(events.empty()) << "the late real release is not a second one";
}

TEST_F(OffscreenWindow, PauseAndResumeAreReportedOnceEach) {
  std::vector<WindowEvent> events;
  // Six SDL events give four window events. Minimizing adds a release and Paused, going to the
  // background adds nothing as the window is already paused, and of the three resuming events only
  // the first counts.
  window->HandleEvent(Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1), events);
  window->HandleEvent(WindowChange(SDL_WINDOWEVENT_MINIMIZED), events);
  window->HandleEvent(Plain(SDL_APP_WILLENTERBACKGROUND), events);
  EXPECT_TRUE(window->IsPaused());
  window->HandleEvent(WindowChange(SDL_WINDOWEVENT_RESTORED), events);
  window->HandleEvent(Plain(SDL_APP_DIDENTERFOREGROUND), events);
  window->HandleEvent(WindowChange(SDL_WINDOWEVENT_RESTORED), events);
  EXPECT_EQ(Types(events),
            (std::vector<Type>{Type::Pointer, Type::Pointer, Type::Paused, Type::Resumed}));
  EXPECT_EQ(events[1].pointer.phase, Phase::Up) << "pausing lets go of the finger";
  EXPECT_FALSE(window->IsPaused());
}

TEST_F(OffscreenWindow, QuitIsReportedOnceWhenSdlSaysItTwice) {
  std::vector<WindowEvent> events;
  window->HandleEvent(WindowChange(SDL_WINDOWEVENT_CLOSE), events);
  window->HandleEvent(Plain(SDL_QUIT), events);
  EXPECT_EQ(Types(events), (std::vector<Type>{Type::Quit}));
  EXPECT_TRUE(window->QuitRequested());
}

TEST_F(OffscreenWindow, SecondFingerIsIgnoredWhileTheFirstIsDown) {
  std::vector<WindowEvent> events;
  window->HandleEvent(Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 1), events);
  // The press belongs to finger 1 until it lifts, so all three events of finger 2 vanish, and its
  // release must not end the press.
  window->HandleEvent(Finger(SDL_FINGERDOWN, 0.9f, 0.9f, 2), events);
  window->HandleEvent(Finger(SDL_FINGERMOTION, 0.8f, 0.8f, 2), events);
  window->HandleEvent(Finger(SDL_FINGERUP, 0.8f, 0.8f, 2), events);
  window->HandleEvent(Finger(SDL_FINGERUP, 0.1f, 0.1f, 1), events);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].pointer.pointerId, 1);
  EXPECT_EQ(events[1].pointer.phase, Phase::Up);
  EXPECT_EQ(events[1].pointer.pointerId, 1);
}

TEST_F(OffscreenWindow, WindowRendererDrawsAndKeepsFramesWhenAsked) {
  engine::SdlRendererOptions options;
  options.allowGpu = false;
  std::string error;
  auto renderer = engine::SdlRenderer::CreateForWindow(*window, options, &error);
  ASSERT_NE(renderer, nullptr) << error;
  // "Offscreen" here means a renderer without a window; SDL's driver of the same name does not
  // make this one offscreen.
  EXPECT_FALSE(renderer->IsOffscreen());
  EXPECT_EQ(renderer->OutputSize(), window->DrawableSize());

  renderer->BeginFrame({0, 0, 0, 1});
  renderer->FillRect({10, 10, 20, 20}, {1, 0, 0, 1});
  renderer->EndFrame();
  EXPECT_TRUE(renderer->ReadPixels().Empty()) << "frames are not kept unless asked";
  EXPECT_FALSE(renderer->SavePng("unused.png", &error));

  // The frame drawn before this call cannot be read back, so the same picture is drawn again.
  renderer->SetKeepFrames(true);
  renderer->BeginFrame({0, 0, 0, 1});
  renderer->FillRect({10, 10, 20, 20}, {1, 0, 0, 1});
  renderer->EndFrame();
  const engine::Image frame = renderer->ReadPixels();
  ASSERT_FALSE(frame.Empty());
  // The rectangle starts at 10, 10 and is 20 wide and high, so 20, 20 lies inside it and 40, 40
  // still shows the clear colour.
  EXPECT_EQ(frame.Pixel(20, 20), (engine::Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(frame.Pixel(40, 40), (engine::Rgba8{0, 0, 0, 255}));
}

TEST(DisplayProbe, SdlStandInDriversDoNotCountAsADisplay) {
  for (const char* driver : {"offscreen", "dummy"}) {
    // Both drivers are tried in one process, so the probe has to heed the variable on each call
    // and not only the first.
    setenv("SDL_VIDEODRIVER", driver, 1);
    const engine::DisplayStatus status = engine::ProbeDisplay();
    EXPECT_FALSE(status.available) << driver;
    EXPECT_NE(status.reason.find("no display"), std::string::npos) << status.reason;
  }
  unsetenv("SDL_VIDEODRIVER");
}

TEST(DisplayProbe, UnknownDriverIsNoDisplayWithTheReason) {
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  const engine::DisplayStatus status = engine::ProbeDisplay();
  // Cleared right after the probe, so the bad name does not reach whatever next starts SDL's
  // video.
  unsetenv("SDL_VIDEODRIVER");
  EXPECT_FALSE(status.available);
  EXPECT_FALSE(status.reason.empty());
}

}  // namespace
