// One frame of the crowded field (160 scatter balls with their extra balls,
// level 150) drawn by the field's view with the offscreen software renderer
// at 1080 x 1920, with trails off and on. Prints frames per second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "app/scene_assembly.h"
#include "bench/bench_csv.h"
#include "engine/core/context.h"
#include "engine/core/memory_prefs.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sdl/sdl_renderer.h"
#include "framework/save_keys.h"
#include "game/field/game_play_manager.h"
#include "game/field/view/field_view.h"
#include "game/field/view/game_camera.h"

namespace {

using namespace pellmire;

constexpr engine::PixelSize kScreen{1080, 1920};

// The crowded field of bench_field, on its own context, warmed up for 30 s so
// the extra balls have reached their steady number.
struct CrowdedField {
  explicit CrowdedField(bool trails) : ctx(11) {
    auto prefs = std::make_unique<engine::MemoryPrefs>();
    prefs->SetInt(SaveKeys::Name(SaveKey::GameLevel), 150);
    prefs->SetInt(SaveKeys::Name(SaveKey::BallCount, ToInt(BallType::SCATTER)), 160);
    prefs->SetInt(SaveKeys::Name(SaveKey::ExtraBallLevel, ToInt(BallType::SCATTER)), 8);
    prefs->SetInt(SaveKeys::Name(SaveKey::ShowTrail), trails ? 1 : -1);
    ctx.SetPrefs(std::move(prefs));
    ctx.GetService<engine::Screen>().SetSize(kScreen);
    ctx.RegisterScene(kGameSceneName, AssembleGameScene);
    ctx.LoadScene(kGameSceneName);
    for (int i = 0; i < 1500; ++i)
      ctx.Frame(engine::GameTime::kFixedStep);
  }
  engine::Context ctx;
};

void DrawFrames(benchmark::State& state, bool trails) {
  CrowdedField crowded(trails);
  std::string error;
  auto renderer = engine::SdlRenderer::CreateOffscreen(kScreen, &error);
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  FieldView view;
  const engine::Camera2D& camera = GameCamera::Instance().WorldCamera();
  const auto frame = [&] {
    renderer->BeginFrame(FieldView::kBackground);
    view.Draw(*renderer, camera);
    renderer->EndFrame();
  };
  frame();  // the glyph atlas fills on the first frame
  for (auto _ : state)
    frame();
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["balls"] = view.LastFrame().balls;
  state.counters["trails"] = view.LastFrame().trails;
  state.counters["draw_calls"] = static_cast<double>(renderer->DrawCallCount());
}

void BM_CrowdedFieldFrame(benchmark::State& state) {
  DrawFrames(state, false);
}
void BM_CrowdedFieldFrameWithTrails(benchmark::State& state) {
  DrawFrames(state, true);
}
BENCHMARK(BM_CrowdedFieldFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CrowdedFieldFrameWithTrails)->Unit(benchmark::kMillisecond)->UseRealTime();

// The usual table, then the frames per second of each.
class FpsReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const auto fps = run.counters.find("fps");
      const auto balls = run.counters.find("balls");
      if (fps != run.counters.end() && balls != run.counters.end()) {
        lines_.push_back({run.benchmark_name(), fps->second.value, balls->second.value});
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const Line& line : lines_) {
      std::printf(
          "%s: crowded field at 1080x1920 in software, %.0f balls: %.1f frames per second\n",
          line.name.c_str(), line.balls, line.fps);
    }
  }

 private:
  struct Line {
    std::string name;
    double fps;
    double balls;
  };
  std::vector<Line> lines_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::string csv = bench_csv::TakePath(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FpsReporter reporter;
  const bool recorded = bench_csv::RunAndRecord(csv, "bench_field_render", reporter);
  benchmark::Shutdown();
  return recorded ? 0 : 1;
}
