// The whole game headless, as `pellmire --headless` plays it: the game scene
// with its store on a SQLite save, every panel and service, frames of 0.02 s
// back to back with nothing drawn. Beside it a bare Box2D world holding the
// same bodies, stepped in the same program. Three saves: mid-game (30 balls of
// the six kinds, level 150), crowded (160 scatter balls and their extra
// balls) and late-game (100 fast balls, level 4180). Prints frames per wall second, x real time and
// the ratio. Then the frame's cost as the work grows: 0, 10, 30, 100, 300 and
// 1000 basic balls on one level whose bricks outlast the measurement, and the
// cost of each ball above the empty field.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/scene_assembly.h"
#include "bench/bare_world.h"
#include "bench/bench_csv.h"
#include "bench/bench_runs.h"
#include "engine/core/context.h"
#include "engine/graphics/screen.h"
#include "engine/physics/physics_world.h"
#include "engine/prefs/sqlite_prefs.h"
#include "framework/save_keys.h"
#include "game/field/field_write_access.h"
#include "game/field/game_play_manager.h"
#include "game/state/data_manager.h"
#include "game/state/game_types.h"
#include "game/state/store_write_access.h"

namespace {

using namespace pellmire;

constexpr double kStep = engine::GameTime::kFixedStep;
constexpr int kRepetitions = 5;
constexpr int kWarmUpFrames = 1500;  // 30 s: the balls spread, the extra balls settle

// A saved whole number: the key, the index of an indexed key (-1 for none).
struct SavedInt {
  SaveKey key;
  int index;
  int value;
};

struct Save {
  const char* name;
  const char* key;  // of the figures
  std::vector<SavedInt> ints;
  int measuredFrames;
  int fieldBasicBalls = 0;  // basic balls the field gets at start beside the saved ones
};

const Save kMidGame{"mid-game save (30 balls of the six kinds, level 150)",
                    "mid-game",
                    {{SaveKey::GameLevel, -1, 150},
                     {SaveKey::BallCount, ToInt(BallType::BASIC), 5},
                     {SaveKey::BallCount, ToInt(BallType::PLASMA), 5},
                     {SaveKey::BallCount, ToInt(BallType::SNIPER), 5},
                     {SaveKey::BallCount, ToInt(BallType::SCATTER), 5},
                     {SaveKey::BallCount, ToInt(BallType::CANNON), 5},
                     {SaveKey::BallCount, ToInt(BallType::POISON), 5}},
                    2000};
// 160 balls need the ball limit's prestige upgrade at its top (30 + 5 x 26).
const Save kCrowded{"crowded save (160 scatter balls and their extra balls, level 150)",
                    "crowded",
                    {{SaveKey::GameLevel, -1, 150},
                     {SaveKey::BallCount, ToInt(BallType::SCATTER), 160},
                     {SaveKey::ExtraBallLevel, ToInt(BallType::SCATTER), 8},
                     {SaveKey::PrestigeLevel, ToInt(PrestigeType::MaxNumberOfBalls), 26}},
                    300};

// The autoplayer's save after 90 minutes from a fresh start: 100 balls with
// their speed upgrades, so that some 60 of them fly at 30 to 87 units/s, and
// levels of about a second each. Its Box2D step is the late game's cost.
// The late-game save's whole numbers: its level, its balls and their upgrades
// kind by kind (BASIC to POISON), and its prestige rows in their order.
std::vector<SavedInt> LateGameInts() {
  std::vector<SavedInt> ints{{SaveKey::GameLevel, -1, 4180},
                             {SaveKey::ExtraBallLevel, ToInt(BallType::SCATTER), 8},
                             {SaveKey::RangeLevel, ToInt(BallType::PLASMA), 8}};
  constexpr std::array kCounts{25, 24, 20, 14, 8, 9};
  constexpr std::array kSpeedLevels{14, 1, 9, 1, 10, 8};
  constexpr std::array kPowerLevels{48, 55, 68, 68, 78, 101};
  for (std::size_t i = 0; i < kShopBallTypes.size(); ++i) {
    const int kind = ToInt(kShopBallTypes[i]);
    ints.push_back({SaveKey::BallCount, kind, kCounts[i]});
    ints.push_back({SaveKey::SpeedLevel, kind, kSpeedLevels[i]});
    ints.push_back({SaveKey::PowerLevel, kind, kPowerLevels[i]});
  }
  constexpr std::array kPrestigeLevels{17, 3, 16, 4, 14};
  for (std::size_t row = 0; row < kPrestigeLevels.size(); ++row)
    ints.push_back({SaveKey::PrestigeLevel, static_cast<int>(row), kPrestigeLevels[row]});
  return ints;
}

const Save kLateGame{"late-game save (100 balls of the six kinds, fast, level 4180)", "late-game",
                     LateGameInts(), 500};

// Basic balls without upgrades at a level whose bricks take minutes of them
// to break: the same level, the same bricks, only the balls grow. The store
// holds no more than 160 balls, so the field is given them as it gives the
// saved ones at start.
constexpr std::array kScalingBalls{0, 10, 30, 100, 300, 1000};
constexpr int kScalingFrames = 300;
constexpr int kScalingRepetitions = 3;

Save ScalingSave(int balls) {
  return {"scaling", "scaling", {{SaveKey::GameLevel, -1, 4180}}, kScalingFrames, balls};
}

// A fresh folder, removed with everything in it at the end.
struct TempFolder {
  TempFolder() {
    char name[] = "/tmp/pellmire-bench-XXXXXX";
    if (mkdtemp(name) != nullptr) path = name;
  }
  ~TempFolder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::filesystem::path path;
};

// The game on a save of its own in a fresh folder (closed before the folder
// goes), warmed up.
struct HeadlessGame {
  explicit HeadlessGame(const Save& save) : ctx(11) {
    if (folder.path.empty()) return;
    auto opened = engine::SqlitePrefs::Open(folder.path, ctx.Clock());
    if (!opened.prefs) return;
    for (const SavedInt& saved : save.ints) {
      if (saved.index < 0) {
        opened.prefs->SetInt(SaveKeys::Name(saved.key), saved.value);
      } else {
        opened.prefs->SetInt(SaveKeys::Name(saved.key, saved.index), saved.value);
      }
    }
    ctx.SetPrefs(std::move(opened.prefs));
    // As a headless run: the screen a screenshot would have, nothing drawn.
    ctx.GetService<engine::Screen>().SetSize({540, 960});
    ctx.RegisterScene(kGameSceneName, AssembleGameScene);
    ctx.LoadScene(kGameSceneName);
    int frame = 0;
    if (save.fieldBasicBalls > 0) {
      for (; frame < kWarmUpFrames && !MutableField().fieldReady; ++frame)
        ctx.Frame(kStep);
      MutableField().InitSpawnBalls(MutableStore().GetTempBallData(BallType::BASIC),
                                    save.fieldBasicBalls);
    }
    for (; frame < kWarmUpFrames; ++frame)
      ctx.Frame(kStep);
    ready = true;
  }

  TempFolder folder;
  engine::Context ctx;
  bool ready = false;
};

std::map<std::string, std::pair<int, int>> gBodies;  // save key: game, bare at the copy
std::map<int, int> gLevelsPassed;                    // scaling balls: levels passed while timed

void RunGame(benchmark::State& state, const Save& save) {
  HeadlessGame game(save);
  if (!game.ready) {
    state.SkipWithError("the save could not be made");
    return;
  }
  const engine::PhysicsWorld& physics = game.ctx.GetService<engine::PhysicsWorld>();
  const int atStart = physics.BodyCount();
  for (auto _ : state)
    game.ctx.Frame(kStep);
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["bodies"] = atStart;
}

void RunBare(benchmark::State& state, const Save& save) {
  HeadlessGame game(save);
  if (!game.ready) {
    state.SkipWithError("the save could not be made");
    return;
  }
  const engine::PhysicsWorld& physics = game.ctx.GetService<engine::PhysicsWorld>();
  bench_physics::BareWorld bare(game.ctx.CurrentScene(), physics);
  const int gameBodies = physics.BodyCount();
  const int bareBodies = bare.world.GetBodyCount();
  gBodies[save.key] = {gameBodies, bareBodies};
  if (bareBodies != gameBodies) {
    state.SkipWithError(("the bare world holds " + std::to_string(bareBodies) +
                         " bodies, the game " + std::to_string(gameBodies))
                            .c_str());
    return;
  }
  for (auto _ : state)
    bare.world.Step(static_cast<float>(kStep), engine::PhysicsWorld::kVelocityIterations,
                    engine::PhysicsWorld::kPositionIterations);
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["bodies"] = bareBodies;
}

// The game with `balls` basic balls; notes whether the level moved on, which
// would time another field.
void RunScaling(benchmark::State& state, int balls) {
  HeadlessGame game(ScalingSave(balls));
  if (!game.ready) {
    state.SkipWithError("the save could not be made");
    return;
  }
  const int before = MutableStore().curLevel;
  for (auto _ : state)
    game.ctx.Frame(kStep);
  gLevelsPassed[balls] = MutableStore().curLevel - before;
  state.counters["bodies"] = game.ctx.GetService<engine::PhysicsWorld>().BodyCount();
}

void BM_GameMidGame(benchmark::State& state) {
  RunGame(state, kMidGame);
}
void BM_BareBox2DMidGame(benchmark::State& state) {
  RunBare(state, kMidGame);
}
void BM_GameCrowded(benchmark::State& state) {
  RunGame(state, kCrowded);
}
void BM_BareBox2DCrowded(benchmark::State& state) {
  RunBare(state, kCrowded);
}
void BM_GameLateGame(benchmark::State& state) {
  RunGame(state, kLateGame);
}
void BM_BareBox2DLateGame(benchmark::State& state) {
  RunBare(state, kLateGame);
}
// The console table, then per save: frames per wall second and x real time of
// the game and of bare Box2D, and the game's cost as a multiple of bare.
class GameReporter : public bench_runs::MedianConsole {
 public:
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [game, bare, save] :
         {std::tuple{"BM_GameMidGame", "BM_BareBox2DMidGame", &kMidGame},
          std::tuple{"BM_GameCrowded", "BM_BareBox2DCrowded", &kCrowded},
          std::tuple{"BM_GameLateGame", "BM_BareBox2DLateGame", &kLateGame}}) {
      if (!Has(game) || !Has(bare)) continue;
      // Microseconds per frame.
      const double g = Time(game);
      const double b = Time(bare);
      const auto [gameBodies, bareBodies] = gBodies[save->key];
      std::printf(
          "%s: the game %.0f frames per wall second, %.0f x real time; bare Box2D %.0f steps "
          "per wall second, %.0f x real time; the game costs %.2f x bare; bodies at the copy: "
          "game %d, bare %d\n",
          save->name, 1e6 / g, kStep * 1e6 / g, 1e6 / b, kStep * 1e6 / b, g / b, gameBodies,
          bareBodies);
      AddPair(save->key, "game", g, b, gameBodies, bareBodies);
    }
    ReportScaling();
  }

 private:
  static std::string ScalingName(int balls) { return "BM_GameScaling/" + std::to_string(balls); }

  // Microseconds per frame by balls, and each ball's share above the empty field.
  void ReportScaling() {
    if (!Has(ScalingName(0))) return;
    const double empty = Time(ScalingName(0));
    std::printf("frame cost by basic balls on one level (the empty field %.1f us):\n", empty);
    for (const int balls : kScalingBalls) {
      if (balls == 0 || !Has(ScalingName(balls))) continue;
      const double frame = Time(ScalingName(balls));
      const double perBall = (frame - empty) / balls;
      std::printf("  %4d balls: %8.1f us a frame, %6.3f us a ball%s\n", balls, frame, perBall,
                  gLevelsPassed[balls] != 0 ? " (the level moved on while timed)" : "");
      const std::string key = "scaling " + std::to_string(balls);
      figures.push_back({key + " us per frame", frame});
      figures.push_back({key + " us per ball", perBall});
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Each repetition starts the game again from the same seed and save and
  // times the same frames; the figures take the medians.
  bench_runs::RegisterFrames("BM_GameMidGame", BM_GameMidGame, kMidGame.measuredFrames,
                             kRepetitions);
  bench_runs::RegisterFrames("BM_BareBox2DMidGame", BM_BareBox2DMidGame, kMidGame.measuredFrames,
                             kRepetitions);
  bench_runs::RegisterFrames("BM_GameCrowded", BM_GameCrowded, kCrowded.measuredFrames,
                             kRepetitions);
  bench_runs::RegisterFrames("BM_BareBox2DCrowded", BM_BareBox2DCrowded, kCrowded.measuredFrames,
                             kRepetitions);
  bench_runs::RegisterFrames("BM_GameLateGame", BM_GameLateGame, kLateGame.measuredFrames,
                             kRepetitions);
  bench_runs::RegisterFrames("BM_BareBox2DLateGame", BM_BareBox2DLateGame, kLateGame.measuredFrames,
                             kRepetitions);
  for (const int balls : kScalingBalls) {
    benchmark::RegisterBenchmark(("BM_GameScaling/" + std::to_string(balls)).c_str(),
                                 [balls](benchmark::State& state) { RunScaling(state, balls); })
        ->Iterations(kScalingFrames)
        ->Repetitions(kScalingRepetitions)
        ->Unit(benchmark::kMicrosecond);
  }
  GameReporter reporter;
  return bench_runs::Main(argc, argv, "bench_game", reporter);
}
