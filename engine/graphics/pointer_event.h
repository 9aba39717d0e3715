#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

// One step of a pointer (the mouse, or a finger on a touch screen), in
// output pixels: origin top-left, y down.
struct PointerEvent {
  enum class Phase { Down, Move, Up };
  Phase phase = Phase::Move;
  Vec2 position;
  // kMousePointer for the mouse; touches carry their finger's id.
  std::int64_t pointerId = kMousePointer;

  static constexpr std::int64_t kMousePointer = -1;
};

}  // namespace engine
