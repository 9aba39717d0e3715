#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one random source of an engine context. Draws are made with our own
// range reduction on top of mt19937_64, so the same seed gives the same draws
// on every standard library (desktop and Android alike).
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

  void Seed(std::uint64_t seed) { engine_.seed(seed); }

  // Uniform integer in [min, maxExclusive); returns min when the range is empty.
  int Range(int min, int maxExclusive);

  // Uniform float in [min, max].
  float Range(float min, float max);

  // Uniform float in [0, 1).
  float Value();

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
