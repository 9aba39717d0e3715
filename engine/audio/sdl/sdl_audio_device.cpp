#include "engine/audio/sdl/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>

#include "engine/audio/audio_levels.h"
#include "engine/audio/null_audio_device.h"
#include "engine/audio/sdl/quiet_alsa.h"
#include "engine/audio/wav_encoding.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// The mixer is one per process; a second device would share its channels.
std::atomic<bool> mixerInUse{false};
std::atomic<bool> fallbackNoticeGiven{false};

constexpr int kOutputChannels = 2;  // stereo out; the mono clips play on both sides
constexpr int kChunkFrames = 1024;  // about 23 ms at 44.1 kHz: short enough for taps

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string* error) {
  const auto fail = [error](std::string why) {
    if (error != nullptr) *error = std::move(why);
    return std::unique_ptr<SdlAudioDevice>();
  };
  if (mixerInUse.exchange(true)) return fail("the audio output is already open");
  QuietAlsaMessages();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    mixerInUse = false;
    return fail(SDL_GetError());
  }
  if (Mix_OpenAudio(kDefaultSampleRate, AUDIO_S16SYS, kOutputChannels, kChunkFrames) != 0) {
    std::string why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixerInUse = false;
    return fail(std::move(why));
  }
  // Only the music channel until effect channels are opened.
  Mix_AllocateChannels(1);
  spdlog::info("audio: output open on SDL driver '{}'", SDL_GetCurrentAudioDriver());
  return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
}

SdlAudioDevice::SdlAudioDevice() : channels_(1) {
  ApplyVolume(0);
}

SdlAudioDevice::~SdlAudioDevice() {
  // Halt first: the mixer must not read a chunk while it is freed.
  Mix_HaltChannel(-1);
  for (auto& [key, loaded] : chunks_)
    Mix_FreeChunk(loaded.chunk);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  mixerInUse = false;
}

ChannelId SdlAudioDevice::OpenChannel() {
  channels_.emplace_back();
  Mix_AllocateChannels(static_cast<int>(channels_.size()));
  const int mixerChannel = static_cast<int>(channels_.size()) - 1;
  ApplyVolume(mixerChannel);
  return mixerChannel - 1;
}

int SdlAudioDevice::MixerChannel(ChannelId channel) const {
  if (channel == kMusicChannel) return 0;
  if (channel < 0 || channel >= ChannelCount()) return -1;
  return channel + 1;
}

void SdlAudioDevice::ApplyVolume(int mixerChannel) const {
  const Channel& state = channels_[static_cast<std::size_t>(mixerChannel)];
  const int volume = state.muted ? 0 : static_cast<int>(std::lround(state.volume * MIX_MAX_VOLUME));
  Mix_Volume(mixerChannel, volume);
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
  if (const auto found = chunks_.find(clip.get()); found != chunks_.end()) {
    return found->second.chunk;
  }
  const std::vector<std::uint8_t> wav = EncodeWav(*clip);
  SDL_RWops* source = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  Mix_Chunk* chunk = source != nullptr ? Mix_LoadWAV_RW(source, 1) : nullptr;
  if (chunk == nullptr) {
    spdlog::error("audio: the mixer refused clip '{}': {}", clip->name, Mix_GetError());
    return nullptr;
  }
  chunks_.emplace(clip.get(), Loaded{clip, chunk});
  return chunk;
}

void SdlAudioDevice::Play(ChannelId channel, const std::shared_ptr<const AudioClip>& clip,
                          float volume, bool loop) {
  const int mixerChannel = MixerChannel(channel);
  if (mixerChannel < 0) return;
  Mix_HaltChannel(mixerChannel);
  channels_[static_cast<std::size_t>(mixerChannel)].volume = ClampVolume(volume);
  ApplyVolume(mixerChannel);
  if (clip == nullptr || clip->samples.empty()) return;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (chunk == nullptr) return;
  if (Mix_PlayChannel(mixerChannel, chunk, loop ? -1 : 0) < 0) {
    spdlog::debug("audio: clip '{}' did not start: {}", clip->name, Mix_GetError());
  }
}

void SdlAudioDevice::Stop(ChannelId channel) {
  const int mixerChannel = MixerChannel(channel);
  if (mixerChannel >= 0) Mix_HaltChannel(mixerChannel);
}

void SdlAudioDevice::SetVolume(ChannelId channel, float volume) {
  const int mixerChannel = MixerChannel(channel);
  if (mixerChannel < 0) return;
  channels_[static_cast<std::size_t>(mixerChannel)].volume = ClampVolume(volume);
  ApplyVolume(mixerChannel);
}

void SdlAudioDevice::SetMute(ChannelId channel, bool muted) {
  const int mixerChannel = MixerChannel(channel);
  if (mixerChannel < 0) return;
  channels_[static_cast<std::size_t>(mixerChannel)].muted = muted;
  ApplyVolume(mixerChannel);
}

void SdlAudioDevice::SetPitch(ChannelId channel, float pitch) {
  const int mixerChannel = MixerChannel(channel);
  if (mixerChannel >= 0)
    channels_[static_cast<std::size_t>(mixerChannel)].pitch = ClampPitch(pitch);
}

bool SdlAudioDevice::IsPlaying(ChannelId channel) const {
  const int mixerChannel = MixerChannel(channel);
  return mixerChannel >= 0 && Mix_Playing(mixerChannel) != 0;
}

float SdlAudioDevice::AudibleVolume(ChannelId channel) const {
  const int mixerChannel = MixerChannel(channel);
  if (mixerChannel < 0 || Mix_Playing(mixerChannel) == 0) return 0;
  return static_cast<float>(Mix_Volume(mixerChannel, -1)) / MIX_MAX_VOLUME;
}

std::unique_ptr<AudioDevice> OpenAudioDevice(const GameTime& clock) {
  std::string error;
  if (auto device = SdlAudioDevice::Open(&error)) return device;
  if (!fallbackNoticeGiven.exchange(true)) {
    spdlog::warn("audio: no sound output ({}); playing silently", error);
  }
  return std::make_unique<NullAudioDevice>(clock);
}

bool AudioFallbackNoticeGiven() {
  return fallbackNoticeGiven;
}

}  // namespace engine
