// One field frame at 1080 x 1920 with the offscreen software renderer: 300
// bricks with their hit points written on them and 160 balls. The baseline
// draws the same frame with bare SDL the obvious way (SDL's rectangle call,
// each number rendered by SDL_ttf into a fresh texture every frame); the
// ratio shows what the batching and the glyph atlas buy.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "bench/bench_csv.h"
#include "engine/graphics/font_file.h"
#include "engine/graphics/sdl/sdl_renderer.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kColumns = 15;
constexpr int kRows = 20;
constexpr int kBalls = 160;
// Fifteen columns of 68 starting at x = 30 put the right edge of the last brick at 30 + 14 * 68 +
// 62 = 1044, inside the width of 1080. Widening a cell or adding a column needs that sum redone.
constexpr float kCell = 68;
constexpr float kTextSize = 26;

struct Brick {
  engine::Rect rect;
  engine::Color color;
  // Held as ready text so that formatting the number stays out of the timed frames of both
  // benchmarks.
  std::string hp;
};

struct Ball {
  engine::Vec2 position;
  float radius;
  engine::Color color;
};

// Builds the same grid on each call, so both benchmarks draw identical bricks. The index i runs
// from 0 to 299 and picks one of nine colors and a distinct number: i = 0 shows 1000, i = 299
// shows 1000 + 299 * 37 = 12063.
std::vector<Brick> MakeBricks() {
  std::vector<Brick> bricks;
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kColumns; ++col) {
      const int i = row * kColumns + col;
      const float hue = static_cast<float>(i % 9) / 9.0f;
      bricks.push_back({{30 + col * kCell, 200 + row * kCell, kCell - 6, kCell - 6},
                        {0.5f + 0.5f * hue, 0.3f + 0.4f * (1 - hue), 0.4f, 1},
                        std::to_string(1000 + i * 37)});
    }
  }
  return bricks;
}

// Scatters the balls without a random generator, so runs stay comparable. The remainders keep
// centers within x 40 to 1039 and y 150 to 1749; ball 11 lands at x = 40 + 1067 % 1000 = 107 and y
// = 150 + 671 = 821.
std::vector<Ball> MakeBalls() {
  std::vector<Ball> balls;
  for (int i = 0; i < kBalls; ++i) {
    balls.push_back(
        {{static_cast<float>(40 + (i * 97) % 1000), static_cast<float>(150 + (i * 61) % 1600)},
         12,
         {1, 1, 1, 1}});
  }
  return balls;
}

void DrawField(engine::SdlRenderer& r, const std::vector<Brick>& bricks,
               const std::vector<Ball>& balls, float cornerRadius) {
  r.BeginFrame({0.05f, 0.05f, 0.08f, 1});
  for (const Brick& b : bricks)
    r.FillRect(b.rect, b.color, cornerRadius);
  const engine::TextStyle style{
      kTextSize, {1, 1, 1, 1}, engine::HAlign::Center, engine::VAlign::Middle};
  // A second pass over the bricks keeps all fills together and all texts together, and puts each
  // number on top of its brick.
  for (const Brick& b : bricks)
    r.DrawText(b.hp, b.rect.Center(), style);
  for (const Ball& ball : balls)
    r.FillCircle(ball.position, ball.radius, ball.color);
  r.EndFrame();
}

// range(0): the bricks' corner radius; 0 draws square bricks as the baseline does.
void BM_FieldFrame(benchmark::State& state) {
  const auto cornerRadius = static_cast<float>(state.range(0));
  std::string error;
  auto renderer = engine::SdlRenderer::CreateOffscreen({kWidth, kHeight}, &error);
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  const auto bricks = MakeBricks();
  const auto balls = MakeBalls();
  DrawField(*renderer, bricks, balls, cornerRadius);  // the atlas fills on the first frame
  for (auto _ : state)
    DrawField(*renderer, bricks, balls, cornerRadius);
  // The rate counter divides the iterations by the elapsed time, which is wall time because of
  // UseRealTime: 500 frames in 4 s give 125.
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draw_calls"] = static_cast<double>(renderer->DrawCallCount());
}
// The argument and UseRealTime become part of the reported name, as in
// "BM_FieldFrame/6/real_time", and FpsReporter looks the results up by those exact strings.
BENCHMARK(BM_FieldFrame)->Arg(6)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FieldFrameBareSdl(benchmark::State& state) {
  const engine::FontLookup font = engine::FindDefaultFont();
  if (!font.Found()) {
    state.SkipWithError(font.error.c_str());
    return;
  }
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  TTF_Init();
  TTF_Font* ttf = TTF_OpenFont(font.path.c_str(), static_cast<int>(kTextSize));
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  const auto bricks = MakeBricks();
  const auto balls = MakeBalls();
  // Reused for every ball; clear() keeps the capacity, so the vector stops allocating once it has
  // held one ball's 60 vertices.
  std::vector<SDL_Vertex> fan;
  for (auto _ : state) {
    // The background of DrawField in bytes: 0.05 * 255 = 12.75 becomes 13 and 0.08 * 255 = 20.4
    // becomes 20.
    SDL_SetRenderDrawColor(renderer, 13, 13, 20, 255);
    SDL_RenderClear(renderer);
    for (const Brick& b : bricks) {
      SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(b.color.r * 255),
                             static_cast<Uint8>(b.color.g * 255),
                             static_cast<Uint8>(b.color.b * 255), 255);
      const SDL_FRect rect{b.rect.x, b.rect.y, b.rect.width, b.rect.height};
      SDL_RenderFillRectF(renderer, &rect);
    }
    for (const Brick& b : bricks) {
      // The cost being measured: a surface and a texture are made and destroyed for each of the
      // 300 numbers in every frame.
      SDL_Surface* text = TTF_RenderUTF8_Blended(ttf, b.hp.c_str(), {255, 255, 255, 255});
      SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, text);
      const engine::Vec2 c = b.rect.Center();
      // Takes the size of the rendered text, so the copy isn't scaled, and centers it: a 40 x 30
      // text on the brick centered at (61, 231) starts at (41, 216).
      const SDL_FRect dst{c.x - static_cast<float>(text->w) / 2,
                          c.y - static_cast<float>(text->h) / 2, static_cast<float>(text->w),
                          static_cast<float>(text->h)};
      SDL_RenderCopyF(renderer, texture, nullptr, &dst);
      SDL_DestroyTexture(texture);
      SDL_FreeSurface(text);
    }
    for (const Ball& ball : balls) {
      fan.clear();
      constexpr int kSegments = 20;
      const SDL_Color white{255, 255, 255, 255};
      // Each step adds a separate triangle of center and two rim points, 18 degrees wide. The last
      // one ends at the full turn, which closes the circle.
      for (int i = 0; i < kSegments; ++i) {
        const float a0 = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
        const float a1 = 2 * std::numbers::pi_v<float> * static_cast<float>(i + 1) / kSegments;
        fan.push_back({{ball.position.x, ball.position.y}, white, {0, 0}});
        fan.push_back({{ball.position.x + std::cos(a0) * ball.radius,
                        ball.position.y + std::sin(a0) * ball.radius},
                       white,
                       {0, 0}});
        fan.push_back({{ball.position.x + std::cos(a1) * ball.radius,
                        ball.position.y + std::sin(a1) * ball.radius},
                       white,
                       {0, 0}});
      }
      // Without an index list SDL reads the vertices three at a time, so their number must stay a
      // multiple of three.
      SDL_RenderGeometry(renderer, nullptr, fan.data(), static_cast<int>(fan.size()), nullptr, 0);
    }
    // SDL may queue draw commands; flushing makes their work happen inside the iteration that
    // issued them.
    SDL_RenderFlush(renderer);
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // The font has to be closed before TTF_Quit, and the renderer goes before the surface it draws
  // into.
  TTF_CloseFont(ttf);
  TTF_Quit();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_FieldFrameBareSdl)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints the usual table, then frames per second of both and their ratio.
class FpsReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // A benchmark skipped with an error returns before setting this counter, so it leaves no
      // entry.
      if (const auto found = run.counters.find("fps"); found != run.counters.end()) {
        fps_[run.benchmark_name()] = found->second.value;
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    // Indexing the map yields 0 for a benchmark that didn't run, for example one that was filtered
    // out.
    const double rounded = fps_["BM_FieldFrame/6/real_time"];
    const double square = fps_["BM_FieldFrame/0/real_time"];
    const double bare = fps_["BM_FieldFrameBareSdl/real_time"];
    // Compares square with square, since the baseline has no rounded corners: 120 fps against 40
    // gives 3.00. A missing baseline gives 0 instead of a division by zero.
    const double ratio = bare > 0 ? square / bare : 0.0;
    std::printf(
        "field frame 1080x1920, software: %.1f fps with rounded bricks, %.1f fps with square "
        "ones; bare SDL (square, no anti-aliasing, text rendered each frame): %.1f fps; "
        "square / bare = %.2f\n",
        rounded, square, bare, ratio);
  }

 private:
  std::map<std::string, double> fps_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::string csv = bench_csv::TakePath(argc, argv);
  benchmark::Initialize(&argc, argv);
  // Initialize has removed the flags it knows, so a leftover argument ends the program before a
  // benchmark runs.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FpsReporter reporter;
  const bool recorded = bench_csv::RunAndRecord(csv, "bench_render", reporter);
  benchmark::Shutdown();
  return recorded ? 0 : 1;
}
