#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Pitch is a playback-rate factor; past these bounds a clip is either a click
// or a drone, so every device holds it inside them.
inline constexpr float kMinPitch = 0.1f;
inline constexpr float kMaxPitch = 3.0f;

inline float ClampVolume(float volume) {
  return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

inline float ClampPitch(float pitch) {
  return std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMinPitch, kMaxPitch);
}

}  // namespace engine
