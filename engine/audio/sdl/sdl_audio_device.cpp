#include "engine/audio/sdl/sdl_audio_device.h"

#include <SDL.h>

#include <atomic>
#include <span>

#include "engine/audio/null_audio_device.h"
#include "engine/audio/sdl/quiet_alsa.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// One output per process: a second would play the game twice.
std::atomic<bool> outputInUse{false};
std::atomic<bool> fallbackNoticeGiven{false};

constexpr int kOutputChannels = 2;  // stereo out; the mono mix plays on both sides
constexpr int kChunkFrames = 1024;  // about 23 ms at 44.1 kHz: short enough for taps

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string* error) {
  const auto fail = [error](std::string why) {
    if (error != nullptr) *error = std::move(why);
    return std::unique_ptr<SdlAudioDevice>();
  };
  if (outputInUse.exchange(true)) return fail("the audio output is already open");
  QuietAlsaMessages();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    outputInUse = false;
    return fail(SDL_GetError());
  }
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
  SDL_AudioSpec wanted{};
  wanted.freq = kDefaultSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = kOutputChannels;
  wanted.samples = kChunkFrames;
  wanted.callback = &SdlAudioDevice::Fill;
  wanted.userdata = device.get();
  // No format changes allowed: SDL converts, so the mixer always makes 16-bit
  // stereo at its own rate.
  device->deviceId_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device->deviceId_ == 0) {
    std::string why = SDL_GetError();
    device.reset();
    return fail(std::move(why));
  }
  SDL_PauseAudioDevice(device->deviceId_, 0);
  spdlog::info("audio: output open on SDL driver '{}'", SDL_GetCurrentAudioDriver());
  return device;
}

SdlAudioDevice::SdlAudioDevice() : mixer_(kDefaultSampleRate) {}

SdlAudioDevice::~SdlAudioDevice() {
  // Closing waits for the audio thread, which must not read the mixer after.
  if (deviceId_ != 0) SDL_CloseAudioDevice(deviceId_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  outputInUse = false;
}

void SdlAudioDevice::Fill(void* self, std::uint8_t* stream, int bytes) {
  auto* device = static_cast<SdlAudioDevice*>(self);
  const std::span<std::int16_t> out(reinterpret_cast<std::int16_t*>(stream),
                                    static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
  device->mixer_.Render(out, kOutputChannels);
}

std::unique_ptr<AudioDevice> OpenAudioDevice(const GameTime& clock) {
  std::string error;
  // A second call while an SDL device is still alive also ends in the null device, because Open
  // refuses it.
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
