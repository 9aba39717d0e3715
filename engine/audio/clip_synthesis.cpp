/*
 * Renders a recipe of voices into 16-bit samples. Tone, Sweep, NoiseBurst and AddChord only fill
 * in Voice values; the sound is made in SynthesizeClip, which sizes a buffer of doubles, has
 * RenderVoice add each voice to it in turn, and then scales the sum to the recipe's peak. A voice
 * runs through oscillator, low-pass filter, envelope and gain one sample at a time, with its own
 * phase, noise and envelope state. The voices share just the mix buffer and the sine table.
 */
#include "engine/audio/clip_synthesis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

namespace {

constexpr float kMinEdge = 0.002f;  // shortest attack / release, seconds
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Removes the step of a naive square or saw at each wrap of the phase, which
// keeps the high partials from folding back as a harsh whine.
double PolyBlep(double t, double dt) {
  // Both branches act within one sample (dt) of the wrap, with t rescaled to 0..1 after it or
  // -1..0 before it. The result climbs from 0 to 1 before the wrap, jumps to -1 and returns to 0,
  // so a saw at phase 0 gives -1 - (-1) = 0, the middle of its step.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// xorshift32: a fixed, platform-independent noise source, so clips never
// depend on the game's random draws.
struct NoiseSource {
  std::uint32_t state;
  double Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<double>(state) / 2147483648.0 - 1.0;
  }
};

// Sines by table: start-up makes many seconds of sound, and straight steps
// between 4097 points of a cycle are exact to far below one 16-bit step.
class SineTable {
 public:
  static constexpr int kSize = 4096;
  SineTable() {
    for (int i = 0; i <= kSize; ++i) {
      values_[static_cast<std::size_t>(i)] = std::sin(kTwoPi * i / kSize);
    }
  }
  double At(double phase) const {  // phase in cycles, 0..1
    const double at = phase * kSize;
    // The cap keeps index + 1 inside the table even for a phase of exactly 1, where frac becomes 1
    // and the last point is returned.
    const auto index = std::min(static_cast<std::size_t>(at), static_cast<std::size_t>(kSize - 1));
    const double frac = at - static_cast<double>(index);
    return values_[index] + frac * (values_[index + 1] - values_[index]);
  }

 private:
  std::array<double, kSize + 1> values_{};
};

const SineTable& Sines() {
  static const SineTable table;
  return table;
}

// Amplitude through a voice's life, stepped one sample at a time.
class EnvelopeRun {
 public:
  // Edges are whole samples and at least 1, so Next never divides by 0. fall_ is the factor that
  // brings above_ down to 1/e, about 0.37, after `decay` seconds: at 1000 Hz with a decay of 0.1
  // it is exp(-1/100), about 0.99.
  EnvelopeRun(const Envelope& envelope, std::int64_t count, int sampleRate)
      : attack_(std::max<std::int64_t>(
            1, std::llround(std::max(envelope.attack, kMinEdge) * sampleRate))),
        release_(std::max<std::int64_t>(
            1, std::llround(std::max(envelope.release, kMinEdge) * sampleRate))),
        count_(count),
        sustain_(std::clamp<double>(envelope.sustain, 0.0, 1.0)),
        fall_(envelope.decay > 0 ? std::exp(-1.0 / (envelope.decay * sampleRate)) : 1.0) {}

  double Next() {
    double level = 1.0;
    if (i_ < attack_) {
      level = static_cast<double>(i_) / static_cast<double>(attack_);
    } else {
      level = sustain_ + (1.0 - sustain_) * above_;
      above_ *= fall_;
    }
    // The fade multiplies whatever level has been reached, so a voice shorter than its attack plus
    // release still ends quietly. With release_ at 4, the last three samples are scaled by 0.75,
    // 0.5 and 0.25.
    const std::int64_t untilEnd = count_ - i_;
    if (untilEnd < release_) level *= static_cast<double>(untilEnd) / static_cast<double>(release_);
    ++i_;
    return level;
  }

 private:
  std::int64_t attack_;
  std::int64_t release_;
  std::int64_t count_;
  double sustain_;
  double fall_;         // per sample; 1 when there is no decay
  double above_ = 1.0;  // how far above the sustain level, 1 at the end of the attack
  std::int64_t i_ = 0;
};

void RenderVoice(const Voice& voice, std::size_t voiceIndex, int sampleRate, bool wrap,
                 std::vector<double>& mix) {
  // An empty mix must leave here, since the wrap below divides by its size.
  if (voice.duration <= 0 || voice.gain <= 0 || mix.empty()) return;
  // A tone needs a pitch; only noise goes without one.
  if (voice.wave != Waveform::Noise && !(voice.frequency > 0)) return;
  const auto first = static_cast<std::int64_t>(std::llround(voice.start * sampleRate));
  const auto count = static_cast<std::int64_t>(std::llround(voice.duration * sampleRate));
  const auto total = static_cast<std::int64_t>(mix.size());
  // Going from 400 to 100 Hz over 4 samples gives a ratio of 0.707, so the samples run at 400,
  // 283, 200 and 141 Hz, and 100 is reached just as the voice ends.
  const double endHz = voice.endFrequency > 0 ? voice.endFrequency : voice.frequency;
  // An exponential glide is a constant ratio per sample.
  const double glidePerSample =
      voice.frequency > 0 && count > 0 ? std::exp(std::log(endHz / voice.frequency) / count) : 1.0;
  // This is the share of the way the output moves towards each new value; 1 passes the input
  // through unchanged. A 1000 Hz cutoff at 44100 Hz gives about 0.13.
  const double smoothing =
      voice.lowPass > 0 ? 1.0 - std::exp(-kTwoPi * voice.lowPass / sampleRate) : 1.0;
  // The voice's index goes into the seed, so two bursts in one recipe get different noise while
  // each render repeats exactly.
  NoiseSource noise{0x9E3779B9u ^ static_cast<std::uint32_t>(voiceIndex * 2654435761u)};
  if (noise.state == 0) noise.state = 1;  // xorshift never leaves 0
  const SineTable& sines = Sines();
  EnvelopeRun envelope(voice.envelope, count, sampleRate);
  double dt = voice.frequency / sampleRate;  // cycles per sample
  double phase = 0;                          // in cycles, 0..1
  double filtered = 0;
  for (std::int64_t i = 0; i < count; ++i) {
    std::int64_t at = first + i;
    if (at >= total) {
      // With a total of 100, first at 90 and a count of 20, a loop fills samples 90 to 99 and then
      // 0 to 9; without wrap the voice is cut at the end.
      if (!wrap) break;
      at %= total;
    }
    double value = 0;
    switch (voice.wave) {
      case Waveform::Sine:
        value = sines.At(phase);
        break;
      case Waveform::Triangle:
        value = 1.0 - 4.0 * std::abs(phase - 0.5);
        break;
      case Waveform::Square: {
        // The falling edge sits at phase 0.5. Shifting by half a cycle puts it at the wrap, where
        // PolyBlep can smooth it, and the correction is subtracted because this step goes down.
        const double half = phase < 0.5 ? phase + 0.5 : phase - 0.5;
        value = (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, dt) - PolyBlep(half, dt);
        break;
      }
      case Waveform::Saw:
        value = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
        break;
      case Waveform::Noise:
        value = noise.Next();
        break;
    }
    phase += dt;
    // A frequency above the sample rate advances more than one cycle per sample, so all whole
    // cycles are taken off, not just one.
    if (phase >= 1.0) phase -= std::floor(phase);
    dt *= glidePerSample;
    filtered += smoothing * (value - filtered);
    const double level = envelope.Next();
    // A negative start puts the first samples before the clip. They are not mixed in, but phase,
    // filter and envelope have still advanced, so the voice is heard from its middle.
    if (at >= 0) mix[static_cast<std::size_t>(at)] += filtered * voice.gain * level;
  }
}

}  // namespace

Voice Tone(Waveform wave, float start, float duration, float frequency, float gain,
           Envelope envelope) {
  Voice voice;
  voice.wave = wave;
  voice.start = start;
  voice.duration = duration;
  voice.frequency = frequency;
  voice.gain = gain;
  voice.envelope = envelope;
  return voice;
}

Voice Sweep(Waveform wave, float start, float duration, float fromHz, float toHz, float gain,
            Envelope envelope) {
  Voice voice = Tone(wave, start, duration, fromHz, gain, envelope);
  voice.endFrequency = toHz;
  return voice;
}

Voice NoiseBurst(float start, float duration, float gain, float lowPassHz, Envelope envelope) {
  Voice voice = Tone(Waveform::Noise, start, duration, 0, gain, envelope);
  voice.lowPass = lowPassHz;
  return voice;
}

void AddChord(ClipRecipe& recipe, Waveform wave, float start, float duration,
              std::initializer_list<float> frequencies, float gain, Envelope envelope) {
  if (frequencies.size() == 0) return;
  // Three notes sharing a gain of 0.6 get 0.2 each.
  const float each = gain / static_cast<float>(frequencies.size());
  for (const float hz : frequencies) {
    recipe.voices.push_back(Tone(wave, start, duration, hz, each, envelope));
  }
}

float NoteHz(int semitonesFromA4) {
  // Dividing by 12.0 keeps the fraction; integer division would turn 3 semitones into 0 and give
  // 440 Hz.
  return static_cast<float>(440.0 * std::pow(2.0, semitonesFromA4 / 12.0));
}

AudioClip SynthesizeClip(const ClipRecipe& recipe, int sampleRate) {
  AudioClip clip;
  clip.name = recipe.name;
  clip.sampleRate = sampleRate > 0 ? sampleRate : kDefaultSampleRate;
  const int rate = clip.sampleRate;

  float length = recipe.length;
  // The longest end counts, not that of the last voice in the list. A loop whose tail should fold
  // back needs an explicit length shorter than this.
  if (length <= 0) {
    for (const Voice& voice : recipe.voices) {
      length = std::max(length, voice.start + std::max(0.0f, voice.duration));
    }
  }
  const auto total = static_cast<std::size_t>(std::max(0L, std::lround(length * rate)));
  std::vector<double> mix(total, 0.0);
  for (std::size_t i = 0; i < recipe.voices.size(); ++i) {
    RenderVoice(recipe.voices[i], i, rate, recipe.loopable, mix);
  }

  double loudest = 0;
  for (const double value : mix)
    loudest = std::max(loudest, std::abs(value));
  const double target = std::clamp<double>(recipe.peak, 0.0, 1.0) * 32767.0;
  // With a peak of 0.8 the target is 26213.6; if the loudest sum is 1.6, the scale is 16383.5 and
  // a mix value of 0.8 becomes 13107. A silent mix stays at 0 instead of dividing by it.
  const double scale = loudest > 0 ? target / loudest : 0.0;
  clip.samples.resize(total);
  for (std::size_t i = 0; i < total; ++i) {
    const double value = std::clamp(std::round(mix[i] * scale), -32767.0, 32767.0);
    clip.samples[i] = static_cast<std::int16_t>(value);
  }
  return clip;
}

}  // namespace engine
