#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/mixer.h"
#include "engine/core/game_time.h"

namespace engine {

// The device of headless runs and tests: nothing reaches a speaker, but every
// channel keeps its state, and a started clip counts as playing for its length
// of game time (stretched by the pitch), or until stopped when it loops.
// On request it also mixes what would be heard, on the game clock, through the
// same mixer as the speakers: tests and measurements listen to a headless run.
class NullAudioDevice final : public AudioDevice {
 public:
  struct ChannelState {
    std::shared_ptr<const AudioClip> clip;  // the clip last started, null if none
    float volume = 1;
    bool loop = false;
    bool muted = false;
    float pitch = 1;
    bool started = false;
    // Playback position in clip seconds is anchorPosition + (now - anchorTime) * pitch.
    double anchorTime = 0;
    double anchorPosition = 0;
    std::uint64_t plays = 0;  // how often a clip was started here
  };

  explicit NullAudioDevice(const GameTime& clock) : clock_(&clock) {}

  std::string_view Name() const override { return "null"; }
  ChannelId OpenChannel() override;
  int ChannelCount() const override { return static_cast<int>(channels_.size()); }

  void Play(ChannelId channel, const std::shared_ptr<const AudioClip>& clip, float volume,
            bool loop) override;
  void Stop(ChannelId channel) override;
  void SetVolume(ChannelId channel, float volume) override;
  void SetMute(ChannelId channel, bool muted) override;
  void SetPitch(ChannelId channel, float pitch) override;
  bool IsPlaying(ChannelId channel) const override;
  float AudibleVolume(ChannelId channel) const override;

  // What a channel holds, for tests and reports; null for an unknown number.
  const ChannelState* State(ChannelId channel) const;
  // Seconds of the clip played so far (0 when idle).
  double Position(ChannelId channel) const;

  // From now on the channels are also mixed, as the game clock advances, and
  // each block of the mix (mono, at `sampleRate`) is handed to `sink`. Off
  // unless asked for, so headless runs spend nothing on sound.
  using MixSink = std::function<void(std::span<const std::int16_t>)>;
  void RecordMix(MixSink sink, int sampleRate = kDefaultSampleRate);
  // Mixes up to the clock's present (the mix otherwise catches up at the next
  // channel change).
  void FlushMix();

 private:
  ChannelState* Find(ChannelId channel);
  const ChannelState* Find(ChannelId channel) const;
  double PositionOf(const ChannelState& state) const;

  void CatchUpMix();

  const GameTime* clock_;
  std::unique_ptr<Mixer> mixer_;
  MixSink sink_;
  std::vector<std::int16_t> mixBlock_;
  std::int64_t mixedFrames_ = 0;
  double mixStart_ = 0;
  std::vector<ChannelState> channels_;
  ChannelState music_;
};

}  // namespace engine
