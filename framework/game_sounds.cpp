#include "framework/game_sounds.h"

#include <array>
#include <memory>

namespace pellmire {

namespace {

using engine::AddChord;
using engine::ClipRecipe;
using engine::Envelope;
using engine::NoiseBurst;
using engine::NoteHz;
using engine::Sweep;
using engine::Tone;
using engine::Voice;
using engine::Waveform;

// Notes as semitones from A4.
constexpr int kF3 = -16, kG3 = -14, kA3 = -12, kB3 = -10, kC4 = -9, kD4 = -7, kE4 = -5, kG4 = -2,
              kC5 = 3, kD5 = 5, kE5 = 7, kG5 = 10, kB5 = 14, kC6 = 15, kD6 = 17, kE6 = 19, kG6 = 22,
              kB6 = 26;

// A struck sound: quick rise, falls away, no sustain.
Envelope Pluck(float decay, float release = 0.02f) {
  return {0.002f, decay, 0.0f, release};
}

Voice Filtered(Voice voice, float lowPassHz) {
  voice.lowPass = lowPassHz;
  return voice;
}

ClipRecipe Recipe(SoundType type, float peak) {
  ClipRecipe recipe;
  recipe.name = std::string(Name(type));
  recipe.peak = peak;
  return recipe;
}

ClipRecipe Click() {
  // A soft tick: most buttons make it, so it stays short and quiet.
  ClipRecipe r = Recipe(SoundType::Click, 0.55f);
  r.voices.push_back(Sweep(Waveform::Sine, 0, 0.035f, 2200, 1300, 1.0f, Pluck(0.008f, 0.012f)));
  r.voices.push_back(NoiseBurst(0, 0.015f, 0.2f, 6000, Pluck(0.004f, 0.006f)));
  return r;
}

ClipRecipe Upgrade1() {
  // Rising major arpeggio: something got better.
  ClipRecipe r = Recipe(SoundType::Upgrade1, 0.7f);
  const std::array<int, 4> notes = {kC5, kE5, kG5, kC6};
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const float start = 0.055f * static_cast<float>(i);
    const float length = i + 1 == notes.size() ? 0.26f : 0.14f;
    const Envelope env{0.003f, 0.07f, 0.3f, 0.05f};
    r.voices.push_back(Tone(Waveform::Triangle, start, length, NoteHz(notes[i]), 0.6f, env));
    r.voices.push_back(Tone(Waveform::Sine, start, length, NoteHz(notes[i] + 12), 0.2f, env));
  }
  return r;
}

ClipRecipe NewBall() {
  // A bubble rising into a bright fifth: a new ball joins the field.
  ClipRecipe r = Recipe(SoundType::NewBall, 0.7f);
  r.voices.push_back(Sweep(Waveform::Sine, 0, 0.18f, 330, 990, 0.6f, {0.01f, 0, 1, 0.04f}));
  AddChord(r, Waveform::Sine, 0.16f, 0.22f, {NoteHz(kG5), NoteHz(kD6)}, 0.7f,
           {0.004f, 0.08f, 0.2f, 0.06f});
  return r;
}

ClipRecipe Error1() {
  // Two low, dull notes falling: "no".
  ClipRecipe r = Recipe(SoundType::Error1, 0.65f);
  const Envelope env{0.004f, 0.05f, 0.5f, 0.03f};
  r.voices.push_back(Filtered(Tone(Waveform::Square, 0, 0.11f, NoteHz(kA3), 0.4f, env), 1600));
  r.voices.push_back(Tone(Waveform::Triangle, 0, 0.11f, NoteHz(kA3), 0.3f, env));
  r.voices.push_back(Filtered(Tone(Waveform::Square, 0.12f, 0.15f, NoteHz(kF3), 0.4f, env), 1600));
  r.voices.push_back(Tone(Waveform::Triangle, 0.12f, 0.15f, NoteHz(kF3), 0.3f, env));
  return r;
}

ClipRecipe Error2() {
  // One buzz sagging down.
  ClipRecipe r = Recipe(SoundType::Error2, 0.65f);
  const Envelope env{0.004f, 0.1f, 0.4f, 0.05f};
  r.voices.push_back(Filtered(Sweep(Waveform::Square, 0, 0.22f, 260, 140, 0.5f, env), 1400));
  r.voices.push_back(Sweep(Waveform::Triangle, 0, 0.22f, 260, 140, 0.3f, env));
  return r;
}

ClipRecipe Laser1() {
  ClipRecipe r = Recipe(SoundType::Laser1, 0.55f);
  r.voices.push_back(Filtered(
      Sweep(Waveform::Saw, 0, 0.16f, 1800, 400, 0.7f, {0.002f, 0.08f, 0.2f, 0.03f}), 5000));
  return r;
}

ClipRecipe Laser2() {
  // Two quick zaps, the second lower.
  ClipRecipe r = Recipe(SoundType::Laser2, 0.55f);
  const Envelope env{0.002f, 0.04f, 0.1f, 0.02f};
  r.voices.push_back(Filtered(Sweep(Waveform::Square, 0, 0.1f, 2400, 700, 0.5f, env), 4500));
  r.voices.push_back(Filtered(Sweep(Waveform::Square, 0.07f, 0.1f, 1800, 500, 0.4f, env), 4500));
  return r;
}

ClipRecipe Laser3() {
  // A long falling beam with a crackle at the start.
  ClipRecipe r = Recipe(SoundType::Laser3, 0.6f);
  r.voices.push_back(
      Sweep(Waveform::Sine, 0, 0.26f, 1200, 150, 0.6f, {0.003f, 0.12f, 0.3f, 0.05f}));
  r.voices.push_back(NoiseBurst(0, 0.1f, 0.25f, 3000, Pluck(0.03f)));
  return r;
}

ClipRecipe Tap1() {
  ClipRecipe r = Recipe(SoundType::Tap1, 0.55f);
  r.voices.push_back(Tone(Waveform::Sine, 0, 0.08f, 880, 0.7f, Pluck(0.025f)));
  r.voices.push_back(Tone(Waveform::Sine, 0, 0.05f, 1760, 0.2f, Pluck(0.012f)));
  return r;
}

ClipRecipe Tap2() {
  // A brick is knocked: a wooden knock with a little bite. It repeats fast
  // under a tapping finger, so it is short and rounded.
  ClipRecipe r = Recipe(SoundType::Tap2, 0.55f);
  r.voices.push_back(Tone(Waveform::Triangle, 0, 0.07f, NoteHz(kD5), 0.6f, Pluck(0.02f)));
  r.voices.push_back(Tone(Waveform::Sine, 0, 0.05f, NoteHz(kD5 + 12), 0.15f, Pluck(0.012f)));
  r.voices.push_back(NoiseBurst(0, 0.02f, 0.3f, 4000, Pluck(0.006f, 0.008f)));
  return r;
}

ClipRecipe TapNewBall() {
  // Sparkle: a frenzy tap throws a ball.
  ClipRecipe r = Recipe(SoundType::TapNewBall, 0.55f);
  AddChord(r, Waveform::Sine, 0, 0.09f, {NoteHz(kE6), NoteHz(kB6)}, 0.6f, Pluck(0.03f));
  r.voices.push_back(Tone(Waveform::Sine, 0.04f, 0.08f, NoteHz(kG6), 0.35f, Pluck(0.03f)));
  return r;
}

ClipRecipe Delete() {
  // Falling whoosh: something goes away.
  ClipRecipe r = Recipe(SoundType::Delete, 0.65f);
  r.voices.push_back(
      Sweep(Waveform::Triangle, 0, 0.22f, 700, 160, 0.6f, {0.004f, 0.1f, 0.3f, 0.05f}));
  r.voices.push_back(NoiseBurst(0, 0.18f, 0.25f, 2000, {0.01f, 0.06f, 0.0f, 0.04f}));
  return r;
}

ClipRecipe CashedUp() {
  // Coin: a short note jumping up a fourth and ringing out.
  ClipRecipe r = Recipe(SoundType::CashedUp, 0.65f);
  r.voices.push_back(
      Filtered(Tone(Waveform::Square, 0, 0.075f, NoteHz(kB5), 0.35f, {0.002f, 0, 1, 0.01f}), 6000));
  r.voices.push_back(Tone(Waveform::Sine, 0, 0.075f, NoteHz(kB5), 0.25f, {0.002f, 0, 1, 0.01f}));
  r.voices.push_back(Filtered(
      Tone(Waveform::Square, 0.07f, 0.32f, NoteHz(kE6), 0.35f, Pluck(0.11f, 0.06f)), 6000));
  r.voices.push_back(Tone(Waveform::Sine, 0.07f, 0.32f, NoteHz(kE6), 0.25f, Pluck(0.11f, 0.06f)));
  return r;
}

ClipRecipe DemonCore2() {
  // The demon core goes off: a low boom with a thump and a crackle on top.
  ClipRecipe r = Recipe(SoundType::DemonCore2, 0.85f);
  r.voices.push_back(NoiseBurst(0, 0.7f, 0.8f, 700, {0.003f, 0.18f, 0.0f, 0.15f}));
  r.voices.push_back(Sweep(Waveform::Sine, 0, 0.5f, 140, 38, 0.8f, {0.003f, 0.2f, 0.0f, 0.1f}));
  r.voices.push_back(NoiseBurst(0, 0.12f, 0.3f, 5000, Pluck(0.04f)));
  return r;
}

}  // namespace

std::string SoundPath(std::string_view name) {
  std::string path(kSoundFolder);
  path += name;
  return path;
}

ClipRecipe SoundRecipe(SoundType type) {
  switch (type) {
    case SoundType::None:
      break;
    case SoundType::Click:
      return Click();
    case SoundType::Upgrade1:
      return Upgrade1();
    case SoundType::NewBall:
      return NewBall();
    case SoundType::Error1:
      return Error1();
    case SoundType::Error2:
      return Error2();
    case SoundType::Laser1:
      return Laser1();
    case SoundType::Laser2:
      return Laser2();
    case SoundType::Laser3:
      return Laser3();
    case SoundType::Tap1:
      return Tap1();
    case SoundType::Tap2:
      return Tap2();
    case SoundType::TapNewBall:
      return TapNewBall();
    case SoundType::Delete:
      return Delete();
    case SoundType::CashedUp:
      return CashedUp();
    case SoundType::DemonCore2:
      return DemonCore2();
  }
  return Recipe(SoundType::None, 0);
}

ClipRecipe MusicLoopRecipe() {
  // Am - F - C - G, two seconds each. The pads overlap into the next chord and
  // the last one folds over the loop point into the first, so it never seams.
  constexpr float kBar = 2.0f;
  constexpr float kStep = kBar / 8;
  const std::array<std::array<int, 3>, 4> chords = {{
      {kA3, kC4, kE4},
      {kF3, kA3, kC4},
      {kC4, kE4, kG4},
      {kG3, kB3, kD4},
  }};
  const std::array<std::size_t, 8> pattern = {0, 1, 2, 1, 0, 1, 2, 1};

  ClipRecipe r;
  r.name = std::string(kMusicLoopName);
  r.length = kBar * static_cast<float>(chords.size());
  r.peak = 0.35f;
  r.loopable = true;
  const Envelope pad{0.45f, 0, 1, 0.7f};
  const Envelope bass{0.05f, 0.8f, 0.5f, 0.3f};
  const Envelope arp{0.01f, 0.12f, 0.25f, 0.1f};
  for (std::size_t c = 0; c < chords.size(); ++c) {
    const float at = kBar * static_cast<float>(c);
    const auto& chord = chords[c];
    AddChord(r, Waveform::Triangle, at, kBar + 0.35f,
             {NoteHz(chord[0]), NoteHz(chord[1]), NoteHz(chord[2])}, 0.5f, pad);
    r.voices.push_back(Tone(Waveform::Sine, at, kBar, NoteHz(chord[0] - 12), 0.3f, bass));
    for (std::size_t s = 0; s < pattern.size(); ++s) {
      const float start = at + kStep * static_cast<float>(s);
      r.voices.push_back(
          Tone(Waveform::Sine, start, 0.35f, NoteHz(chord[pattern[s]] + 12), 0.16f, arp));
    }
  }
  return r;
}

void RegisterGameSounds(engine::AudioService& audio) {
  for (const SoundType type : kAllSoundTypes) {
    if (type == SoundType::None) continue;
    std::string path = SoundPath(Name(type));
    if (audio.HasClip(path)) continue;
    audio.AddClip(std::move(path), std::make_shared<const engine::AudioClip>(
                                       engine::SynthesizeClip(SoundRecipe(type))));
  }
  std::string musicPath = SoundPath(kMusicLoopName);
  if (!audio.HasClip(musicPath)) {
    audio.AddClip(std::move(musicPath),
                  std::make_shared<const engine::AudioClip>(
                      engine::SynthesizeClip(MusicLoopRecipe(), kMusicSampleRate)));
  }
}

}  // namespace pellmire
