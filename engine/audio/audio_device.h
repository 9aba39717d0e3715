#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

// Effect channels are numbered from 0 in the order they were opened; the one
// music channel has its own number.
using ChannelId = int;
inline constexpr ChannelId kMusicChannel = -1;

// Where sound goes: a fixed set of playback channels plus a music channel.
// Each channel plays one clip at a time with a volume, a loop flag, a mute
// flag and a pitch; mute silences a channel without stopping it, so a muted
// channel stays busy for the length of its clip. Unknown channel numbers are
// ignored (and never playing).
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // "sdl" or "null", for the log and the report.
  virtual std::string_view Name() const = 0;

  // Adds one effect channel and returns its number. Channels are made at
  // start-up and live as long as the device.
  virtual ChannelId OpenChannel() = 0;
  virtual int ChannelCount() const = 0;

  // Starts `clip` from its beginning, replacing whatever the channel played.
  // A null or empty clip leaves the channel silent and free.
  virtual void Play(ChannelId channel, const std::shared_ptr<const AudioClip>& clip, float volume,
                    bool loop) = 0;
  virtual void Stop(ChannelId channel) = 0;
  virtual void SetVolume(ChannelId channel, float volume) = 0;
  virtual void SetMute(ChannelId channel, bool muted) = 0;
  virtual void SetPitch(ChannelId channel, float pitch) = 0;

  // True while the channel's clip sounds (or would sound, if muted).
  virtual bool IsPlaying(ChannelId channel) const = 0;
  // The volume a listener hears from the channel now: 0 when it is muted or
  // idle, its volume otherwise.
  virtual float AudibleVolume(ChannelId channel) const = 0;
};

}  // namespace engine
