/*
 * Checks that sound recipes turn into the right samples. A recipe lists voices, which are tones,
 * sweeps or noise with a start, a length and a gain; SynthesizeClip adds them up and scales the
 * sum so that its loudest sample meets the recipe's peak. The samples cannot be compared with
 * recordings, so small helpers measure them by loudness, by rising zero crossings for pitch, and
 * by the mean step between neighbours for roughness.
 */
#include "engine/audio/clip_synthesis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using engine::AudioClip;
using engine::ClipRecipe;
using engine::Envelope;
using engine::SynthesizeClip;
using engine::Waveform;

int Peak(const AudioClip& clip) {
  int peak = 0;
  for (const auto s : clip.samples)
    peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// Sign changes from negative to non-negative in [from, to) seconds.
int RisingCrossings(const AudioClip& clip, double from, double to) {
  // x
  const auto first = static_cast<std::size_t>(from * clip.sampleRate);
  const auto last = std::min(clip.samples.size(), static_cast<std::size_t>(to * clip.sampleRate));
  int count = 0;
  for (std::size_t i = first + 1; i < last; ++i) {
    if (clip.samples[i - 1] < 0 && clip.samples[i] >= 0) ++count;
  }
  return count;
}

// Large steps between neighbours mean much high-frequency content. The clip needs at least two
// samples, since the sum is divided by the number of steps.
double MeanStep(const AudioClip& clip) {
  double sum = 0;
  for (std::size_t i = 1; i < clip.samples.size(); ++i) {
    sum += std::abs(clip.samples[i] - clip.samples[i - 1]);
  }
  return sum / static_cast<double>(clip.samples.size() - 1);
}

ClipRecipe OneVoice(engine::Voice voice, float peak = 0.8f) {
  ClipRecipe recipe;
  recipe.name = "test";
  recipe.peak = peak;
  recipe.voices.push_back(voice);
  return recipe;
}

TEST(ClipSynthesis, LengthIsTheEndOfTheLastVoiceUnlessGiven) {
  ClipRecipe recipe = OneVoice(engine::Tone(Waveform::Sine, 0.1f, 0.2f, 440, 1));
  recipe.voices.push_back(engine::Tone(Waveform::Sine, 0, 0.25f, 660, 1));
  const AudioClip clip = SynthesizeClip(recipe);
  // The first voice ends at 0.1 + 0.2 = 0.3 s and the second at 0.25 s, so the one listed first
  // sets the length.
  EXPECT_EQ(clip.samples.size(), static_cast<std::size_t>(0.3 * engine::kDefaultSampleRate));
  EXPECT_NEAR(clip.Length(), 0.3, 1e-9);
  EXPECT_EQ(clip.name, "test");

  // A given length wins over the voices' ends, and the sample count follows the rate: 0.5 s at
  // 8000 is 4000 samples.
  recipe.length = 0.5f;
  EXPECT_NEAR(SynthesizeClip(recipe).Length(), 0.5, 1e-9);
  EXPECT_EQ(SynthesizeClip(recipe, 8000).samples.size(), 4000u);
}

TEST(ClipSynthesis, TheLoudestSampleMeetsThePeakWhateverTheVoicesAddUpTo) {
  for (const float gain : {0.01f, 0.5f, 4.0f}) {
    ClipRecipe recipe;
    engine::AddChord(recipe, Waveform::Triangle, 0, 0.2f, {220, 330, 440}, gain);
    recipe.peak = 0.5f;
    // The target is 0.5 * 32767 = 16383.5, rounded to 16384, for a faint chord and an overloud one
    // alike. Scaling comes after the voices are added, so a gain of 4 does not clip.
    EXPECT_EQ(Peak(SynthesizeClip(recipe)), static_cast<int>(std::round(0.5 * 32767))) << gain;
  }
}

TEST(ClipSynthesis, ARecipeWithoutVoicesIsSilence) {
  ClipRecipe recipe;
  recipe.length = 0.1f;
  const AudioClip clip = SynthesizeClip(recipe);
  // Silence still has its length: 0.1 s at 44100 is 4410 samples. With neither voices nor length
  // there are no samples at all.
  EXPECT_EQ(clip.samples.size(), 4410u);
  EXPECT_EQ(Peak(clip), 0);
  EXPECT_TRUE(SynthesizeClip(ClipRecipe{}).samples.empty());
}

TEST(ClipSynthesis, ATonelessVoiceIsSilentAndHarmless) {
  // A frequency of zero or below has no pitch, and a sweep cannot glide from it by a ratio. Both
  // voices give silence, and the scaling must then cope with a loudest sample of zero.
  for (const float hz : {0.0f, -440.0f}) {
    ClipRecipe recipe = OneVoice(engine::Tone(Waveform::Sine, 0, 0.1f, hz, 1));
    recipe.voices.push_back(engine::Sweep(Waveform::Square, 0, 0.1f, hz, 880, 1));
    EXPECT_EQ(Peak(SynthesizeClip(recipe)), 0) << hz;
  }
}

TEST(ClipSynthesis, SameRecipeSameSamples) {
  ClipRecipe recipe = OneVoice(engine::NoiseBurst(0, 0.2f, 1, 2000));
  recipe.voices.push_back(engine::Sweep(Waveform::Square, 0, 0.2f, 300, 900, 1));
  // The noise has to come out the same on every call, so it cannot draw on a random state that
  // carries over between clips.
  EXPECT_EQ(SynthesizeClip(recipe).samples, SynthesizeClip(recipe).samples);
}

TEST(ClipSynthesis, ToneHasItsFrequency) {
  struct Case {
    Waveform wave;
    float hz;
  };
  for (const Case c : {Case{Waveform::Sine, 440}, Case{Waveform::Triangle, 220},
                       Case{Waveform::Square, 330}, Case{Waveform::Saw, 550}}) {
    const AudioClip clip = SynthesizeClip(OneVoice(engine::Tone(c.wave, 0, 1.0f, c.hz, 1)));
    // A wave rises through zero once per period, so 440 Hz gives 352 crossings in the middle 0.8
    // s. The ends are left out because the envelope fades there, and 2 allows for periods cut at
    // the borders.
    EXPECT_NEAR(RisingCrossings(clip, 0.1, 0.9), 0.8 * c.hz, 2) << static_cast<int>(c.wave);
  }
}

TEST(ClipSynthesis, SweepGlidesFromItsStartToItsEndFrequency) {
  const AudioClip clip =
      SynthesizeClip(OneVoice(engine::Sweep(Waveform::Sine, 0, 1.0f, 200, 800, 1)));
  // Exponential glide: 200 Hz * 4^t, so near 230 Hz at the start and near 700 Hz at the end.
  EXPECT_NEAR(RisingCrossings(clip, 0.0, 0.2), 200 * (std::pow(4.0, 0.2) - 1) / std::log(4.0), 3);
  // The crossings expected are the integral of 200 * 4^t over the window, 200 * (4^b - 4^a) / ln
  // 4. That is about 46 for the first fifth of a second and about 140 for the last.
  EXPECT_NEAR(RisingCrossings(clip, 0.8, 1.0),
              200 * (std::pow(4.0, 1.0) - std::pow(4.0, 0.8)) / std::log(4.0), 3);
}

TEST(ClipSynthesis, LowPassSoftensNoise) {
  // A cutoff of 0 leaves the noise unfiltered, which gives the rough clip to compare with.
  const AudioClip raw = SynthesizeClip(OneVoice(engine::NoiseBurst(0, 0.3f, 1, 0)));
  const AudioClip soft = SynthesizeClip(OneVoice(engine::NoiseBurst(0, 0.3f, 1, 800)));
  EXPECT_GT(Peak(raw), 0);
  EXPECT_LT(MeanStep(soft) * 4, MeanStep(raw));
}

TEST(ClipSynthesis, VoicesStartAndEndWithoutAClick) {
  // Even a zero attack and release get a short ramp.
  const Envelope hard{0, 0, 1, 0};
  const AudioClip clip =
      SynthesizeClip(OneVoice(engine::Tone(Waveform::Square, 0, 0.2f, 300, 1, hard)));
  const int peak = Peak(clip);
  // A bare square wave would begin at full height. Staying under a fiftieth of the peak at both
  // ends shows that the ramp was applied.
  EXPECT_LT(std::abs(clip.samples.front()), peak / 50);
  EXPECT_LT(std::abs(clip.samples.back()), peak / 50);
}

TEST(ClipSynthesis, EnvelopeDecaysToItsSustainLevel) {
  const Envelope env{0.002f, 0.02f, 0.25f, 0.01f};
  const AudioClip clip =
      SynthesizeClip(OneVoice(engine::Tone(Waveform::Square, 0, 0.5f, 200, 1, env)));
  const auto level = [&clip](double from) {
    const auto at = static_cast<std::size_t>(from * clip.sampleRate);
    int peak = 0;
    // The window is 441 samples, 10 ms at 44100, which holds two periods of the 200 Hz tone, so
    // its peak is the envelope's level there.
    for (std::size_t i = at; i < at + 441; ++i)
      peak = std::max(peak, std::abs(clip.samples[i] + 0));
    return peak;
  };
  // The attack ends at 0.002 s and the decay at 0.022 s. The first window catches the top and the
  // one at 0.3 s lies well inside the sustain, so their ratio is the sustain level of 0.25.
  EXPECT_NEAR(static_cast<double>(level(0.3)) / level(0.002), 0.25, 0.03);
}

TEST(ClipSynthesis, LoopableClipsFoldTheirTailOntoTheStart) {
  // The voice runs from 0.05 to 0.15 s but the clip is 0.1 s long, so half of the voice lies past
  // the end. It is cut off in a plain clip and added to the start in a loopable one.
  ClipRecipe recipe = OneVoice(engine::Tone(Waveform::Sine, 0.05f, 0.1f, 440, 1));
  recipe.length = 0.1f;
  const auto startPeak = [](const AudioClip& clip) {
    int peak = 0;
    // At 44100 the voice starts at sample 2205, so the first 2000 samples hold nothing but what
    // was folded back.
    for (std::size_t i = 0; i < 2000; ++i)
      peak = std::max(peak, std::abs(clip.samples[i] + 0));
    return peak;
  };
  EXPECT_EQ(startPeak(SynthesizeClip(recipe)), 0);
  recipe.loopable = true;
  const AudioClip loop = SynthesizeClip(recipe);
  EXPECT_GT(startPeak(loop), Peak(loop) / 2);
  // Across the seam the wave moves no more than between any two neighbours.
  int largestStep = 0;
  for (std::size_t i = 1; i < loop.samples.size(); ++i) {
    largestStep = std::max(largestStep, std::abs(loop.samples[i] - loop.samples[i - 1]));
  }
  // When the clip repeats, its last sample is followed by its first, so that step must be no
  // larger than the steps inside the clip, or each repeat would click.
  EXPECT_LE(std::abs(loop.samples.front() - loop.samples.back()), largestStep);
}

TEST(ClipSynthesis, ChordSharesItsGainBetweenItsTones) {
  ClipRecipe recipe;
  engine::AddChord(recipe, Waveform::Sine, 0.1f, 0.3f, {261.6f, 329.6f, 392.0f}, 0.9f);
  ASSERT_EQ(recipe.voices.size(), 3u);
  for (const auto& voice : recipe.voices) {
    // The gain of 0.9 is divided among three tones, 0.3 for each, so adding notes to a chord does
    // not raise its total.
    EXPECT_FLOAT_EQ(voice.gain, 0.3f);
    EXPECT_FLOAT_EQ(voice.start, 0.1f);
  }
  // A chord without tones adds no voice, and its gain is not shared out among zero.
  engine::AddChord(recipe, Waveform::Sine, 0, 1, {}, 1);
  EXPECT_EQ(recipe.voices.size(), 3u);
}

TEST(ClipSynthesis, NotesAreEqualTemperedFromA440) {
  EXPECT_FLOAT_EQ(engine::NoteHz(0), 440.0f);
  EXPECT_FLOAT_EQ(engine::NoteHz(12), 880.0f);
  EXPECT_FLOAT_EQ(engine::NoteHz(-12), 220.0f);
  // Twelve steps double the frequency, so three steps give 440 * 2^(3/12), about 523.25.
  EXPECT_NEAR(engine::NoteHz(3), 523.25f, 0.01f);  // C5
}

}  // namespace
