#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/context.h"
#include "engine/net/http_client.h"

namespace testing_support {

// Pumps the client until `done` holds, for at most `limit` of wall clock, and
// says whether it came. A test that gets false fails instead of hanging.
inline bool PumpUntil(engine::HttpClient& client, const std::function<bool()>& done,
                      std::chrono::seconds limit = std::chrono::seconds(30)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    client.Pump();
  }
  return true;
}

// The same through whole frames of the engine, where replies arrive in the
// input stage: runs frames of `dt` until `done` holds, bounded as above.
inline bool FramesUntil(engine::Context& ctx, const std::function<bool()>& done, double dt = 0.02,
                        std::chrono::seconds limit = std::chrono::seconds(30)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ctx.Frame(dt);
  }
  return true;
}

}  // namespace testing_support
