// One frame of a playing field, beside a bare Box2D world holding the
// same bodies with the same settings, stepped in the same program. The field
// runs the whole frame: physics, contact dispatch, bricks, balls, splashes,
// layouts and the store.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "engine/core/context.h"
#include "engine/core/memory_prefs.h"
#include "engine/core/node.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "framework/uconst.h"
#include "game/field/base_ball.h"
#include "game/field/brick.h"
#include "game/field/field_scene.h"
#include "game/field/game_play_manager.h"
#include "game/state/data_manager.h"

namespace {

using namespace pellmire;

constexpr double kStep = engine::GameTime::kFixedStep;

struct Setup {
  const char* name;
  int level;
  std::map<BallType, int> balls;
  int extraBallLevel = 1;
};

const Setup kMidGame{"mid-game (30 mixed balls, level 150)",
                     150,
                     {{BallType::BASIC, 5},
                      {BallType::PLASMA, 5},
                      {BallType::SNIPER, 5},
                      {BallType::SCATTER, 5},
                      {BallType::CANNON, 5},
                      {BallType::POISON, 5}}};
const Setup kCrowded{
    "crowded (160 scatter balls and their extra balls)", 150, {{BallType::SCATTER, 160}}, 8};

// A field on its own engine context, warmed up until its balls have spread.
struct PlayingField {
  explicit PlayingField(const Setup& setup) : ctx(11) {
    auto prefs = std::make_unique<engine::MemoryPrefs>();
    prefs->SetInt(UConst::Key_GameLevel, setup.level);
    for (const auto& [kind, count] : setup.balls) {
      prefs->SetInt(UConst::Key(UConst::Key_BallCount, ToInt(kind)), count);
    }
    prefs->SetInt(UConst::Key(UConst::Key_ExtraBallLevel, ToInt(BallType::SCATTER)),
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

// The same bodies in a bare Box2D world: standing bricks, walls and bumps as
// static bodies, every live ball a dynamic circle with its velocity (and the
// cannon's trigger). Balls do not collide with balls; continuous collision as
// Box2D does it by default. What the bare world lacks is the game: bricks that
// break and levels laid out again, splashes that come and go.
struct BareWorld {
  explicit BareWorld(const GamePlayManager& field) : world(b2Vec2(0, 0)) {
    const auto addBox = [&](engine::Vec3 at, engine::Vec2 size) {
      b2BodyDef def;
      def.position.Set(at.x, at.y);
      b2Body* body = world.CreateBody(&def);
      b2PolygonShape box;
      box.SetAsBox(size.x / 2, size.y / 2);
      body->CreateFixture(&box, 0);
    };
    for (const Brick* brick : field.bricksList) {
      if (!brick->IsHide()) addBox(brick->GetNode().Position(), brick->size);
    }
    // The four walls, as the field placed and sized them.
    for (const engine::Node* wall : field.walls) {
      if (const auto* box = wall->GetComponent<engine::BoxCollider2D>()) {
        addBox(wall->Position(), box->Size());
      }
    }
    // The bumps along the edges: static circles under the corner markers.
    for (const engine::Node* marker :
         {field.topLeft, field.topRight, field.bottomLeft, field.bottomRight}) {
      for (const auto& child : marker->Children()) {
        const auto* circle = child->GetComponent<engine::CircleCollider2D>();
        if (circle == nullptr) continue;
        b2BodyDef def;
        def.position.Set(child->Position().x, child->Position().y);
        b2CircleShape shape;
        shape.m_radius = circle->Radius();
        world.CreateBody(&def)->CreateFixture(&shape, 0);
      }
    }
    const auto addBall = [&](const BaseBall& ball) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.fixedRotation = true;
      const engine::Vec3 at = ball.GetNode().Position();
      def.position.Set(at.x, at.y);
      const engine::Vec2 v = ball.Velocity();
      def.linearVelocity.Set(v.x, v.y);
      b2Body* body = world.CreateBody(&def);
      b2CircleShape circle;
      circle.m_radius = kBallRadiusCells * field.cellHeight;
      b2FixtureDef fixture;
      fixture.shape = &circle;
      fixture.density = 1;
      fixture.friction = 0;
      fixture.restitution = 1;
      fixture.restitutionThreshold = 0;
      fixture.filter.groupIndex = -1;  // balls never touch balls
      body->CreateFixture(&fixture);
      if (ball.cannonTrigger != nullptr && ball.cannonTrigger->ActiveSelf()) {
        b2CircleShape reach;
        reach.m_radius = circle.m_radius * kCannonTriggerScale;
        b2FixtureDef trigger;
        trigger.shape = &reach;
        trigger.isSensor = true;
        trigger.filter.groupIndex = -1;
        body->CreateFixture(&trigger);
      }
      ++balls;
    };
    for (const BaseBall* ball : field.ballList) {
      addBall(*ball);
      for (const BaseBall* extra : ball->extraBallList)
        addBall(*extra);
    }
  }
  b2World world;
  int balls = 0;
};

void RunField(benchmark::State& state, const Setup& setup) {
  PlayingField playing(setup);
  for (auto _ : state)
    playing.ctx.Frame(kStep);
  state.counters["game_s_per_wall_s"] = benchmark::Counter(
      kStep * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["balls"] = static_cast<double>(GamePlayManager::Instance().ballList.size() +
                                                GamePlayManager::Instance().LiveExtraBallCount());
}

void RunBare(benchmark::State& state, const Setup& setup) {
  PlayingField playing(setup);
  BareWorld bare(GamePlayManager::Instance());
  for (auto _ : state)
    bare.world.Step(static_cast<float>(kStep), 8, 3);
  state.counters["game_s_per_wall_s"] = benchmark::Counter(
      kStep * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["balls"] = bare.balls;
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
BENCHMARK(BM_FieldMidGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareBox2DMidGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldCrowded)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareBox2DCrowded)->Unit(benchmark::kMicrosecond);

// Prints the console table, then the field's cost as a multiple of bare Box2D.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      perStep_[run.benchmark_name()] = run.GetAdjustedRealTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [field, bare, label] :
         {std::tuple{"BM_FieldMidGame", "BM_BareBox2DMidGame", kMidGame.name},
          std::tuple{"BM_FieldCrowded", "BM_BareBox2DCrowded", kCrowded.name}}) {
      if (!perStep_.contains(field) || !perStep_.contains(bare)) continue;
      const double f = perStep_[field];
      const double b = perStep_[bare];
      std::printf(
          "%s: field %.0f x real time, bare Box2D %.0f x real time, field costs %.2f x bare\n",
          label, kStep * 1e6 / f, kStep * 1e6 / b, f / b);
    }
  }

 private:
  std::map<std::string, double> perStep_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
