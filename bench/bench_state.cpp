// The store's hot path: DataManager::AddMoney(int) as a ball hit calls it,
// against the real preferences file. The baseline is what the throttle saves
// us from: writing the money string to SQLite on every hit.
//
// The program counts the store writes of the run and the heap allocations
// made by hits that did not write; a hit must not allocate, so a non-zero
// count fails the program.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <new>
#include <string>

#include "bench/bench_csv.h"
#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/prefs/sqlite_prefs.h"
#include "framework/event_manager.h"
#include "game/state/data_manager.h"

namespace {

std::atomic<std::size_t> allocations{0};

}  // namespace

// Counting allocator for this program only. GCC pairs the malloc inside our
// operator new with the free inside our operator delete as if they were the
// built-in ones and warns; the pairing is right.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return ::operator new(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

namespace fs = std::filesystem;

// Hits of one 0.02 s frame: a busy field with a few dozen balls.
constexpr int kHitsPerFrame = 20;

fs::path BenchDir(const char* name) {
  const fs::path dir = fs::temp_directory_path() /
                       ("pellmire-bench-state-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

struct HitTotals {
  std::size_t hits = 0;
  std::size_t writes = 0;
  std::size_t quietHitAllocations = 0;
  double gameSeconds = 0;
};
HitTotals totals;

void BM_AddMoneyBallHit(benchmark::State& state) {
  const fs::path dir = BenchDir("hit");
  {
    engine::Context ctx(1);
    auto opened = engine::SqlitePrefs::Open(dir);
    if (!opened.prefs) {
      state.SkipWithError(opened.error.c_str());
      return;
    }
    const engine::SqlitePrefs& prefs = *opened.prefs;
    ctx.SetPrefs(std::move(opened.prefs));
    pellmire::DataManager& store =
        ctx.CurrentScene().CreateNode("DataManager").AddComponent<pellmire::DataManager>();
    pellmire::DataManager::SetInstance(&store);
    store.Init();
    // The main panel takes the value itself; formatting is its business.
    double shown = 0;
    store.hooks.mainPanelUpdateMoneyText = [&shown](const pellmire::BigNumber& m) {
      shown = m.coefficient;
    };
    store.hooks.cashedUpAddition = [] { return 1; };
    // In the game the panels have made the event bus long before the first hit.
    pellmire::EventManager::Instance();

    const std::size_t writesBefore = prefs.WriteCount();
    std::size_t quietAllocations = 0;
    std::size_t hits = 0;
    int inFrame = 0;
    for (auto _ : state) {
      const std::size_t writes = prefs.WriteCount();
      const std::size_t allocs = allocations.load(std::memory_order_relaxed);
      store.AddMoney(37);
      if (prefs.WriteCount() == writes) {
        quietAllocations += allocations.load(std::memory_order_relaxed) - allocs;
      }
      ++hits;
      if (++inFrame == kHitsPerFrame) {
        inFrame = 0;
        ctx.Frame(engine::GameTime::kFixedStep);
      }
    }
    benchmark::DoNotOptimize(shown);
    const std::size_t writes = prefs.WriteCount() - writesBefore;
    state.counters["storeWrites"] = static_cast<double>(writes);
    state.counters["quietHitAllocs"] = static_cast<double>(quietAllocations);
    totals.hits += hits;
    totals.writes += writes;
    totals.quietHitAllocations += quietAllocations;
    totals.gameSeconds += ctx.Time().Now();
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_AddMoneyBallHit);

// Baseline: the money string written to SQLite on every hit.
void BM_RawSqliteWritePerHit(benchmark::State& state) {
  const fs::path dir = BenchDir("raw");
  sqlite3* db = nullptr;
  if (sqlite3_open((dir / "raw.sqlite3").c_str(), &db) != SQLITE_OK) {
    state.SkipWithError("cannot open sqlite");
    return;
  }
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; CREATE TABLE prefs (key TEXT "
               "PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO prefs (key, type, value) VALUES ('money', 'string', ?1) ON "
                     "CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                     -1, &upsert, nullptr);
  pellmire::BigNumber money(20);
  std::string text;
  text.reserve(32);
  for (auto _ : state) {
    money = money + 37.0;
    text.clear();
    money.AppendTo(text);
    sqlite3_bind_text(upsert, 1, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    sqlite3_step(upsert);
    sqlite3_reset(upsert);
  }
  sqlite3_finalize(upsert);
  sqlite3_close(db);
  fs::remove_all(dir);
}
BENCHMARK(BM_RawSqliteWritePerHit);

// Keeps the time per iteration of each benchmark for the ratio line.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.iterations > 0) {
        perIteration[run.benchmark_name()] =
            run.GetAdjustedRealTime();  // in the run's time unit (ns by default)
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> perIteration;
};

}  // namespace

int main(int argc, char** argv) {
  const std::string csv = bench_csv::TakePath(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  const bool recorded = bench_csv::RunAndRecord(csv, "bench_state", reporter);
  benchmark::Shutdown();

  std::printf("store writes: %zu over %zu hits (%.1f s of game clock, at most one per 5 s)\n",
              totals.writes, totals.hits, totals.gameSeconds);
  std::printf("allocations by hits that did not write: %zu\n", totals.quietHitAllocations);
  const auto hit = reporter.perIteration.find("BM_AddMoneyBallHit");
  const auto raw = reporter.perIteration.find("BM_RawSqliteWritePerHit");
  if (hit != reporter.perIteration.end() && raw != reporter.perIteration.end() && hit->second > 0) {
    std::printf("a hit costs %.1fx less than writing SQLite on every hit\n",
                raw->second / hit->second);
  }
  if (totals.quietHitAllocations != 0) {
    std::fprintf(stderr, "AddMoney allocated on hits that saved nothing\n");
    return 1;
  }
  return recorded ? 0 : 1;
}
