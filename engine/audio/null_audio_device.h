#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/game_time.h"

namespace engine {

// The device of headless runs and tests: nothing reaches a speaker, but every
// channel keeps its state, and a started clip counts as playing for its length
// of game time (stretched by the pitch), or until stopped when it loops.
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

 private:
  ChannelState* Find(ChannelId channel);
  const ChannelState* Find(ChannelId channel) const;
  double PositionOf(const ChannelState& state) const;

  const GameTime* clock_;
  std::vector<ChannelState> channels_;
  ChannelState music_;
};

}  // namespace engine
