/*
 * Sums the sounding clips of numbered channels into one mono float bus, limits it and writes it
 * out as 16-bit samples. Play, Stop and the setters only change a voice's state; Render later
 * moves the positions and gains, so a clip progresses, and a one-shot ends, only as audio is
 * rendered. Each voice can sound twice at once: its current clip, plus a fading tail of the one
 * just replaced or stopped. Channel calls and Render share one lock, so a change lands between two
 * renders, never inside one.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_levels.h"

namespace engine {

namespace {

constexpr double kGlideSeconds = 0.004;     // a volume change or mute takes this long
constexpr double kTailFadeSeconds = 0.004;  // a replaced clip fades out in this time
constexpr float kSilent = 1e-4f;            // a fading tail below this is dropped

float TargetGain(float volume, bool muted) {
  return muted ? 0.0f : volume;
}

// The clip's sample at a fractional position, linearly interpolated; past the
// last sample it reads on into the start of a loop, or into silence.
float SampleAt(const AudioClip& clip, double position, bool loop) {
  const std::size_t count = clip.samples.size();
  const auto index = static_cast<std::size_t>(position);
  const auto fraction = static_cast<float>(position - static_cast<double>(index));
  const float a = clip.samples[index];
  const float b = index + 1 < count ? clip.samples[index + 1] : (loop ? clip.samples[0] : 0.0f);
  return (a + (b - a) * fraction) * (1.0f / 32768.0f);
}

// Advances a position by `step`; false once a one-shot clip has ended.
bool Advance(double& position, double step, const AudioClip& clip, bool loop) {
  position += step;
  const auto length = static_cast<double>(clip.samples.size());
  if (position < length) return true;
  if (!loop) return false;
  // The remainder, not a reset to 0, keeps the fraction and copes with steps longer than the clip:
  // at length 100, position 102.5 becomes 2.5.
  position = std::fmod(position, length);
  return true;
}

}  // namespace

// Both gain factors apply once per output sample. Over 4 ms the glide covers about 63% of the way
// to its target, while a tail falls to e^-5, under 1% of its level. Voice 0 exists from the start
// for the music channel.
Mixer::Mixer(int outputRate)
    : outputRate_(std::max(1, outputRate)),
      glide_(static_cast<float>(1.0 - std::exp(-1.0 / (kGlideSeconds * outputRate_)))),
      tailFade_(static_cast<float>(std::exp(-5.0 / (kTailFadeSeconds * outputRate_)))),
      voices_(1),
      bus_(kBlockFrames),
      limiter_(outputRate_) {}

ChannelId Mixer::OpenChannel() {
  const std::scoped_lock hold(lock_);
  voices_.emplace_back();
  // The music voice takes slot 0, so the first effect channel makes the size 2 and gets number 0.
  return static_cast<ChannelId>(voices_.size()) - 2;
}

int Mixer::ChannelCount() const {
  const std::scoped_lock hold(lock_);
  return static_cast<int>(voices_.size()) - 1;
}

// Takes no lock itself: callers hold it for as long as they use the pointer.
Mixer::Voice* Mixer::Find(ChannelId channel) {
  if (channel == kMusicChannel) return &voices_[0];
  if (channel < 0 || channel + 1 >= static_cast<int>(voices_.size())) return nullptr;
  return &voices_[static_cast<std::size_t>(channel) + 1];
}

const Mixer::Voice* Mixer::Find(ChannelId channel) const {
  return const_cast<Mixer*>(this)->Find(channel);
}

// Clip samples to move per output sample: a 22050 Hz clip at 44100 Hz output and pitch 2 steps by
// 1.
double Mixer::Step(const AudioClip& clip, float pitch) const {
  return static_cast<double>(clip.sampleRate) / outputRate_ * pitch;
}

void Mixer::Play(ChannelId channel, const std::shared_ptr<const AudioClip>& clip, float volume,
                 bool loop) {
  const std::scoped_lock hold(lock_);
  Voice* voice = Find(channel);
  if (voice == nullptr) return;
  // The old clip must be saved before the fields below are overwritten. There is one tail per
  // voice, so a new one replaces a tail still fading; an inaudible clip leaves that tail alone.
  if (voice->playing && voice->gain > kSilent) {
    voice->tail = voice->clip;
    voice->tailPosition = voice->position;
    voice->tailPitch = voice->pitch;
    voice->tailGain = voice->gain;
    voice->tailLoop = voice->loop;
  }
  voice->clip = clip;
  voice->volume = ClampVolume(volume);
  voice->loop = loop;
  voice->position = 0;
  // MixVoice and SampleAt rely on this test: a playing voice has a clip with at least one sample.
  voice->playing = clip != nullptr && !clip->samples.empty() && clip->sampleRate > 0;
  // A clip starts at its own level: its attack is part of how it sounds.
  voice->gain = TargetGain(voice->volume, voice->muted);
}

void Mixer::Stop(ChannelId channel) {
  const std::scoped_lock hold(lock_);
  Voice* voice = Find(channel);
  if (voice == nullptr || !voice->playing) return;
  voice->tail = voice->clip;
  voice->tailPosition = voice->position;
  voice->tailPitch = voice->pitch;
  voice->tailGain = voice->gain;
  voice->tailLoop = voice->loop;
  // The channel counts as free at once, though its tail still sounds for a few milliseconds.
  voice->playing = false;
}

void Mixer::SetVolume(ChannelId channel, float volume) {
  const std::scoped_lock hold(lock_);
  if (Voice* voice = Find(channel)) voice->volume = ClampVolume(volume);
}

void Mixer::SetMute(ChannelId channel, bool muted) {
  const std::scoped_lock hold(lock_);
  if (Voice* voice = Find(channel)) voice->muted = muted;
}

void Mixer::SetPitch(ChannelId channel, float pitch) {
  const std::scoped_lock hold(lock_);
  if (Voice* voice = Find(channel)) voice->pitch = ClampPitch(pitch);
}

bool Mixer::IsPlaying(ChannelId channel) const {
  const std::scoped_lock hold(lock_);
  const Voice* voice = Find(channel);
  return voice != nullptr && voice->playing;
}

float Mixer::AudibleVolume(ChannelId channel) const {
  const std::scoped_lock hold(lock_);
  const Voice* voice = Find(channel);
  if (voice == nullptr || !voice->playing) return 0;
  // Reports the level being glided to, so a mute reads as 0 immediately.
  return TargetGain(voice->volume, voice->muted);
}

void Mixer::MixVoice(Voice& voice, std::span<float> bus) const {
  const AudioClip& clip = *voice.clip;
  const double step = Step(clip, voice.pitch);
  const float target = TargetGain(voice.volume, voice.muted);
  for (float& out : bus) {
    // Runs for muted voices too: the gain sinks towards 0 while the position keeps advancing.
    voice.gain += (target - voice.gain) * glide_;
    out += SampleAt(clip, voice.position, voice.loop) * voice.gain;
    if (!Advance(voice.position, step, clip, voice.loop)) {
      voice.playing = false;
      return;
    }
  }
}

void Mixer::MixTail(Voice& voice, std::span<float> bus) const {
  const AudioClip& clip = *voice.tail;
  const double step = Step(clip, voice.tailPitch);
  for (float& out : bus) {
    voice.tailGain *= tailFade_;
    out += SampleAt(clip, voice.tailPosition, voice.tailLoop) * voice.tailGain;
    // A zero gain marks the tail as finished, which stops Render from mixing it again.
    if (voice.tailGain < kSilent || !Advance(voice.tailPosition, step, clip, voice.tailLoop)) {
      voice.tailGain = 0;
      return;
    }
  }
}

void Mixer::Render(std::span<std::int16_t> out, int outChannels) {
  const std::scoped_lock hold(lock_);
  const auto width = static_cast<std::size_t>(std::max(1, outChannels));
  std::size_t written = 0;
  while (written + width <= out.size()) {
    const std::size_t frames = std::min<std::size_t>(bus_.size(), (out.size() - written) / width);
    const std::span<float> bus(bus_.data(), frames);
    std::fill(bus.begin(), bus.end(), 0.0f);
    for (Voice& voice : voices_) {
      if (voice.playing) MixVoice(voice, bus);
      // The tail's clip stays held until the next Play: nothing is freed here.
      if (voice.tail != nullptr && voice.tailGain > 0) MixTail(voice, bus);
    }
    // Runs on silent blocks as well, since the limiter still holds delayed samples to let out.
    limiter_.Process(bus);
    for (const float sample : bus) {
      // The limiter's default ceiling of 0.891 bounds this at about 29195, within 16 bits.
      const auto pcm = static_cast<std::int16_t>(std::lround(sample * 32767.0f));
      std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(written), width, pcm);
      written += width;
    }
  }
  // Samples too few for a whole frame are zeroed: 10 samples at width 3 hold 3 frames and leave 1.
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(written), out.end(), std::int16_t{0});
}

}  // namespace engine
