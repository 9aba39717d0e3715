/*
 * Encodes a small clip and checks the resulting WAV bytes field by field at their fixed offsets,
 * then every sample after the 44-byte header.
 */
#include "engine/audio/wav_encoding.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Reads size bytes, lowest first, by starting at the highest one and shifting it up. For the rate,
// bytes 0x22 0x56 give (0x56 << 8) | 0x22 = 22050.
std::uint32_t Little(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

std::string Text(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return std::string(reinterpret_cast<const char*>(bytes.data() + at), 4);
}

TEST(WavEncoding, WritesAMono16BitPcmFile) {
  engine::AudioClip clip;
  clip.sampleRate = 22050;
  clip.samples = {0, 1, -1, 32767, -32767, 256};
  const auto wav = engine::EncodeWav(clip);

  ASSERT_EQ(wav.size(), 44u + 2 * clip.samples.size());
  EXPECT_EQ(Text(wav, 0), "RIFF");
  EXPECT_EQ(Little(wav, 4, 4), wav.size() - 8);
  EXPECT_EQ(Text(wav, 8), "WAVE");
  EXPECT_EQ(Text(wav, 12), "fmt ");
  EXPECT_EQ(Little(wav, 20, 2), 1u);      // PCM
  EXPECT_EQ(Little(wav, 22, 2), 1u);      // mono
  EXPECT_EQ(Little(wav, 24, 4), 22050u);  // rate
  EXPECT_EQ(Little(wav, 28, 4), 44100u);  // bytes per second
  EXPECT_EQ(Little(wav, 34, 2), 16u);     // bits
  EXPECT_EQ(Text(wav, 36), "data");
  EXPECT_EQ(Little(wav, 40, 4), 12u);
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    // The cast brings back the sign: -1 is stored as two 0xFF bytes, which Little reads as 65535.
    EXPECT_EQ(static_cast<std::int16_t>(Little(wav, 44 + 2 * i, 2)), clip.samples[i]) << i;
  }
}

}  // namespace
