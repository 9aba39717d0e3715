/*
 * Opens and closes an SDL window, checks whether a display exists, and turns SDL events into a
 * filtered list of WindowEvents. PollEvents and WaitEvents both feed HandleEvent, which translates
 * an event and then checks it against the held pointer and the paused and quit flags, so repeats
 * and stray pointers are dropped. Each successful start of SDL's video subsystem is paired with
 * one quit: in ProbeDisplay, in Create's failure path or in the destructor.
 */
#include "engine/graphics/sdl/window.h"

#include <SDL2/SDL.h>

#include <string_view>

#include "engine/core/log.h"
#include "engine/graphics/sdl/sdl_event_translation.h"

namespace engine {

DisplayStatus ProbeDisplay() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return {false, std::string("no display: ") + SDL_GetError()};
  }
  DisplayStatus status{true, {}};
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver != nullptr ? driver : "";
  if (name == "offscreen" || name == "dummy") {
    status = {false, "no display: SDL found only its '" + std::string(name) + "' video driver"};
  } else if (SDL_GetNumVideoDisplays() < 1) {
    status = {false, "no display: the '" + std::string(name) + "' video driver has no screens"};
  }
  // SDL counts subsystem starts, so this undoes just the probe's own start and leaves video
  // running for a window that is already open.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return status;
}

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string* error) {
  auto fail = [&](std::string why) -> std::unique_ptr<Window> {
    spdlog::error("{}", why);
    if (error != nullptr) *error = std::move(why);
    return nullptr;
  };
  // Per-monitor DPI on Windows; other systems ignore the hint.
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return fail(std::string("cannot start SDL video: ") + SDL_GetError());
  }
  Uint32 flags = 0;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       options.size.width, options.size.height, flags);
  if (window == nullptr) {
    // The message is copied before the quit below, which may change SDL's error text.
    const std::string why = std::string("cannot open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return fail(why);
  }
  return std::make_unique<Window>(window);
}

Window::Window(SDL_Window* window) : window_(window) {}

Window::~Window() {
  if (window_ != nullptr) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

PixelSize Window::Size() const {
  PixelSize size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  return size;
}

PixelSize Window::DrawableSize() const {
  PixelSize size;
  SDL_GetWindowSizeInPixels(window_, &size.width, &size.height);
  return size;
}

Vec2 Window::PixelsPerUnit() const {
  const PixelSize units = Size();
  const PixelSize pixels = DrawableSize();
  // Guards the division for a window without area. Otherwise 540x960 units over 1080x1920 pixels
  // gives {2, 2}.
  if (units.width <= 0 || units.height <= 0) return {1, 1};
  return {static_cast<float>(pixels.width) / static_cast<float>(units.width),
          static_cast<float>(pixels.height) / static_cast<float>(units.height)};
}

void Window::PollEvents(std::vector<WindowEvent>& out) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0)
    HandleEvent(event, out);
}

void Window::WaitEvents(std::vector<WindowEvent>& out, int timeoutMs) {
  SDL_Event event;
  // Waiting takes the first event off the queue, so it is handled here, ahead of the rest. On a
  // timeout `event` holds nothing and is skipped.
  if (SDL_WaitEventTimeout(&event, timeoutMs) != 0) HandleEvent(event, out);
  PollEvents(out);
}

void Window::HandleEvent(const SDL_Event& event, std::vector<WindowEvent>& out) {
  const std::optional<WindowEvent> translated =
      TranslateSdlEvent(event, {PixelsPerUnit(), DrawableSize()});
  if (!translated) return;
  const WindowEvent& e = *translated;
  using Type = WindowEvent::Type;
  // Sends the missing Up from the last accepted position, ahead of the event that caused it. The
  // real Up may still arrive later; it is dropped because pointerHeld_ is already false.
  auto releaseHeldPointer = [&] {
    if (!pointerHeld_) return;
    pointerHeld_ = false;
    WindowEvent up;
    up.type = Type::Pointer;
    up.pointer = {PointerEvent::Phase::Up, lastPointer_.position, lastPointer_.pointerId};
    out.push_back(up);
  };
  switch (e.type) {
    case Type::Pointer:
      if (e.pointer.phase == PointerEvent::Phase::Down) {
        if (pointerHeld_) return;  // one finger at a time, as PointerInput follows
        pointerHeld_ = true;
      } else if (e.pointer.phase == PointerEvent::Phase::Up) {
        // With pointer 1 held, a Down and Up from pointer 2 are both dropped, and pointer 1's own
        // Up still gets through.
        if (!pointerHeld_ || e.pointer.pointerId != lastPointer_.pointerId) return;
        pointerHeld_ = false;
      } else if (pointerHeld_ && e.pointer.pointerId != lastPointer_.pointerId) {
        return;
      }
      // Reached by accepted events only, so while a pointer is held this keeps its id and latest
      // position.
      lastPointer_ = e.pointer;
      break;
    case Type::FocusLost:
      releaseHeldPointer();
      break;
    case Type::Paused:
      if (paused_) return;
      releaseHeldPointer();
      paused_ = true;
      break;
    case Type::Resumed:
      if (!paused_) return;
      paused_ = false;
      break;
    case Type::Quit:
      if (quit_) return;
      quit_ = true;
      break;
    default:
      break;
  }
  out.push_back(e);
}

}  // namespace engine
