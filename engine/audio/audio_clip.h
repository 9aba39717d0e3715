#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Every clip of the game is made in code at start, mono 16-bit PCM at this rate.
inline constexpr int kDefaultSampleRate = 44100;

// A sound held in memory: mono signed 16-bit samples at `sampleRate`.
struct AudioClip {
  std::string name;
  int sampleRate = kDefaultSampleRate;
  std::vector<std::int16_t> samples;

  // Seconds the clip lasts at pitch 1.
  double Length() const {
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
  }
};

}  // namespace engine
