#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// The clip as a RIFF/WAVE file in memory (PCM, 16-bit, mono): the form the SDL
// mixer loads and converts to the output format, and handy for listening to a
// synthesized clip outside the game.
std::vector<std::uint8_t> EncodeWav(const AudioClip& clip);

}  // namespace engine
