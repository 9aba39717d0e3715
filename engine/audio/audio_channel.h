#pragma once

#include <memory>

#include "engine/audio/audio_device.h"

namespace engine {

// One playback channel of a device, the way game code holds it: the clip set
// on it, its loop flag, volume, mute and pitch, and Play / Stop. Settings are
// kept here and handed to the device, so they hold across plays (a muted
// channel stays muted for every clip started on it). Made by AudioService;
// movable, not copyable; stops its clip when it goes away.
class AudioChannel {
 public:
  AudioChannel() = default;  // not bound to any device: does nothing, never plays
  AudioChannel(AudioDevice& device, ChannelId id);
  AudioChannel(AudioChannel&& other) noexcept;
  AudioChannel& operator=(AudioChannel&& other) noexcept;
  AudioChannel(const AudioChannel&) = delete;
  AudioChannel& operator=(const AudioChannel&) = delete;
  ~AudioChannel();

  bool Bound() const { return device_ != nullptr; }
  ChannelId Id() const { return id_; }

  // Setting another clip (or none) stops the one playing.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool Loop() const { return loop_; }
  void SetVolume(float volume);
  float Volume() const { return volume_; }
  void SetMute(bool mute);
  bool Mute() const { return mute_; }
  void SetPitch(float pitch);
  float Pitch() const { return pitch_; }

  // Starts the clip from its beginning; with no clip nothing sounds.
  void Play();
  void Stop();
  bool IsPlaying() const;
  float AudibleVolume() const;

 private:
  void Release();

  AudioDevice* device_ = nullptr;
  ChannelId id_ = 0;
  std::shared_ptr<const AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  bool mute_ = false;
  float pitch_ = 1;
};

}  // namespace engine
