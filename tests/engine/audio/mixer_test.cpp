/*
 * Plays generated clips through the mixer and its look-ahead limiter and measures the 16-bit
 * samples that come out, with no sound device involved. Time passes only by rendering: a test
 * opens a channel, plays a clip on it, renders a stretch, then checks the samples or whether the
 * channel still plays. Consecutive renders of one mixer continue the same sound, so their order
 * matters. Each test builds its own mixer or limiter, and clips are shared read-only between
 * channels. The limiter is also driven directly, where its gain can be read after each sample.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/clip_synthesis.h"
#include "tests/support/count_allocations.h"
#include "tests/support/count_allocations_new.h"

namespace {

using engine::AudioClip;
using engine::kDefaultSampleRate;
using engine::kMusicChannel;
using engine::LookAheadLimiter;
using engine::Mixer;

// The cast cuts the fraction off and the 1 brings the limit above it again, leaving room for
// rounding. A ceiling of 0.9 would give 29490.3, so 29491.
constexpr int kCeiling = static_cast<int>(LookAheadLimiter::kDefaultCeiling * 32767) + 1;

std::shared_ptr<const AudioClip> Clip(std::vector<std::int16_t> samples, int rate = 44100) {
  return std::make_shared<const AudioClip>(AudioClip{"clip", rate, std::move(samples)});
}

// A sine of `seconds` at `amplitude` (1 is full scale).
std::shared_ptr<const AudioClip> Sine(double seconds, double amplitude, double hz = 440) {
  // The length is cut to whole samples: at 44100 a second, 0.5 s gives 22050.
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kDefaultSampleRate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Amplitude must not exceed 1, or the crest no longer fits 16 bits. At 0.85 the crest is
    // 27852.
    samples[i] = static_cast<std::int16_t>(std::lround(
        amplitude * 32767 * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / 44100)));
  }
  return Clip(std::move(samples));
}

// The sign flips every 50 samples, so a period is 100 samples, or 441 Hz at 44100 a second. The
// level must not be -32768, whose negation does not fit 16 bits.
std::shared_ptr<const AudioClip> Square(double seconds, std::int16_t level) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kDefaultSampleRate));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = (i / 50) % 2 == 0 ? level : static_cast<std::int16_t>(-level);
  return Clip(std::move(samples));
}

// Advances the mixer by this much time and returns what it produced. Zero seconds gives an empty
// buffer and leaves the sounds where they are.
std::vector<std::int16_t> Render(Mixer& mixer, double seconds) {
  std::vector<std::int16_t> out(static_cast<std::size_t>(seconds * mixer.OutputRate()));
  mixer.Render(out);
  return out;
}

int Peak(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  // Widened to int first, because the magnitude of -32768 does not fit 16 bits.
  for (const std::int16_t s : samples)
    peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// Summed in double, as the squares of a long clip would overflow an int. An empty buffer yields 0
// instead of dividing zero by zero.
double Rms(const std::vector<std::int16_t>& samples) {
  double sum = 0;
  for (const std::int16_t s : samples)
    sum += static_cast<double>(s) * s;
  return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// For ratios of amplitudes, hence the factor 20: twice the level is about 6 dB, and an unchanged
// level is 0.
double Decibels(double ratio) {
  return 20 * std::log10(ratio);
}

// Ways of piling up sound on every channel at once.
struct PileUp {
  const char* name;
  // A plain function pointer, so the lambdas given for it cannot capture. The clip is made when
  // the test runs, not when the cases are registered.
  std::shared_ptr<const AudioClip> (*clip)();
  double stagger;  // seconds between starts
  bool music;      // the music channel plays the same clip too
};

void PrintTo(const PileUp& c, std::ostream* out) {
  *out << c.name;
}

class MixerPileUpTest : public ::testing::TestWithParam<PileUp> {};

TEST_P(MixerPileUpTest, NoCombinationOfChannelsReachesFullScale) {
  const PileUp c = GetParam();
  Mixer mixer;
  const auto clip = c.clip();
  std::vector<std::int16_t> all;
  for (int i = 0; i < 10; ++i) {
    const engine::ChannelId channel = mixer.OpenChannel();
    mixer.Play(channel, clip, 1, true);
    // Renders only the gap before the next start. With a stagger of 0 nothing is rendered and all
    // ten begin in phase; 0.013 s is 573 samples at 44100 a second, so the level climbs in steps.
    const auto part = Render(mixer, c.stagger);
    all.insert(all.end(), part.begin(), part.end());
  }
  if (c.music) mixer.Play(kMusicChannel, clip, 1, true);
  const auto rest = Render(mixer, 0.5);
  all.insert(all.end(), rest.begin(), rest.end());
  // Without this lower bound a mixer that fell silent would pass the two checks after it.
  EXPECT_GT(Peak(all), 0.8 * 32767);  // loud it was
  EXPECT_LE(Peak(all), kCeiling);
  EXPECT_EQ(std::count_if(all.begin(), all.end(),
                          [](std::int16_t s) { return s >= 32767 || s <= -32768; }),
            0);
}

// Unlimited, the sums would be far above full scale: ten sines at 0.85 reach 8.5 times, and ten
// full squares with the music 11 times. The names become test suffixes, so they hold letters only.
INSTANTIATE_TEST_SUITE_P(PileUps, MixerPileUpTest,
                         ::testing::Values(PileUp{"TenLoudSinesInPhase",
                                                  [] { return Sine(0.5, 0.85); }, 0, false},
                                           PileUp{"TenFullScaleSquaresAndMusic",
                                                  [] { return Square(0.5, 32767); }, 0, true},
                                           PileUp{"StaggeredSinesBuildingUp",
                                                  [] { return Sine(1, 0.8, 330); }, 0.013, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// One clip alone, at the levels the game's effects are made at, comes out as
// loud as it went in.
TEST(Mixer, ALoneEffectKeepsItsLoudness) {
  for (const float peak : {0.55f, 0.7f, 0.85f}) {
    engine::ClipRecipe recipe;
    recipe.name = "knock";
    recipe.peak = peak;
    recipe.voices.push_back(
        engine::Tone(engine::Waveform::Triangle, 0, 0.2f, 587, 0.6f, {0.002f, 0.05f, 0.0f, 0.02f}));
    recipe.voices.push_back(engine::NoiseBurst(0, 0.05f, 0.3f, 4000));
    const auto clip = std::make_shared<const AudioClip>(engine::SynthesizeClip(recipe));
    Mixer mixer;
    mixer.Play(mixer.OpenChannel(), clip, 1, false);
    // The extra 0.05 s lets the end of the clip come out too, since the limiter delays the sound.
    const auto out = Render(mixer, clip->Length() + 0.05);
    EXPECT_NEAR(Decibels(Peak(out) / (peak * 32767.0)), 0, 1.0) << peak;
    // RMS times the root of the sample count is the root of the summed squares. The silent padding
    // in the longer output adds nothing to that sum, whereas comparing plain RMS would make the
    // output look quieter.
    EXPECT_NEAR(
        Decibels(Rms(out) * std::sqrt(static_cast<double>(out.size())) /
                 (Rms(clip->samples) * std::sqrt(static_cast<double>(clip->samples.size())))),
        0, 1.0)
        << peak;
  }
}

// A limiter turns a sound down; a clipper flattens its tops, which is the
// crackle a player hears. Three loud sines in phase, held under the ceiling,
// still touch it only at their crests.
TEST(Mixer, ALimitedSoundKeepsItsShapeInsteadOfFlatTops) {
  Mixer mixer;
  // Three of these in phase sum to 2.55 times full scale, so the limiter has to work throughout.
  const auto clip = Sine(2, 0.85);
  for (int i = 0; i < 3; ++i)
    mixer.Play(mixer.OpenChannel(), clip, 1, true);
  Render(mixer, 0.2);  // past the first gain drop
  const auto out = Render(mixer, 1);
  const auto nearCeiling = std::count_if(out.begin(), out.end(), [](std::int16_t s) {
    return std::abs(static_cast<int>(s)) > 0.995 * kCeiling;
  });
  // The sound must still come close to the ceiling; one turned down too far would pass the
  // flat-top check without proving anything.
  EXPECT_GT(Peak(out), 0.98 * kCeiling);
  // A sine spends 6 % of its time above 0.995 of its crest; clipped at the
  // ceiling, this one would spend three quarters of it there.
  EXPECT_LT(static_cast<double>(nearCeiling) / static_cast<double>(out.size()), 0.1);
}

TEST(LookAheadLimiter, QuietSoundPassesUnchangedOnlyLate) {
  LookAheadLimiter limiter(kDefaultSampleRate);
  std::vector<float> in(2000);
  for (std::size_t i = 0; i < in.size(); ++i)
    in[i] = 0.8f * static_cast<float>(std::sin(0.05 * static_cast<double>(i)));
  // The limiter works in place, so the input is kept apart for comparison.
  std::vector<float> out = in;
  limiter.Process(out);
  const auto latency = static_cast<std::size_t>(limiter.Latency());
  ASSERT_GT(latency, 0u);
  // Output sample i is input sample i - latency. The first samples have no input counterpart yet
  // and are skipped.
  for (std::size_t i = latency; i < out.size(); ++i)
    ASSERT_FLOAT_EQ(out[i], in[i - latency]) << i;
  EXPECT_EQ(limiter.Gain(), 1.0f);
}

// A jump from quiet to four times full scale: the gain ramps down over the
// look-ahead instead of stepping, and no sample passes the ceiling.
TEST(LookAheadLimiter, AJumpInLevelIsMetByARampNotAStep) {
  LookAheadLimiter limiter(kDefaultSampleRate);
  const int window = limiter.Latency() + 1;
  float previousGain = 1;
  float largestStep = 0;
  float loudest = 0;
  for (int i = 0; i < 4000; ++i) {
    // Alternating sign at a constant magnitude of 4 keeps the level steady after the jump at
    // sample 1000, so the gain can settle.
    float sample = i < 1000 ? 0.1f : 4.0f * (i % 2 == 0 ? 1.0f : -1.0f);
    // Fed one sample at a time so that the gain can be read after each. The call overwrites the
    // sample with its limited output.
    limiter.Process(std::span<float>(&sample, 1));
    // Only falls in gain count: a rise gives a negative difference, which never beats the starting
    // 0.
    largestStep = std::max(largestStep, previousGain - limiter.Gain());
    previousGain = limiter.Gain();
    loudest = std::max(loudest, std::abs(sample));
  }
  EXPECT_LE(loudest, limiter.Ceiling());
  // Once settled, 4 times the gain lands on the ceiling.
  EXPECT_NEAR(limiter.Gain(), limiter.Ceiling() / 4, 1e-3);
  // The whole drop, 1 - ceiling/4, spread over the window.
  EXPECT_LE(largestStep, 1.0f / static_cast<float>(window) + 1e-4f);
}

TEST(Mixer, PitchIsHeardAsAFasterOrSlowerPlay) {
  for (const float pitch : {0.5f, 1.0f, 2.0f}) {
    Mixer mixer;
    const engine::ChannelId channel = mixer.OpenChannel();
    mixer.SetPitch(channel, pitch);
    mixer.Play(channel, Sine(0.1, 0.5), 1, false);
    // At pitch 2 the 0.1 s clip lasts 0.05 s, so it must still play at 0.045 s and be over at
    // 0.055 s. At pitch 0.5 the same checks fall at 0.195 s and 0.205 s.
    const double heard = 0.1 / pitch;
    Render(mixer, heard - 0.005);
    EXPECT_TRUE(mixer.IsPlaying(channel)) << pitch;
    Render(mixer, 0.01);
    EXPECT_FALSE(mixer.IsPlaying(channel)) << pitch;
  }
}

TEST(Mixer, AClipAtHalfTheRateLastsItsLength) {
  Mixer mixer;
  const engine::ChannelId channel = mixer.OpenChannel();
  // 11025 samples at 22050 a second last 0.5 s. Played as if made at 44100 they would end after
  // 0.25 s and fail the first check.
  mixer.Play(channel, Clip(std::vector<std::int16_t>(11025, 1000), 22050), 1, false);
  Render(mixer, 0.49);
  EXPECT_TRUE(mixer.IsPlaying(channel));
  Render(mixer, 0.02);
  EXPECT_FALSE(mixer.IsPlaying(channel));
}

// Cutting a sound off, muting it or replacing it mid-way clicks when the
// level jumps; the mixer glides instead.
TEST(Mixer, StoppingMutingOrReplacingASoundNeverJumps) {
  // A constant level has no steps of its own, so any step between neighbouring samples comes from
  // the mixer.
  const auto steady = Clip(std::vector<std::int16_t>(44100, 20000));
  const auto silence = Clip(std::vector<std::int16_t>(44100, 0));
  for (const int way : {0, 1, 2}) {
    Mixer mixer;
    const engine::ChannelId channel = mixer.OpenChannel();
    mixer.Play(channel, steady, 1, true);
    Render(mixer, 0.05);  // the clip's own start is a step, and not the point here
    auto out = Render(mixer, 0.05);
    if (way == 0) mixer.Stop(channel);
    if (way == 1) mixer.SetMute(channel, true);
    if (way == 2) mixer.Play(channel, silence, 1, true);
    const auto after = Render(mixer, 0.05);
    // Joined into one run so that the step across the moment of the change is measured too.
    out.insert(out.end(), after.begin(), after.end());
    int largestStep = 0;
    for (std::size_t i = 1; i < out.size(); ++i)
      largestStep = std::max(largestStep, std::abs(out[i] - out[i - 1]));
    // An abrupt cut would be a step of 20000. The bound forces the fall to take at least 14
    // samples, and the next check requires it to be over within 0.05 s.
    EXPECT_LT(largestStep, 1500) << way;
    EXPECT_LT(std::abs(out.back()), 20) << way;  // and it did go quiet
  }
}

TEST(Mixer, ChannelsAreNumberedBesideTheMusicAndUnknownOnesAreIgnored) {
  Mixer mixer;
  EXPECT_EQ(mixer.OpenChannel(), 0);
  EXPECT_EQ(mixer.OpenChannel(), 1);
  EXPECT_EQ(mixer.ChannelCount(), 2);
  mixer.Play(kMusicChannel, Sine(1, 0.3), 0.5f, true);
  // Channel 7 was never opened, so this play must have no effect, and asking about it must answer
  // false.
  mixer.Play(7, Sine(1, 0.3), 1, true);
  EXPECT_TRUE(mixer.IsPlaying(kMusicChannel));
  EXPECT_FLOAT_EQ(mixer.AudibleVolume(kMusicChannel), 0.5f);
  EXPECT_FALSE(mixer.IsPlaying(7));
  EXPECT_FALSE(mixer.IsPlaying(0));
  // A null clip is accepted and leaves the channel idle.
  mixer.Play(0, nullptr, 1, false);
  EXPECT_FALSE(mixer.IsPlaying(0));
}

TEST(Mixer, StartingAndMixingSoundsAllocatesNothing) {
  if (!testing_support::kCountsAllocations) GTEST_SKIP() << "allocations are not counted here";
  Mixer mixer;
  std::vector<engine::ChannelId> channels;
  for (int i = 0; i < 10; ++i)
    channels.push_back(mixer.OpenChannel());
  const auto clip = Sine(0.2, 0.8);
  std::vector<std::int16_t> out(2048);
  // Counting starts here, after the channels, clip and buffer exist, so only starting and mixing
  // are measured.
  const testing_support::AllocationCount count;
  for (int round = 0; round < 20; ++round) {
    for (const engine::ChannelId channel : channels)
      mixer.Play(channel, clip, 0.9f, false);
    // 2048 samples for 2 outputs are 1024 frames, about 23 ms at 44100 a second. The clip lasts
    // 0.2 s, so each later round replaces sounds still playing, and that path must not allocate
    // either.
    mixer.Render(out, 2);
  }
  EXPECT_EQ(count.Count(), 0);
}

}  // namespace
