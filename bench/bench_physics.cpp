// The field's physics through PhysicsWorld against the same bodies in a bare
// Box2D world: 30 fast balls over a sparse field of 100 static boxes in a
// closed box of walls. Reports game seconds simulated per wall-clock second
// for both and the cost ratio (ours / bare; the aim is at most 1.3).

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_csv.h"
#include "engine/core/component.h"
#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace {

constexpr double kStep = 0.02;
constexpr float kHalfWidth = 4.5f;
constexpr float kHalfHeight = 8.0f;
constexpr float kWall = 0.2f;
constexpr int kBalls = 30;
constexpr float kBallRadius = 0.1f;
constexpr int kWarmUpSteps = 250;

struct Box {
  float x, y, w, h;
};

std::vector<Box> Walls() {
  return {{-kHalfWidth - kWall / 2, 0, kWall, 2 * kHalfHeight + 2 * kWall},
          {kHalfWidth + kWall / 2, 0, kWall, 2 * kHalfHeight + 2 * kWall},
          {0, kHalfHeight + kWall / 2, 2 * kHalfWidth + 2 * kWall, kWall},
          {0, -kHalfHeight - kWall / 2, 2 * kHalfWidth + 2 * kWall, kWall}};
}

// 100 bricks, a 10 x 10 grid with wide gaps.
std::vector<Box> Bricks() {
  std::vector<Box> bricks;
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 10; ++column) {
      bricks.push_back({-3.85f + 0.855f * column, -6.3f + 1.4f * row, 0.4f, 0.2f});
    }
  }
  return bricks;
}

struct Ball {
  float x, y, vx, vy;
};

std::vector<Ball> Balls(float speed) {
  std::vector<Ball> balls;
  for (int i = 0; i < kBalls; ++i) {
    const float angle = static_cast<float>(i * 37 + 1);  // whole radians, as the field draws
    balls.push_back({-4.0f + 0.27f * i, 7.6f, std::cos(angle) * speed, std::sin(angle) * speed});
  }
  return balls;
}

// What a brick or ball of the game does with a contact, at least: look at it.
class ContactCounter : public engine::Component {
 public:
  void OnCollisionEnter2D(engine::Node& other) override {
    benchmark::DoNotOptimize(other.Tag().size());
    ++hits;
  }
  int hits = 0;
};

void BM_PellmireWorld(benchmark::State& state) {
  engine::Context ctx(1);
  engine::Scene& scene = ctx.CurrentScene();
  engine::PhysicsWorld& world = ctx.GetService<engine::PhysicsWorld>();
  const int ballLayer = world.LayerIndex("Ball");
  world.SetLayerCollision(ballLayer, ballLayer, false);
  for (const Box& box : Walls()) {
    engine::Node& node = scene.CreateNode("Wall");
    node.SetTag("Wall");
    node.localPosition = {box.x, box.y, 0};
    node.AddComponent<engine::BoxCollider2D>(engine::Vec2{box.w, box.h});
  }
  for (const Box& box : Bricks()) {
    engine::Node& node = scene.CreateNode("Brick");
    node.localPosition = {box.x, box.y, 0};
    node.AddComponent<engine::BoxCollider2D>(engine::Vec2{box.w, box.h});
    node.AddComponent<ContactCounter>();
  }
  engine::Node& ballRoot = scene.CreateNode("BallRoot");
  for (const Ball& ball : Balls(static_cast<float>(state.range(0)))) {
    engine::Node& node = ballRoot.CreateChild("Ball");
    node.SetTag("BASIC");
    node.SetLayer(ballLayer);
    node.localPosition = {ball.x, ball.y, 0};
    auto& body = node.AddComponent<engine::Rigidbody2D>();
    auto& circle = node.AddComponent<engine::CircleCollider2D>(kBallRadius);
    circle.SetRestitution(1.0f);
    circle.SetFriction(0.0f);
    node.AddComponent<ContactCounter>();
    body.SetVelocity({ball.vx, ball.vy});
  }
  for (int i = 0; i < kWarmUpSteps; ++i)
    world.FixedStep(kStep);

  const std::uint64_t contactsBefore = world.ContactsDispatched();
  for (auto _ : state)
    world.FixedStep(kStep);
  state.counters["game_s_per_wall_s"] =
      benchmark::Counter(kStep, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["contacts_per_step"] =
      static_cast<double>(world.ContactsDispatched() - contactsBefore) /
      static_cast<double>(state.iterations());
  state.counters["sub_steps"] = world.LastSubSteps();
}

void AddStaticBox(b2World& world, const Box& box) {
  b2BodyDef def;
  def.position.Set(box.x, box.y);
  b2Body* body = world.CreateBody(&def);
  b2PolygonShape shape;
  shape.SetAsBox(box.w / 2, box.h / 2);
  b2FixtureDef fixture;
  fixture.shape = &shape;
  fixture.friction = 0.2f;
  fixture.restitutionThreshold = engine::PhysicsWorld::kRestitutionThreshold;
  body->CreateFixture(&fixture);
}

void BM_BareBox2D(benchmark::State& state) {
  b2World world(b2Vec2(0, 0));
  world.SetAllowSleeping(false);
  for (const Box& box : Walls())
    AddStaticBox(world, box);
  for (const Box& box : Bricks())
    AddStaticBox(world, box);
  for (const Ball& ball : Balls(static_cast<float>(state.range(0)))) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(ball.x, ball.y);
    def.linearVelocity.Set(ball.vx, ball.vy);
    def.fixedRotation = true;
    b2Body* body = world.CreateBody(&def);
    b2CircleShape shape;
    shape.m_radius = kBallRadius;
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 1.0f;
    fixture.friction = 0.0f;
    fixture.restitution = 1.0f;
    fixture.restitutionThreshold = engine::PhysicsWorld::kRestitutionThreshold;
    fixture.filter.categoryBits = 1u << 1;  // the "Ball" layer, which ignores itself
    fixture.filter.maskBits = static_cast<std::uint16_t>(0xFFFF & ~(1u << 1));
    body->CreateFixture(&fixture);
  }
  // Up to 90 units/s a ball travels under the sub-step limit in a step: one
  // Box2D step per fixed step, as PhysicsWorld takes.
  const auto step = [&world] {
    world.Step(static_cast<float>(kStep), engine::PhysicsWorld::kVelocityIterations,
               engine::PhysicsWorld::kPositionIterations);
  };
  for (int i = 0; i < kWarmUpSteps; ++i)
    step();

  for (auto _ : state)
    step();
  state.counters["game_s_per_wall_s"] =
      benchmark::Counter(kStep, benchmark::Counter::kIsIterationInvariantRate);
}

// Fast balls (60 units/s, the case that costs), and slow ones (4 units/s,
// where our own work per step weighs most against Box2D's).
BENCHMARK(BM_PellmireWorld)->Arg(60)->Arg(4);
BENCHMARK(BM_BareBox2D)->Arg(60)->Arg(4);

// Prints the cost of our step over the bare one when both have run. The
// machine may be shared, so each runs several times, the runs of all four
// interleaved at random, and the medians are compared.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      secondsPerStep_[{run.run_name.function_name, run.run_name.args}].push_back(
          run.real_accumulated_time / static_cast<double>(run.iterations));
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [key, runs] : secondsPerStep_) {
      if (key.first != "BM_PellmireWorld") continue;
      const auto bare = secondsPerStep_.find({"BM_BareBox2D", key.second});
      if (bare == secondsPerStep_.end()) continue;
      const double ours = Median(runs);
      const double theirs = Median(bare->second);
      std::printf(
          "balls at %s units/s: game seconds per wall second PhysicsWorld %.0f, bare Box2D %.0f; "
          "cost ratio %.3f (aim: at most 1.3)\n",
          key.second.c_str(), kStep / ours, kStep / theirs, ours / theirs);
    }
  }

 private:
  static double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  }

  std::map<std::pair<std::string, std::string>, std::vector<double>> secondsPerStep_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::string csv = bench_csv::TakePath(argc, argv);
  // Defaults that the command line may override.
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=7";
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, {repetitions.data(), interleave.data()});
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  RatioReporter reporter;
  const bool recorded = bench_csv::RunAndRecord(csv, "bench_physics", reporter);
  benchmark::Shutdown();
  return recorded ? 0 : 1;
}
