// What mixing the game's sound costs, per second of audio: the game's mixer
// (float sum, resampling with pitch, look-ahead limiter) with one to eleven
// voices of the game's own clips, beside a bare 16-bit clamped sum of the same
// voices (no pitch, no limiter: what a plain mixer does) as the baseline.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/bench_csv.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/mixer.h"
#include "engine/core/context.h"
#include "framework/game_sounds.h"
#include "framework/sound_type.h"

namespace {

constexpr int kOutputChannels = 2;
constexpr int kBlockFrames = 1024;  // what SDL asks the game for at a time

// The game's effects, then the music loop, as many as asked.
std::vector<std::shared_ptr<const engine::AudioClip>> GameClips(int count) {
  engine::Context ctx;
  auto& audio = ctx.GetService<engine::AudioService>();
  pellmire::RegisterGameSounds(audio);
  std::vector<std::shared_ptr<const engine::AudioClip>> clips;
  clips.push_back(audio.LoadClip(pellmire::SoundPath(pellmire::kMusicLoopName)));
  for (const pellmire::SoundType type : pellmire::kAllSoundTypes) {
    if (type != pellmire::SoundType::None)
      clips.push_back(audio.LoadClip(pellmire::SoundPath(pellmire::Name(type))));
  }
  clips.resize(static_cast<std::size_t>(count));
  return clips;
}

void Report(benchmark::State& state) {
  // One iteration is one second of audio.
  state.counters["x_real_time"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_MixOneSecond(benchmark::State& state) {
  const auto clips = GameClips(static_cast<int>(state.range(0)));
  engine::Mixer mixer;
  for (std::size_t i = 0; i < clips.size(); ++i) {
    const engine::ChannelId channel = i == 0 ? engine::kMusicChannel : mixer.OpenChannel();
    mixer.SetPitch(channel, 1.0f + 0.01f * static_cast<float>(i));  // a hit's variation
    mixer.Play(channel, clips[i], 0.9f, true);
  }
  std::vector<std::int16_t> block(kBlockFrames * kOutputChannels);
  for (auto _ : state) {
    for (int done = 0; done < engine::kDefaultSampleRate; done += kBlockFrames) {
      mixer.Render(block, kOutputChannels);
      benchmark::DoNotOptimize(block.data());
    }
  }
  Report(state);
}
BENCHMARK(BM_MixOneSecond)->Arg(1)->Arg(4)->Arg(11)->Unit(benchmark::kMillisecond);

void BM_BareClampedSum(benchmark::State& state) {
  const auto clips = GameClips(static_cast<int>(state.range(0)));
  std::vector<std::size_t> positions(clips.size(), 0);
  std::vector<std::int16_t> block(kBlockFrames * kOutputChannels);
  for (auto _ : state) {
    for (int done = 0; done < engine::kDefaultSampleRate; done += kBlockFrames) {
      std::fill(block.begin(), block.end(), std::int16_t{0});
      for (std::size_t v = 0; v < clips.size(); ++v) {
        const auto& samples = clips[v]->samples;
        for (std::size_t f = 0; f < kBlockFrames; ++f) {
          const int sample = samples[positions[v]] * 115 / 128;
          positions[v] = (positions[v] + 1) % samples.size();
          for (int c = 0; c < kOutputChannels; ++c) {
            std::int16_t& out = block[f * kOutputChannels + static_cast<std::size_t>(c)];
            out = static_cast<std::int16_t>(std::clamp(out + sample, -32768, 32767));
          }
        }
      }
      benchmark::DoNotOptimize(block.data());
    }
  }
  Report(state);
}
BENCHMARK(BM_BareClampedSum)->Arg(1)->Arg(4)->Arg(11)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench_csv::ConsoleMain(argc, argv, "bench_mix");
}
