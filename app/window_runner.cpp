#include "app/window_runner.h"

#include <algorithm>
#include <chrono>

#include "app/scene_drawer.h"
#include "app/screen_fit.h"
#include "engine/core/application_quit.h"
#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/graphics/frame_limiter.h"
#include "engine/graphics/pointer_input.h"
#include "engine/graphics/sdl/sdl_renderer.h"
#include "engine/graphics/sdl/window.h"
#include "engine/widgets/sdl/sdl_text_input.h"
#include "engine/widgets/widget_system.h"
#include "engine/widgets/window_input.h"

namespace pellmire {

WindowRunner::WindowRunner(engine::Context& ctx) : ctx_(ctx) {}

WindowRunner::~WindowRunner() {
  // The text input goes with the window.
  if (auto* widgets = ctx_.FindService<engine::WidgetSystem>()) widgets->textInputPlatform = {};
  auto& drawer = ctx_.GetService<SceneDrawer>();
  // The drawer outlives this runner's renderer, so its pointer is cleared, but only if it still
  // points here; another renderer set since then stays. Textures are released while the renderer
  // that is passed along still exists.
  if (drawer.GetRenderer() == renderer_.get()) drawer.SetRenderer(nullptr);
  if (renderer_) drawer.ReleaseTextures(*renderer_);
  renderer_.reset();  // before the window it draws into
  window_.reset();
}

bool WindowRunner::Open(const WindowRunOptions& options, std::string* error) {
  engine::WindowOptions windowOptions;
  windowOptions.size = options.size;
  windowOptions.hidden = options.hidden;
  window_ = engine::Window::Create(windowOptions, error);
  if (!window_) return false;
  engine::SdlRendererOptions rendererOptions;
  rendererOptions.allowGpu = options.allowGpu;
  renderer_ = engine::SdlRenderer::CreateForWindow(*window_, rendererOptions, error);
  if (!renderer_) {
    // A failed Open leaves neither object behind.
    window_.reset();
    return false;
  }
  spdlog::info("window {}x{} ({}x{} pixels), {} renderer{}", options.size.width,
               options.size.height, window_->DrawableSize().width, window_->DrawableSize().height,
               renderer_->DriverName(), renderer_->HasVsync() ? " with vsync" : "");
  FitScreen(window_->DrawableSize());
  ctx_.GetService<SceneDrawer>().SetRenderer(renderer_.get());
  // The keyboard (or an IME) comes up only while a text field is edited.
  engine::UseSdlTextInput(engine::WidgetSystem::Of(ctx_));
  return true;
}

void WindowRunner::FitScreen(engine::PixelSize drawable) {
  FitGameToScreen(ctx_, drawable);
}

void WindowRunner::DrawWhileInSight() {
  const bool inSight = !window_->IsPaused();
  if (inSight == drawing_) return;
  drawing_ = inSight;
  // Without a renderer the frames run as headless ones do: no drawing, no
  // present, and the widgets' looks are owed to the next draw.
  ctx_.GetService<SceneDrawer>().SetRenderer(inSight ? renderer_.get() : nullptr);
}

void WindowRunner::SendQuit() {
  if (quitSent_) return;
  quitSent_ = true;
  ctx_.SendApplicationQuit();
}

void WindowRunner::Forward(const engine::WindowEvent& event) {
  using Type = engine::WindowEvent::Type;
  switch (event.type) {
    case Type::Resized:
      FitScreen(event.size);
      break;
    case Type::Pointer:
      ctx_.GetService<engine::PointerInput>().Push(event.pointer);
      break;
    case Type::FocusGained:
      ctx_.SendApplicationFocus(true);
      break;
    case Type::FocusLost:
      ctx_.SendApplicationFocus(false);
      break;
    case Type::Paused:
      ctx_.SendApplicationPause(true);
      break;
    case Type::Resumed:
      ctx_.SendApplicationPause(false);
      break;
    case Type::Quit:
      // Set before the notice goes out. Run still forwards the rest of the batch and then stops
      // without another frame.
      closed_ = true;
      SendQuit();
      break;
    case Type::Wheel:
    case Type::TextInput:
    case Type::TextEditing:
    case Type::Key:
      // The wheel, typed text (a letter with no text field focused is a
      // shortcut) and editing keys are the interface's.
      engine::ForwardWindowEvent(ctx_, event);
      break;
  }
}

bool WindowRunner::Run(double seconds) {
  using Clock = std::chrono::steady_clock;
  // The rate the game asks for (Main's 30) holds with vsync too, which only
  // keeps the frames in step with the display.
  const double target = ctx_.GetService<engine::TargetFrameRate>().framesPerSecond;
  engine::FrameLimiter limiter(target > 0              ? target
                               : renderer_->HasVsync() ? kVsyncCeiling
                                                       : kFramesPerSecond);
  auto last = Clock::now();
  while (!closed_) {
    if (stopAsked_ != nullptr && stopAsked_()) break;
    events_.clear();
    if (window_->IsPaused()) {
      window_->WaitEvents(events_, kOutOfSightWaitMs);
    } else {
      window_->PollEvents(events_);
    }
    for (const engine::WindowEvent& event : events_)
      Forward(event);
    if (closed_) break;
    DrawWhileInSight();
    const auto now = Clock::now();
    const double elapsed = std::chrono::duration<double>(now - last).count();
    last = now;
    ctx_.Frame(std::clamp(elapsed, 0.0, kMaxFrameSeconds));
    if (engine::QuitRequested(ctx_)) break;
    if (seconds > 0 && ctx_.Time().Now() >= seconds) break;
    // Out of sight the wait on the window's events paces the loop.
    if (drawing_) limiter.Wait();
  }
  SendQuit();
  return closed_;
}

}  // namespace pellmire
