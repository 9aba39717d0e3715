#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// Sounds are made in code at start, so the repository holds no audio files. A
// recipe is a list of voices (tones, sweeps, noise bursts) laid on a timeline
// and summed; SynthesizeClip renders it to 16-bit PCM.

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

// Amplitude over a voice's life: a linear rise over `attack` seconds, an
// exponential fall to `sustain` with time constant `decay` (0: stay at full),
// and a linear fade to silence over the last `release` seconds. Attack and
// release are never shorter than 2 ms, so no voice starts or stops with a click.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.0f;
  float sustain = 1.0f;
  float release = 0.02f;
};

struct Voice {
  Waveform wave = Waveform::Sine;
  float start = 0;         // seconds into the clip
  float duration = 0.1f;   // seconds
  float frequency = 440;   // Hz at the start (unused by noise)
  float endFrequency = 0;  // Hz at the end, gliding exponentially; 0 keeps `frequency`
  float gain = 0.5f;       // peak amplitude before the clip is levelled
  Envelope envelope;
  float lowPass = 0;  // one-pole low-pass cutoff in Hz, 0 for none (softens noise and squares)
};

struct ClipRecipe {
  std::string name;
  // Seconds; 0 means "until the last voice ends".
  float length = 0;
  // The summed clip is scaled so its loudest sample is this fraction of full
  // scale, which keeps every clip at a chosen loudness whatever its voices add up to.
  float peak = 0.8f;
  // For loops: whatever sounds past the end folds back onto the start, so the
  // clip repeats without a seam.
  bool loopable = false;
  std::vector<Voice> voices;
};

// One voice.
Voice Tone(Waveform wave, float start, float duration, float frequency, float gain,
           Envelope envelope = {});
// A voice gliding from `fromHz` to `toHz`.
Voice Sweep(Waveform wave, float start, float duration, float fromHz, float toHz, float gain,
            Envelope envelope = {});
// A burst of white noise through a low-pass filter (`lowPassHz` 0: unfiltered).
Voice NoiseBurst(float start, float duration, float gain, float lowPassHz, Envelope envelope = {});
// Several tones started together, sharing `gain` between them.
void AddChord(ClipRecipe& recipe, Waveform wave, float start, float duration,
              std::initializer_list<float> frequencies, float gain, Envelope envelope = {});

// Frequency of a note given in semitones from A4 (440 Hz): 3 is C5, -9 is C4.
float NoteHz(int semitonesFromA4);

// Renders the recipe. Deterministic: the same recipe gives the same samples.
AudioClip SynthesizeClip(const ClipRecipe& recipe, int sampleRate = kDefaultSampleRate);

}  // namespace engine
