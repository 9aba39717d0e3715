#include "engine/audio/look_ahead_limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

LookAheadLimiter::LookAheadLimiter(int sampleRate, float ceiling)
    : ceiling_(std::clamp(ceiling, 0.01f, 1.0f)),
      window_(std::max(2, static_cast<int>(std::lround(kLookAheadSeconds * sampleRate)))),
      release_(static_cast<float>(std::exp(-1.0 / (kReleaseSeconds * std::max(1, sampleRate))))),
      delay_(static_cast<std::size_t>(window_ - 1), 0.0f),
      queue_(static_cast<std::size_t>(window_)),
      box_(static_cast<std::size_t>(window_), 1.0f),
      boxSum_(window_) {}

float LookAheadLimiter::HeldMinimum(float required) {
  const std::size_t capacity = queue_.size();
  // Drop the entries that left the window, then those the new one undercuts.
  while (queueSize_ > 0 && queue_[queueHead_].at + capacity <= sampleNumber_) {
    queueHead_ = (queueHead_ + 1) % capacity;
    --queueSize_;
  }
  while (queueSize_ > 0 && queue_[(queueHead_ + queueSize_ - 1) % capacity].gain >= required)
    --queueSize_;
  queue_[(queueHead_ + queueSize_) % capacity] = Held{sampleNumber_, required};
  ++queueSize_;
  return queue_[queueHead_].gain;
}

float LookAheadLimiter::Next(float in) {
  const float level = std::abs(in);
  const float required = level > ceiling_ ? ceiling_ / level : 1.0f;
  const float held = HeldMinimum(required);
  ++sampleNumber_;

  boxSum_ += static_cast<double>(held) - box_[boxAt_];
  box_[boxAt_] = held;
  if (++boxAt_ == box_.size()) {
    boxAt_ = 0;
    // Add-and-subtract drifts over minutes; a fresh sum once a window keeps
    // the average exact at no real cost.
    boxSum_ = 0;
    for (const float g : box_)
      boxSum_ += g;
  }
  const float average = static_cast<float>(boxSum_ / static_cast<double>(box_.size()));

  // Down at once (the average is already a ramp), up slowly.
  gain_ = average < gain_ ? average : average + (gain_ - average) * release_;

  float out = in;
  if (!delay_.empty()) {
    out = delay_[delayAt_];
    delay_[delayAt_] = in;
    delayAt_ = (delayAt_ + 1) % delay_.size();
  }
  // The ramp lands on the ceiling; rounding must not carry a sample past it.
  return std::clamp(out * gain_, -ceiling_, ceiling_);
}

void LookAheadLimiter::Process(std::span<float> samples) {
  for (float& sample : samples)
    sample = Next(sample);
}

}  // namespace engine
