#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/look_ahead_limiter.h"

namespace engine {

// The game's own mix: every channel's clip resampled to the output rate (with
// its pitch), scaled by its volume and summed in float, so no sum clips on the
// way; the master bus then goes through a look-ahead limiter that keeps it
// under 1 dB below full scale. A lone effect (every clip peaks below the
// ceiling) comes out as loud as it was made. Volume and mute changes glide
// over a few milliseconds and a clip replaced mid-sound fades out instead of
// being cut, so neither clicks.
//
// Safe to drive from the game thread while an audio thread renders: every call
// takes the mixer's lock, and a render holds it for one block. Rendering never
// allocates.
class Mixer {
 public:
  explicit Mixer(int outputRate = kDefaultSampleRate);

  int OutputRate() const { return outputRate_; }

  ChannelId OpenChannel();
  int ChannelCount() const;

  void Play(ChannelId channel, const std::shared_ptr<const AudioClip>& clip, float volume,
            bool loop);
  void Stop(ChannelId channel);
  void SetVolume(ChannelId channel, float volume);
  void SetMute(ChannelId channel, bool muted);
  void SetPitch(ChannelId channel, float pitch);
  bool IsPlaying(ChannelId channel) const;
  float AudibleVolume(ChannelId channel) const;

  // Renders the next `frames` frames, each the mono mix written `outChannels`
  // times (interleaved), into `out` (frames * outChannels samples).
  void Render(std::span<std::int16_t> out, int outChannels = 1);

 private:
  static constexpr int kBlockFrames = 512;

  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    double position = 0;  // in clip samples
    float volume = 1;
    float pitch = 1;
    float gain = 0;  // the gain applied now, gliding to the target
    bool loop = false;
    bool muted = false;
    bool playing = false;
    // What the channel played before its last Play, fading out.
    std::shared_ptr<const AudioClip> tail;
    double tailPosition = 0;
    float tailPitch = 1;
    float tailGain = 0;
    bool tailLoop = false;
  };

  Voice* Find(ChannelId channel);
  const Voice* Find(ChannelId channel) const;
  double Step(const AudioClip& clip, float pitch) const;
  void MixVoice(Voice& voice, std::span<float> bus) const;
  void MixTail(Voice& voice, std::span<float> bus) const;

  const int outputRate_;
  const float glide_;     // per-sample share of the way to a new gain
  const float tailFade_;  // per-sample gain factor of a fading tail
  mutable std::mutex lock_;
  std::vector<Voice> voices_;  // [0] is the music channel
  std::vector<float> bus_;
  LookAheadLimiter limiter_;
};

}  // namespace engine
