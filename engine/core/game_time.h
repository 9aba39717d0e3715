#pragma once

#include <cstdint>

namespace engine {

// The game clock of an engine context: seconds since the context started,
// advanced once per frame; the physics runs in fixed 0.02 s steps beside it.
class GameTime {
 public:
  static constexpr double kFixedStep = 0.02;

  // Divided rather than multiplied by 1e-6, so that the clock reads exactly the
  // decimal time it reached (0.1 after five frames, not 0.09999999999999999).
  double Now() const { return static_cast<double>(nowMicros_) / 1e6; }
  float DeltaTime() const { return delta_; }
  std::uint64_t FrameCount() const { return frames_; }
  std::uint64_t FixedStepCount() const { return fixedSteps_; }

  // Engine use: the frame loop moves the clock.
  // The clock counts whole microseconds, so 50 frames of 0.02 s are exactly
  // one second and long runs never drift.
  void BeginFrame(double dt) {
    const auto micros = static_cast<std::int64_t>(dt * 1e6 + 0.5);
    nowMicros_ += micros;
    accumulatorMicros_ += micros;
    delta_ = static_cast<float>(dt);
  }
  // True while a fixed step is owed; counts it.
  bool TakeFixedStep() {
    if (accumulatorMicros_ < kFixedStepMicros) return false;
    accumulatorMicros_ -= kFixedStepMicros;
    ++fixedSteps_;
    return true;
  }
  void EndFrame() { ++frames_; }

 private:
  static constexpr std::int64_t kFixedStepMicros = 20000;
  std::int64_t nowMicros_ = 0;
  std::int64_t accumulatorMicros_ = 0;
  float delta_ = 0;
  std::uint64_t frames_ = 0;
  std::uint64_t fixedSteps_ = 0;
};

}  // namespace engine
