#include "engine/core/random.h"

namespace engine {

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // Rejection sampling: drop the top sliver that would bias the modulo.
  const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
  std::uint64_t draw = engine_();
  while (draw >= limit)
    draw = engine_();
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

float Random::Value() {
  // 24 random bits give every float in [0, 1) on a 2^-24 grid.
  return static_cast<float>(engine_() >> 40) * (1.0f / 16777216.0f);
}

float Random::Range(float min, float max) {
  const float t = static_cast<float>(engine_() >> 40) * (1.0f / 16777215.0f);
  return min + (max - min) * t;
}

}  // namespace engine
