#include "app/headless_runner.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/net/http_client.h"

#include "engine/core/application_quit.h"

namespace pellmire {

namespace {

// Longer than any time limit the client is given; only a client that broke
// its own limits would reach it.
constexpr auto kLongestReplyWait = std::chrono::minutes(2);

}  // namespace

void HeadlessRunner::WaitForReplies() {
  engine::HttpClient* const http = ctx_.FindService<engine::HttpClient>();
  if (http == nullptr || http->Idle()) return;
  const auto end = std::chrono::steady_clock::now() + kLongestReplyWait;
  while (!http->Idle() && std::chrono::steady_clock::now() < end) {
    if (stopAsked_ != nullptr && stopAsked_()) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The callbacks run here, between two frames, on the main thread.
    http->Pump();
  }
}

void HeadlessRunner::SetProgress(ProgressLine line, std::FILE* out) {
  progress_ = std::move(line);
  progressOut_ = out;
  progressInPlace_ = out != nullptr && isatty(fileno(out)) != 0;
}

void HeadlessRunner::Run(double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  auto lastProgress = start;
  const std::uint64_t frames =
      static_cast<std::uint64_t>(seconds / engine::GameTime::kFixedStep + 0.5);
  for (std::uint64_t i = 0; i < frames; ++i) {
    if (stopAsked_ != nullptr && stopAsked_()) break;
    WaitForReplies();
    ctx_.Frame(engine::GameTime::kFixedStep);
    if (engine::QuitRequested(ctx_)) break;
    // Asking the clock costs little next to a frame, but not nothing.
    if (progress_ && (i & 63) == 0) {
      const auto now = Clock::now();
      if (now - lastProgress >= std::chrono::seconds(1)) {
        lastProgress = now;
        std::fprintf(progressOut_, progressInPlace_ ? "\r%s" : "%s\n", progress_().c_str());
        std::fflush(progressOut_);
      }
    }
  }
  if (progress_ && progressInPlace_ && lastProgress != start) std::fprintf(progressOut_, "\n");
  wallSeconds_ = std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace pellmire
