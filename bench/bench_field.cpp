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
constexpr int kRepetitions = 5;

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

// The same bodies in a bare Box2D world: a copy of every body the field's
// physics world holds at the moment of the copy, whatever made it (bricks, the
// gold or boss brick, walls, bumps, balls with the cannon's trigger, splashes
// that are growing). Each gets its type, place and velocity; each of its
// fixtures the shape, material and sensor flag of its collider and the
// category and mask bits of its node's layer, as the engine builds them. What
// the bare world lacks is the game: bricks that break and levels laid out
// again, balls that come and go, splashes that grow.
struct BareWorld {
  explicit BareWorld(const engine::Scene& scene, const engine::PhysicsWorld& physics)
      : world(b2Vec2(0, 0)) {
    world.SetAllowSleeping(false);  // as the engine's world
    std::map<const engine::Rigidbody2D*, b2Body*> bodies;
    // First the bodies of the rigidbodies, then the fixtures: a collider rides
    // on a rigidbody of its node or above it, or has a static body of its own.
    Walk(scene, [&](const engine::Node& node) {
      for (const auto& component : node.Components()) {
        const auto* rb = dynamic_cast<const engine::Rigidbody2D*>(component.get());
        if (rb == nullptr || !rb->HasBody()) continue;
        b2BodyDef def;
        def.type = rb->IsFrozen() ? b2_staticBody : engine::ToBox2D(rb->Type());
        const engine::Vec2 at = rb->Position();
        def.position.Set(at.x, at.y);
        const engine::Vec2 v = rb->Velocity();
        if (def.type != b2_staticBody) def.linearVelocity.Set(v.x, v.y);
        def.fixedRotation = rb->FixedRotation();
        def.bullet = rb->IsBullet();
        bodies[rb] = world.CreateBody(&def);
      }
    });
    Walk(scene, [&](const engine::Node& node) {
      for (const auto& component : node.Components()) {
        const auto* collider = dynamic_cast<const engine::Collider2D*>(component.get());
        if (collider == nullptr || !collider->HasFixture()) continue;
        const engine::Vec3 scale = node.LossyScale();
        engine::Vec2 center{collider->Offset().x * scale.x, collider->Offset().y * scale.y};
        b2Body* body = nullptr;
        if (const engine::Rigidbody2D* rb = collider->AttachedRigidbody()) {
          body = bodies.at(rb);
          center += (node.Position() - rb->GetNode().Position()).XY();
        } else {
          b2BodyDef def;
          def.position.Set(node.Position().x, node.Position().y);
          body = world.CreateBody(&def);
        }
        const int layer = engine::PhysicsLayers::Clamp(node.Layer());
        b2FixtureDef fixture;
        fixture.friction = collider->Friction();
        fixture.restitution = collider->Restitution();
        fixture.restitutionThreshold = engine::PhysicsWorld::kRestitutionThreshold;
        fixture.density = collider->Density();
        fixture.isSensor = collider->IsTrigger();
        fixture.filter.categoryBits = static_cast<std::uint16_t>(1u << layer);
        fixture.filter.maskBits = 0;
        for (int other = 0; other < engine::PhysicsLayers::kCount; ++other) {
          if (physics.LayersCollide(layer, other)) {
            fixture.filter.maskBits |= static_cast<std::uint16_t>(1u << other);
          }
        }
        const float minExtent = engine::PhysicsWorld::kMinShapeExtent;
        b2CircleShape circleShape;
        b2PolygonShape boxShape;
        if (const auto* circle = dynamic_cast<const engine::CircleCollider2D*>(collider)) {
          circleShape.m_p.Set(center.x, center.y);
          circleShape.m_radius =
              std::max(std::abs(circle->Radius()) * std::max(std::abs(scale.x), std::abs(scale.y)),
                       minExtent);
          fixture.shape = &circleShape;
        } else if (const auto* box = dynamic_cast<const engine::BoxCollider2D*>(collider)) {
          boxShape.SetAsBox(std::max(std::abs(box->Size().x * scale.x) / 2, minExtent),
                            std::max(std::abs(box->Size().y * scale.y) / 2, minExtent),
                            b2Vec2(center.x, center.y), 0.0f);
          fixture.shape = &boxShape;
        } else {
          continue;
        }
        body->CreateFixture(&fixture);
      }
    });
  }

  static void Walk(const engine::Scene& scene, const std::function<void(const engine::Node&)>& f) {
    const std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
      f(node);
      for (const auto& child : node.Children())
        visit(*child);
    };
    for (const auto& root : scene.Roots())
      visit(*root);
  }

  b2World world;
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
  BareWorld bare(playing.ctx.CurrentScene(), physics);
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
// Each repetition starts a new field from the same seed and times the same
// frames; the ratio takes the medians.
BENCHMARK(BM_FieldMidGame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kMidGame.measuredFrames)
    ->Repetitions(kRepetitions);
BENCHMARK(BM_BareBox2DMidGame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kMidGame.measuredFrames)
    ->Repetitions(kRepetitions);
BENCHMARK(BM_FieldCrowded)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kCrowded.measuredFrames)
    ->Repetitions(kRepetitions);
BENCHMARK(BM_BareBox2DCrowded)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kCrowded.measuredFrames)
    ->Repetitions(kRepetitions);

// Prints the console table, then the field's cost as a multiple of bare Box2D.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) {
        failed = true;
        continue;
      }
      // With --benchmark_repetitions the median of the repetitions counts.
      const std::string name = run.run_name.function_name;
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name == "median") median_[name] = run.GetAdjustedRealTime();
      } else {
        perStep_[name] = run.GetAdjustedRealTime();
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [field, bare, label, frames] :
         {std::tuple{"BM_FieldMidGame", "BM_BareBox2DMidGame", kMidGame.name,
                     kMidGame.measuredFrames},
          std::tuple{"BM_FieldCrowded", "BM_BareBox2DCrowded", kCrowded.name,
                     kCrowded.measuredFrames}}) {
      if (!perStep_.contains(field) || !perStep_.contains(bare)) continue;
      const double f = median_.contains(field) ? median_[field] : perStep_[field];
      const double b = median_.contains(bare) ? median_[bare] : perStep_[bare];
      const BodyCounts& n = gBodies[label];
      std::printf(
          "%s: field %.0f x real time, bare Box2D %.0f x real time, field costs %.2f x bare; "
          "bodies at the copy: field %d, bare %d; the field over its %d timed frames: %d to %d, "
          "%.0f on average\n",
          label, kStep * 1e6 / f, kStep * 1e6 / b, f / b, n.field, n.bare, frames, n.fieldRunStart,
          n.fieldRunEnd, n.fieldRunMean);
    }
  }

  bool failed = false;

 private:
  std::map<std::string, double> perStep_;
  std::map<std::string, double> median_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.failed ? 1 : 0;
}
