/*
 * Owns the current output device and a map of clips by path, and hands out channels that play on
 * that device. It starts on a null device. UseDevice can swap it only until OpenChannel or
 * OpenMusicChannel first sets channelsOpened_, which is never cleared.
 */
#include "engine/audio/audio_service.h"

#include "engine/audio/null_audio_device.h"
#include "engine/core/context.h"
#include "engine/core/log.h"

namespace engine {

AudioService::AudioService(Context& ctx) : device_(std::make_unique<NullAudioDevice>(ctx.Time())) {}

AudioService::~AudioService() = default;

bool AudioService::UseDevice(std::unique_ptr<AudioDevice> device) {
  if (!device) return false;
  // The device comes in by value, so a refused one is destroyed rather than handed back.
  if (channelsOpened_) {
    spdlog::error("audio: channels are already open on the {} device; keeping it", device_->Name());
    return false;
  }
  device_ = std::move(device);
  spdlog::debug("audio: using the {} device", device_->Name());
  return true;
}

AudioChannel AudioService::OpenChannel() {
  channelsOpened_ = true;
  return AudioChannel(*device_, device_->OpenChannel());
}

AudioChannel AudioService::OpenMusicChannel() {
  channelsOpened_ = true;
  return AudioChannel(*device_, kMusicChannel);
}

void AudioService::AddClip(std::string path, std::shared_ptr<const AudioClip> clip) {
  clips_.insert_or_assign(std::move(path), std::move(clip));
}

std::shared_ptr<const AudioClip> AudioService::LoadClip(std::string_view path) const {
  const auto found = clips_.find(path);
  return found == clips_.end() ? nullptr : found->second;
}

}  // namespace engine
