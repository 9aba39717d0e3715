/*
 * Keeps a channel's settings in the handle and passes them on only while a device is bound.
 * Volume, mute and pitch go out as they are set, while the clip and loop flag wait for Play. A
 * null device_ marks a handle without a channel, so a moved-from one can't stop the channel its
 * successor now holds.
 */
#include "engine/audio/audio_channel.h"

#include <utility>

#include "engine/audio/audio_levels.h"

namespace engine {

AudioChannel::AudioChannel(AudioDevice& device, ChannelId id) : device_(&device), id_(id) {
  // A fresh handle starts from the defaults whatever the channel held before.
  device_->Stop(id_);
  device_->SetVolume(id_, volume_);
  device_->SetMute(id_, mute_);
  device_->SetPitch(id_, pitch_);
}

AudioChannel::AudioChannel(AudioChannel&& other) noexcept
    : device_(std::exchange(other.device_, nullptr)),
      id_(other.id_),
      clip_(std::move(other.clip_)),
      loop_(other.loop_),
      volume_(other.volume_),
      mute_(other.mute_),
      pitch_(other.pitch_) {}

AudioChannel& AudioChannel::operator=(AudioChannel&& other) noexcept {
  if (this != &other) {
    // Stops this handle's own channel before its number is overwritten. The settings taken over
    // aren't sent again, because the device already has them for that channel.
    Release();
    device_ = std::exchange(other.device_, nullptr);
    id_ = other.id_;
    clip_ = std::move(other.clip_);
    loop_ = other.loop_;
    volume_ = other.volume_;
    mute_ = other.mute_;
    pitch_ = other.pitch_;
  }
  return *this;
}

AudioChannel::~AudioChannel() {
  Release();
}

void AudioChannel::Release() {
  if (device_ != nullptr) device_->Stop(id_);
  device_ = nullptr;
}

void AudioChannel::SetClip(std::shared_ptr<const AudioClip> clip) {
  // Setting the same clip again leaves it playing.
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioChannel::SetVolume(float volume) {
  volume_ = ClampVolume(volume);
  if (device_ != nullptr) device_->SetVolume(id_, volume_);
}

void AudioChannel::SetMute(bool mute) {
  mute_ = mute;
  if (device_ != nullptr) device_->SetMute(id_, mute_);
}

void AudioChannel::SetPitch(float pitch) {
  pitch_ = ClampPitch(pitch);
  if (device_ != nullptr) device_->SetPitch(id_, pitch_);
}

void AudioChannel::Play() {
  if (device_ == nullptr) return;
  // The loop flag reaches the device only here, so SetLoop takes effect at the next Play.
  device_->Play(id_, clip_, volume_, loop_);
}

void AudioChannel::Stop() {
  if (device_ != nullptr) device_->Stop(id_);
}

bool AudioChannel::IsPlaying() const {
  return device_ != nullptr && device_->IsPlaying(id_);
}

float AudioChannel::AudibleVolume() const {
  return device_ != nullptr ? device_->AudibleVolume(id_) : 0.0f;
}

}  // namespace engine
