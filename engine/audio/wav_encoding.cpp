/*
 * Builds a complete WAV file in memory: a 44-byte header followed by the samples, in one pass. The
 * sizes in the header are worked out from the sample count beforehand, so nothing is patched
 * afterwards.
 */
#include "engine/audio/wav_encoding.h"

#include <string_view>

namespace engine {

namespace {

void PutText(std::vector<std::uint8_t>& out, std::string_view text) {
  out.insert(out.end(), text.begin(), text.end());
}

// RIFF is little-endian whatever the machine is.
void PutLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  // The lowest byte goes first: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00.
  for (int i = 0; i < bytes; ++i)
    out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const AudioClip& clip) {
  constexpr std::uint32_t kChannels = 1;
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
  const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * kBytesPerSample);

  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutText(out, "RIFF");
  // This size leaves out the first 8 bytes: 4 for WAVE, 24 for the format block with its header
  // and 8 for the data header make 36.
  PutLittle(out, 36 + dataBytes, 4);
  PutText(out, "WAVE");
  PutText(out, "fmt ");
  PutLittle(out, 16, 4);  // size of the format block
  PutLittle(out, 1, 2);   // PCM
  PutLittle(out, kChannels, 2);
  PutLittle(out, rate, 4);
  PutLittle(out, rate * kChannels * kBytesPerSample, 4);  // bytes per second
  PutLittle(out, kChannels * kBytesPerSample, 2);         // bytes per frame
  PutLittle(out, 8 * kBytesPerSample, 2);                 // bits per sample
  PutText(out, "data");
  PutLittle(out, dataBytes, 4);
  for (const std::int16_t sample : clip.samples) {
    PutLittle(out, static_cast<std::uint16_t>(sample), 2);
  }
  return out;
}

}  // namespace engine
