/*
 * Keeps each channel as a clip plus an anchor on the game clock, and works out position and
 * playing state from those when asked, so nothing has to tick. Once RecordMix has made a mixer,
 * channel calls are forwarded to it under the same numbers. Play, Stop and the setters first run
 * CatchUpMix, which renders the frames due so far to the sink; without that, a new setting would
 * reach back over sound from before it.
 */
#include "engine/audio/null_audio_device.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_levels.h"

namespace engine {

ChannelId NullAudioDevice::OpenChannel() {
  channels_.emplace_back();
  if (mixer_) mixer_->OpenChannel();
  return static_cast<ChannelId>(channels_.size()) - 1;
}

NullAudioDevice::ChannelState* NullAudioDevice::Find(ChannelId channel) {
  if (channel == kMusicChannel) return &music_;
  if (channel < 0 || channel >= ChannelCount()) return nullptr;
  return &channels_[static_cast<std::size_t>(channel)];
}

const NullAudioDevice::ChannelState* NullAudioDevice::Find(ChannelId channel) const {
  if (channel == kMusicChannel) return &music_;
  if (channel < 0 || channel >= ChannelCount()) return nullptr;
  return &channels_[static_cast<std::size_t>(channel)];
}

void NullAudioDevice::Play(ChannelId channel, const std::shared_ptr<const AudioClip>& clip,
                           float volume, bool loop) {
  ChannelState* state = Find(channel);
  if (state == nullptr) return;
  CatchUpMix();
  if (mixer_) mixer_->Play(channel, clip, volume, loop);
  state->clip = clip;
  state->volume = ClampVolume(volume);
  state->loop = loop;
  // A null or empty clip leaves the channel stopped, so code past a check of started can read the
  // clip without testing it.
  state->started = clip != nullptr && !clip->samples.empty();
  state->anchorTime = clock_->Now();
  state->anchorPosition = 0;
  if (state->started) ++state->plays;
}

void NullAudioDevice::Stop(ChannelId channel) {
  CatchUpMix();
  if (mixer_) mixer_->Stop(channel);
  if (ChannelState* state = Find(channel)) state->started = false;
}

void NullAudioDevice::SetVolume(ChannelId channel, float volume) {
  CatchUpMix();
  if (mixer_) mixer_->SetVolume(channel, volume);
  if (ChannelState* state = Find(channel)) state->volume = ClampVolume(volume);
}

void NullAudioDevice::SetMute(ChannelId channel, bool muted) {
  CatchUpMix();
  if (mixer_) mixer_->SetMute(channel, muted);
  if (ChannelState* state = Find(channel)) state->muted = muted;
}

void NullAudioDevice::SetPitch(ChannelId channel, float pitch) {
  ChannelState* state = Find(channel);
  if (state == nullptr) return;
  CatchUpMix();
  if (mixer_) mixer_->SetPitch(channel, pitch);
  // Re-anchor so that the part already played keeps the old rate.
  state->anchorPosition = PositionOf(*state);
  state->anchorTime = clock_->Now();
  // Set last, since PositionOf above needs the old pitch. After 1 s at pitch 1, a switch to 2
  // anchors at 1, and 0.5 s later the position is 1 + 0.5 * 2 = 2.
  state->pitch = ClampPitch(pitch);
}

double NullAudioDevice::PositionOf(const ChannelState& state) const {
  if (!state.started) return 0;
  return state.anchorPosition + (clock_->Now() - state.anchorTime) * state.pitch;
}

bool NullAudioDevice::IsPlaying(ChannelId channel) const {
  const ChannelState* state = Find(channel);
  if (state == nullptr || !state->started) return false;
  // A one-shot ends by the clock alone: started stays true past its last sample, and this
  // comparison is what reports it as over.
  return state->loop || PositionOf(*state) < state->clip->Length();
}

float NullAudioDevice::AudibleVolume(ChannelId channel) const {
  const ChannelState* state = Find(channel);
  if (state == nullptr || state->muted || !IsPlaying(channel)) return 0;
  return state->volume;
}

const NullAudioDevice::ChannelState* NullAudioDevice::State(ChannelId channel) const {
  return Find(channel);
}

double NullAudioDevice::Position(ChannelId channel) const {
  if (!IsPlaying(channel)) return 0;
  const ChannelState& state = *Find(channel);
  const double position = PositionOf(state);
  const double length = state.clip->Length();
  // A loop's raw position keeps growing, so it is wrapped here: 5 s into a 2 s clip gives 1.
  return state.loop && length > 0 ? std::fmod(position, length) : position;
}

void NullAudioDevice::RecordMix(MixSink sink, int sampleRate) {
  mixer_ = std::make_unique<Mixer>(sampleRate);
  // The channels' settings hold for every clip started on them, so the mix
  // takes them over: a channel muted before the recording stays muted in it.
  const auto takeOver = [this](ChannelId id, const ChannelState& state) {
    mixer_->SetVolume(id, state.volume);
    mixer_->SetMute(id, state.muted);
    mixer_->SetPitch(id, state.pitch);
  };
  takeOver(kMusicChannel, music_);
  // Opened in the device's own order, since later calls pass their channel number to the mixer
  // unchanged.
  for (std::size_t i = 0; i < channels_.size(); ++i)
    takeOver(mixer_->OpenChannel(), channels_[i]);
  // The mix starts from silence: what already plays is not picked up halfway.
  sink_ = std::move(sink);
  mixBlock_.assign(1024, 0);
  mixedFrames_ = 0;
  mixStart_ = clock_->Now();
}

void NullAudioDevice::FlushMix() {
  CatchUpMix();
}

void NullAudioDevice::CatchUpMix() {
  if (!mixer_) return;
  // Counted from the start of the recording rather than from the last call, so the fraction that
  // floor drops comes due later instead of being lost. 0.5 s at 8000 Hz makes 4000 frames: three
  // blocks of 1024, then one of 928.
  const auto due =
      static_cast<std::int64_t>(std::floor((clock_->Now() - mixStart_) * mixer_->OutputRate()));
  while (mixedFrames_ < due) {
    const auto frames =
        std::min<std::int64_t>(due - mixedFrames_, static_cast<std::int64_t>(mixBlock_.size()));
    const std::span<std::int16_t> block(mixBlock_.data(), static_cast<std::size_t>(frames));
    mixer_->Render(block);
    if (sink_) sink_(block);
    mixedFrames_ += frames;
  }
}

}  // namespace engine
