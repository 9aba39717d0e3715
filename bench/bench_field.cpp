// One frame of a playing field, beside a bare Box2D world holding the
// same bodies with the same settings, stepped in the same program. The field
// runs the whole frame: physics, contact dispatch, bricks, balls, splashes,
// layouts and the store.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "bench/bare_world.h"
#include "bench/bench_csv.h"
#include "bench/bench_runs.h"
#include "engine/core/context.h"
#include "engine/core/memory_prefs.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/physics/box2d_types.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "framework/save_keys.h"
#include "game/field/field_scene.h"
#include "game/field/game_play_manager.h"
#include "game/state/data_manager.h"

namespace {

using namespace pellmire;

constexpr double kStep = engine::GameTime::kFixedStep;
constexpr int kRepetitions = 7;

// Both worlds of a setup are timed over the same frames: measuredFrames after
// the warm-up, from the moment of the copy. A field plays on while it is timed
// (extra balls end at bricks, levels break and are laid out again), so a
// window chosen by the timer would time another field at every run.
struct Setup {
  const char* name;
  int level;
  std::map<BallType, int> balls;
  int extraBallLevel = 1;
  int measuredFrames = 250;
};

const Setup kMidGame{"mid-game (30 mixed balls, level 150)",
                     150,
                     {{BallType::BASIC, 5},
                      {BallType::PLASMA, 5},
                      {BallType::SNIPER, 5},
                      {BallType::SCATTER, 5},
                      {BallType::CANNON, 5},
                      {BallType::POISON, 5}},
                     1,
                     1000};
const Setup kCrowded{
    "crowded (160 scatter balls and their extra balls)", 150, {{BallType::SCATTER, 160}}, 8, 250};

// A field on its own engine context, warmed up until its balls have spread.
struct PlayingField {
  explicit PlayingField(const Setup& setup) : ctx(11) {
    auto prefs = std::make_unique<engine::MemoryPrefs>();
    prefs->SetInt(SaveKeys::Name(SaveKey::GameLevel), setup.level);
    for (const auto& [kind, count] : setup.balls) {
      prefs->SetInt(SaveKeys::Name(SaveKey::BallCount, ToInt(kind)), count);
    }
    prefs->SetInt(SaveKeys::Name(SaveKey::ExtraBallLevel, ToInt(BallType::SCATTER)),
                  setup.extraBallLevel);
    // More than 30 balls need the ball limit's prestige upgrade: 30 + 5 a level.
    int ballCount = 0;
    for (const auto& [kind, count] : setup.balls)
      ballCount += count;
    const int limitLevel = std::clamp((ballCount - 30 + 4) / 5, 0, 26);
    prefs->SetInt(SaveKeys::Name(SaveKey::PrestigeLevel, ToInt(PrestigeType::MaxNumberOfBalls)),
                  limitLevel);
    ctx.SetPrefs(std::move(prefs));
    // The field alone, as the game scene starts it: the store, then the field
    // on the default corners. No panels and no drawing: this measures the field.
    engine::Scene& scene = ctx.CurrentScene();
    DataManager& store = scene.CreateNode("DataManager").AddComponent<DataManager>();
    DataManager::SetInstance(&store);
    store.Init();
    GamePlayManager& field = BuildPlayField(scene);
    const FieldCorners c = DefaultPortraitCorners();
    field.SetCornerPoint(c.topLeft, c.topRight, c.bottomLeft, c.bottomRight);
    // 30 s: set up, spread out, and let the extra balls reach their steady number.
    for (int i = 0; i < 1500; ++i)
      ctx.Frame(kStep);
  }
  engine::Context ctx;
};

// Body counts of both worlds at the moment of the copy; the field's measured
// run starts from the same moment (same seed, same warm-up), and its mean over
// the measured frames shows how its bodies come and go as it plays.
struct BodyCounts {
  int field = 0;  // at the copy
  int bare = 0;   // at the copy
  int fieldRunStart = 0;
  int fieldRunEnd = 0;
  double fieldRunMean = 0;
};
std::map<std::string, BodyCounts> gBodies;

void RunField(benchmark::State& state, const Setup& setup) {
  PlayingField playing(setup);
  const engine::PhysicsWorld& physics = playing.ctx.GetService<engine::PhysicsWorld>();
  const int atStart = physics.BodyCount();
  double bodyFrames = 0;
  for (auto _ : state) {
    playing.ctx.Frame(kStep);
    bodyFrames += physics.BodyCount();
  }
  state.counters["game_s_per_wall_s"] = benchmark::Counter(
      kStep * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["bodies"] = atStart;
  const double mean =
      bodyFrames / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
  state.counters["bodies_mean"] = mean;
  gBodies[setup.name].fieldRunStart = atStart;
  gBodies[setup.name].fieldRunEnd = physics.BodyCount();
  gBodies[setup.name].fieldRunMean = mean;
}

void RunBare(benchmark::State& state, const Setup& setup) {
  PlayingField playing(setup);
  const engine::PhysicsWorld& physics = playing.ctx.GetService<engine::PhysicsWorld>();
  bench_physics::BareWorld bare(playing.ctx.CurrentScene(), physics);
  const int fieldBodies = physics.BodyCount();
  const int bareBodies = bare.world.GetBodyCount();
  gBodies[setup.name].field = fieldBodies;
  gBodies[setup.name].bare = bareBodies;
  if (bareBodies != fieldBodies) {
    state.SkipWithError(("the bare world holds " + std::to_string(bareBodies) +
                         " bodies, the field " + std::to_string(fieldBodies))
                            .c_str());
    return;
  }
  for (auto _ : state)
    bare.world.Step(static_cast<float>(kStep), engine::PhysicsWorld::kVelocityIterations,
                    engine::PhysicsWorld::kPositionIterations);
  state.counters["game_s_per_wall_s"] = benchmark::Counter(
      kStep * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["bodies"] = bareBodies;
}

void BM_FieldMidGame(benchmark::State& state) {
  RunField(state, kMidGame);
}
void BM_BareBox2DMidGame(benchmark::State& state) {
  RunBare(state, kMidGame);
}
void BM_FieldCrowded(benchmark::State& state) {
  RunField(state, kCrowded);
}
void BM_BareBox2DCrowded(benchmark::State& state) {
  RunBare(state, kCrowded);
}
// Prints the console table, then the field's cost as a multiple of bare Box2D.
class RatioReporter : public bench_runs::MedianConsole {
 public:
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [field, bare, label, frames] :
         {std::tuple{"BM_FieldMidGame", "BM_BareBox2DMidGame", kMidGame.name,
                     kMidGame.measuredFrames},
          std::tuple{"BM_FieldCrowded", "BM_BareBox2DCrowded", kCrowded.name,
                     kCrowded.measuredFrames}}) {
      if (!Has(field) || !Has(bare)) continue;
      const double f = Time(field);
      const double b = Time(bare);
      const BodyCounts& n = gBodies[label];
      std::printf(
          "%s: field %.0f x real time, bare Box2D %.0f x real time, field costs %.2f x bare; "
          "bodies at the copy: field %d, bare %d; the field over its %d timed frames: %d to %d, "
          "%.0f on average\n",
          label, kStep * 1e6 / f, kStep * 1e6 / b, f / b, n.field, n.bare, frames, n.fieldRunStart,
          n.fieldRunEnd, n.fieldRunMean);
      const std::string key = field == std::string("BM_FieldMidGame") ? "mid-game" : "crowded";
      AddPair(key, "field", f, b, n.field, n.bare);
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Each repetition starts a new field from the same seed and times the same
  // frames; the ratio takes the medians.
  bench_runs::RegisterFrames("BM_FieldMidGame", BM_FieldMidGame, kMidGame.measuredFrames,
                             kRepetitions);
  bench_runs::RegisterFrames("BM_BareBox2DMidGame", BM_BareBox2DMidGame, kMidGame.measuredFrames,
                             kRepetitions);
  bench_runs::RegisterFrames("BM_FieldCrowded", BM_FieldCrowded, kCrowded.measuredFrames,
                             kRepetitions);
  bench_runs::RegisterFrames("BM_BareBox2DCrowded", BM_BareBox2DCrowded, kCrowded.measuredFrames,
                             kRepetitions);
  RatioReporter reporter;
  return bench_runs::Main(argc, argv, "bench_field", reporter);
}
