#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/rect.h"
#include "engine/graphics/window_event.h"

namespace engine {
class Context;
class SdlRenderer;
class Window;
}  // namespace engine

namespace pellmire {

struct WindowRunOptions {
  engine::PixelSize size{540, 960};  // window units
  bool hidden = false;               // tests
  bool allowGpu = true;
};

// The game in a window: the real frame time drives the engine's frames (the
// physics still steps in fixed 0.02 s), vsync or a frame limiter keeps an
// idle game from spinning a core, and the window's events go where they
// belong: resizes to the screen and the camera, the pointer to the pointer
// input, focus, pause and quit to the engine's app events. A window out of
// sight (minimised or hidden) plays on at its clock but draws nothing, and
// sleeps on the window's events between its frames.
class WindowRunner {
 public:
  // A frame longer than this (a stall, a debugger stop) counts as this long.
  static constexpr double kMaxFrameSeconds = 0.25;
  // Without vsync, and when the game asks for no rate, the loop keeps to this rate.
  static constexpr double kFramesPerSecond = 60;
  // With vsync, a ceiling in case the driver does not wait (hidden windows).
  static constexpr double kVsyncCeiling = 240;
  // A game out of sight sleeps on the window's events this long between
  // its frames: the rules keep their clock at a tenth of the cost.
  static constexpr int kOutOfSightWaitMs = 100;

  explicit WindowRunner(engine::Context& ctx);
  WindowRunner(const WindowRunner&) = delete;
  WindowRunner& operator=(const WindowRunner&) = delete;
  ~WindowRunner();

  // Opens the window and its renderer, and makes the screen the window's
  // drawable size. False, with the reason, when either cannot be made.
  bool Open(const WindowRunOptions& options, std::string* error);

  // Runs frames until the window is closed or, when `seconds` is above 0,
  // until the game clock reads `seconds`. Either way the app's quit is
  // sent once. True when the player closed the window.
  bool Run(double seconds);

  // Asked before every frame; true closes the game as the window's close
  // would (a stop signal: the game's own handlers stand in for SDL's).
  using StopAsked = bool (*)();
  void SetStopAsked(StopAsked stopAsked) { stopAsked_ = stopAsked; }

  // One window event, forwarded as the loop does.
  void Forward(const engine::WindowEvent& event);

  engine::Window& GetWindow() { return *window_; }
  engine::SdlRenderer& GetRenderer() { return *renderer_; }
  bool QuitSent() const { return quitSent_; }

 private:
  void SendQuit();
  void FitScreen(engine::PixelSize drawable);
  // Gives the scene the window's renderer while it can be seen, none while not.
  void DrawWhileInSight();

  engine::Context& ctx_;
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::SdlRenderer> renderer_;
  std::vector<engine::WindowEvent> events_;
  bool closed_ = false;
  bool quitSent_ = false;
  bool drawing_ = true;
  StopAsked stopAsked_ = nullptr;
};

}  // namespace pellmire
