#pragma once

#include "engine/core/math.h"
#include "engine/graphics/pointer_input.h"
#include "tests/support/test_context.h"

namespace testing_support {

// A finger's press at a screen point: down, one frame, up, one frame.
inline void PressAt(TestWorld& world, engine::Vec2 at) {
  auto& pointer = world.ctx.GetService<engine::PointerInput>();
  pointer.Push({engine::PointerEvent::Phase::Down, at});
  world.Advance(0.02);
  pointer.Push({engine::PointerEvent::Phase::Up, at});
  world.Advance(0.02);
}

}  // namespace testing_support
