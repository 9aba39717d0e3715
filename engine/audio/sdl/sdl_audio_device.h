#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/game_time.h"

struct Mix_Chunk;

namespace engine {

// The speakers, through SDL2_mixer. Each effect channel and the music channel
// is one mixer channel (the music on mixer channel 0), and clips are handed to
// the mixer once, on their first play, converted to the output format. Playing
// state is the mixer's, so it follows the wall clock. The mixer has no pitch
// control: SetPitch is kept but not heard. Only one can be open at a time.
class SdlAudioDevice final : public AudioDevice {
 public:
  // Opens the default output (SDL's audio driver choice, SDL_AUDIODRIVER
  // overrides it). Null when there is none; `error` then says why.
  static std::unique_ptr<SdlAudioDevice> Open(std::string* error = nullptr);

  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
  ~SdlAudioDevice() override;

  std::string_view Name() const override { return "sdl"; }
  ChannelId OpenChannel() override;
  int ChannelCount() const override { return static_cast<int>(channels_.size()) - 1; }

  void Play(ChannelId channel, const std::shared_ptr<const AudioClip>& clip, float volume,
            bool loop) override;
  void Stop(ChannelId channel) override;
  void SetVolume(ChannelId channel, float volume) override;
  void SetMute(ChannelId channel, bool muted) override;
  void SetPitch(ChannelId channel, float pitch) override;
  bool IsPlaying(ChannelId channel) const override;
  float AudibleVolume(ChannelId channel) const override;

 private:
  struct Channel {
    float volume = 1;
    bool muted = false;
    float pitch = 1;
  };
  struct Loaded {
    std::shared_ptr<const AudioClip> clip;  // keeps the key's address taken
    Mix_Chunk* chunk;
  };

  SdlAudioDevice();
  // The mixer channel of a channel number, -1 if there is no such channel.
  int MixerChannel(ChannelId channel) const;
  void ApplyVolume(int mixerChannel) const;
  Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);

  std::vector<Channel> channels_;  // [0] is the music channel
  std::unordered_map<const AudioClip*, Loaded> chunks_;
};

// The device for a program with speakers: SDL's when an output opens, the
// null device otherwise (no sound card, as on build machines). The fallback is
// logged once per process, however often it happens.
std::unique_ptr<AudioDevice> OpenAudioDevice(const GameTime& clock);

// Whether the fallback line has been logged in this process.
bool AudioFallbackNoticeGiven();

}  // namespace engine
