#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_channel.h"
#include "engine/audio/audio_device.h"
#include "engine/core/frame_system.h"

namespace engine {

class Context;

// The context's sound: the output device and the clips by resource path
// ("Sound/Click"). It starts on the null device; the windowed program installs
// a real one (OpenAudioDevice) before any channel is opened, and headless runs
// keep the null one.
class AudioService final : public Service {
 public:
  explicit AudioService(Context& ctx);
  ~AudioService() override;

  // Installs the device that channels play on. Refused (false, logged) once a
  // channel has been opened, since open channels belong to the old device.
  bool UseDevice(std::unique_ptr<AudioDevice> device);
  AudioDevice& Device() { return *device_; }
  const AudioDevice& Device() const { return *device_; }

  // A new effect channel; numbers count up from 0 in opening order.
  AudioChannel OpenChannel();
  // A handle on the device's one music channel.
  AudioChannel OpenMusicChannel();

  // Clips by path. Adding under a path already taken replaces the clip.
  void AddClip(std::string path, std::shared_ptr<const AudioClip> clip);
  // The clip under `path`, or null when there is none.
  std::shared_ptr<const AudioClip> LoadClip(std::string_view path) const;
  bool HasClip(std::string_view path) const { return clips_.contains(path); }
  std::size_t ClipCount() const { return clips_.size(); }

 private:
  std::unique_ptr<AudioDevice> device_;
  bool channelsOpened_ = false;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace engine
