#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/pointer_event.h"
#include "engine/graphics/rect.h"
#include "engine/graphics/window_event.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
  std::string title = "Pellmire";
  // Window units; portrait like a phone by default.
  PixelSize size{540, 960};
  bool resizable = true;
  // Ask for every pixel of a high-DPI screen (drawable larger than the window).
  bool highDpi = true;
  bool hidden = false;
};

// Whether a real display is there to open a window on.
struct DisplayStatus {
  bool available = false;
  std::string reason;  // why not, for the message before running headless
};

// Tries SDL's video drivers the way a window would. SDL's stand-in drivers
// ("offscreen", "dummy") do not count as a display.
DisplayStatus ProbeDisplay();

// The game's SDL window. It turns SDL's events into WindowEvents, reports
// pause and resume once each however many ways SDL says it, and never leaves
// a press hanging: a pointer held when the window loses focus or is paused is
// released where it was.
class Window {
 public:
  static std::unique_ptr<Window> Create(const WindowOptions& options = {},
                                        std::string* error = nullptr);
  // Takes ownership of an SDL window (with the video subsystem started for it).
  explicit Window(SDL_Window* window);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  SDL_Window* Handle() const { return window_; }
  PixelSize Size() const;          // window units
  PixelSize DrawableSize() const;  // pixels
  Vec2 PixelsPerUnit() const;
  bool IsPaused() const { return paused_; }
  bool QuitRequested() const { return quit_; }

  // Appends the events waiting now; never blocks.
  void PollEvents(std::vector<WindowEvent>& out);
  // Sleeps until an event comes or `timeoutMs` passes, then polls. A paused
  // game waits here instead of drawing frames nobody sees.
  void WaitEvents(std::vector<WindowEvent>& out, int timeoutMs);

  // Engine use and tests: one SDL event through the same path as polling.
  void HandleEvent(const SDL_Event& event, std::vector<WindowEvent>& out);

 private:
  SDL_Window* window_;
  bool paused_ = false;
  bool quit_ = false;
  bool pointerHeld_ = false;
  PointerEvent lastPointer_;
};

}  // namespace engine
