#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Keeps the master mix under a ceiling without clipping it. The audio runs a
// moment late (the look-ahead), so the gain can already be on its way down
// when a loud sample arrives: the gain needed by each sample is held at its
// minimum over the look-ahead window and then averaged over the same window,
// which turns every drop into a short ramp that is always low enough for the
// sample it meets. Back up it comes with an exponential release. A signal that
// stays under the ceiling passes unchanged, only delayed.
class LookAheadLimiter {
 public:
  static constexpr float kDefaultCeiling = 0.891f;  // 1 dB below full scale
  static constexpr float kLookAheadSeconds = 0.0015f;
  static constexpr float kReleaseSeconds = 0.08f;

  explicit LookAheadLimiter(int sampleRate, float ceiling = kDefaultCeiling);

  // Limits `samples` in place (full scale is 1). The output lags the input by
  // Latency() samples.
  void Process(std::span<float> samples);

  int Latency() const { return window_ - 1; }
  float Ceiling() const { return ceiling_; }
  // The gain applied to the last sample out (1 when nothing is limited).
  float Gain() const { return gain_; }

 private:
  float Next(float in);
  float HeldMinimum(float required);

  float ceiling_;
  int window_;
  float release_;
  float gain_ = 1;

  // The delayed audio.
  std::vector<float> delay_;
  std::size_t delayAt_ = 0;

  // Running minimum of the required gain over the window: a monotonic queue
  // of (sample number, gain) in a ring.
  struct Held {
    std::uint64_t at;
    float gain;
  };
  std::vector<Held> queue_;
  std::size_t queueHead_ = 0;
  std::size_t queueSize_ = 0;
  std::uint64_t sampleNumber_ = 0;

  // Moving average of the held minimum over the window.
  std::vector<float> box_;
  std::size_t boxAt_ = 0;
  double boxSum_ = 0;
};

}  // namespace engine
