#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/audio/mixer.h"
#include "engine/core/game_time.h"

namespace engine {

// The speakers. SDL's audio device pulls blocks of sound from the game's own
// Mixer on SDL's audio thread: the mix is summed in float and limited, and
// pitch is heard. SDL converts to whatever the output takes. Playing state is
// the mixer's, so it follows the wall clock. Only one can be open at a time.
class SdlAudioDevice final : public AudioDevice {
 public:
  // Opens the default output (SDL's audio driver choice, SDL_AUDIODRIVER
  // overrides it). Null when there is none; `error` then says why.
  static std::unique_ptr<SdlAudioDevice> Open(std::string* error = nullptr);

  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
  ~SdlAudioDevice() override;

  std::string_view Name() const override { return "sdl"; }
  ChannelId OpenChannel() override { return mixer_.OpenChannel(); }
  int ChannelCount() const override { return mixer_.ChannelCount(); }

  void Play(ChannelId channel, const std::shared_ptr<const AudioClip>& clip, float volume,
            bool loop) override {
    mixer_.Play(channel, clip, volume, loop);
  }
  void Stop(ChannelId channel) override { mixer_.Stop(channel); }
  void SetVolume(ChannelId channel, float volume) override { mixer_.SetVolume(channel, volume); }
  void SetMute(ChannelId channel, bool muted) override { mixer_.SetMute(channel, muted); }
  void SetPitch(ChannelId channel, float pitch) override { mixer_.SetPitch(channel, pitch); }
  bool IsPlaying(ChannelId channel) const override { return mixer_.IsPlaying(channel); }
  float AudibleVolume(ChannelId channel) const override { return mixer_.AudibleVolume(channel); }

 private:
  SdlAudioDevice();
  static void Fill(void* self, std::uint8_t* stream, int bytes);

  Mixer mixer_;
  std::uint32_t deviceId_ = 0;
};

// The device for a program with speakers: SDL's when an output opens, the
// null device otherwise (no sound card, as on build machines). The fallback is
// logged once per process, however often it happens.
std::unique_ptr<AudioDevice> OpenAudioDevice(const GameTime& clock);

// Whether the fallback line has been logged in this process.
bool AudioFallbackNoticeGiven();

}  // namespace engine
