// How long the game's sounds take to make at start: every effect, the music
// loop, and the whole set as SoundManager registers it.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_csv.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/clip_synthesis.h"
#include "engine/core/context.h"
#include "framework/game_sounds.h"
#include "framework/sound_type.h"

namespace {

void BM_AllEffects(benchmark::State& state) {
  for (auto _ : state) {
    // The total gives DoNotOptimize a result that depends on each clip, so the synthesis cannot be
    // dropped as unused.
    std::size_t samples = 0;
    for (const pellmire::SoundType type : pellmire::kAllSoundTypes) {
      samples += engine::SynthesizeClip(pellmire::SoundRecipe(type)).samples.size();
    }
    benchmark::DoNotOptimize(samples);
  }
}
// The unit affects the console table; Recorder converts the time to nanoseconds for the CSV line.
BENCHMARK(BM_AllEffects)->Unit(benchmark::kMillisecond);

void BM_MusicLoop(benchmark::State& state) {
  // Built outside the loop, so the timing covers the synthesis and not the making of the recipe.
  const engine::ClipRecipe recipe = pellmire::MusicLoopRecipe();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        engine::SynthesizeClip(recipe, pellmire::kMusicSampleRate).samples.data());
  }
}
BENCHMARK(BM_MusicLoop)->Unit(benchmark::kMillisecond);

void BM_RegisterGameSounds(benchmark::State& state) {
  for (auto _ : state) {
    // A fresh context each time means registration starts from a new audio service; making and
    // destroying the context is part of the measured time.
    engine::Context ctx;
    auto& audio = ctx.GetService<engine::AudioService>();
    pellmire::RegisterGameSounds(audio);
    benchmark::DoNotOptimize(audio.ClipCount());
  }
}
BENCHMARK(BM_RegisterGameSounds)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench_csv::ConsoleMain(argc, argv, "bench_clip_synthesis");
}
