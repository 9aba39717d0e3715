#include <emscripten.h>

#include <functional>
#include <utility>

#include "engine/graphics/frame_limiter.h"
#include "engine/graphics/web/between_frames.h"

namespace engine {

namespace {

// The browser owns the page's loop: the game hands it control until its next
// animation frame (the display's beat; none while the tab is out of sight).
// Asyncify keeps the game's stack across the wait.
// clang-format off
EM_ASYNC_JS(void, WaitForAnimationFrame, (), {
  await new Promise((resolve) => requestAnimationFrame(resolve));
});
// clang-format on

// A frame due this much later still runs at this animation frame: the
// display's beat jitters, and a 30 Hz game on a 60 Hz display would
// otherwise miss its frame by a hair and wait a whole extra one.
constexpr double kDueSlackSeconds = 0.004;

std::function<void()>& BetweenFramesCall() {
  static std::function<void()> call;
  return call;
}

}  // namespace

// One frame per animation frame; a rate below the display's skips frames
// until the next one is due, still giving the browser every one of them.
void FrameLimiter::Wait() {
  do {
    WaitForAnimationFrame();
    if (const auto& call = BetweenFramesCall()) call();
  } while (SecondsToWait(Clock::now()) > kDueSlackSeconds);
  MarkFrame(Clock::now());
}

void SetBetweenFramesCall(std::function<void()> call) {
  BetweenFramesCall() = std::move(call);
}

}  // namespace engine
