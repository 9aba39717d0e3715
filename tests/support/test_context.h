#pragma once

#include <memory>

#include "engine/core/context.h"
#include "engine/core/memory_prefs.h"

namespace testing_support {

// A clean engine world for one test: fixed seed, preferences in memory, the
// clock advanced only by the test.
class TestWorld {
 public:
  explicit TestWorld(std::uint64_t seed = 7) : ctx(seed) {
    auto store = std::make_unique<engine::MemoryPrefs>();
    prefs = store.get();
    ctx.SetPrefs(std::move(store));
  }

  // Advances the game clock by `seconds` in frames of 0.02 s.
  void Advance(double seconds) {
    const int frames = static_cast<int>(seconds / engine::GameTime::kFixedStep + 0.5);
    for (int i = 0; i < frames; ++i)
      ctx.Frame(engine::GameTime::kFixedStep);
  }

  engine::Context ctx;
  engine::MemoryPrefs* prefs;
};

}  // namespace testing_support
