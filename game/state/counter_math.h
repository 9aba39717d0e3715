#pragma once

#include <cstdint>

#include "framework/uconst.h"
#include "game/state/ball_formulas.h"

namespace pellmire {

// Gold and skill points: the sum, or 999999999 once it is not below it.
inline int CappedAdd(int value, int add) {
  const std::int64_t sum = std::int64_t{value} + add;
  return sum >= UConst::Value_MaxInt ? UConst::Value_MaxInt : static_cast<int>(sum);
}

// Plain counters have no cap but still must not overflow.
inline int SaturatingAdd(int value, int add) {
  return ball_formulas::SaturateToInt(std::int64_t{value} + add);
}

}  // namespace pellmire
