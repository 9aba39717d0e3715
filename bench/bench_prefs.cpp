// Preferences writes per second through SqlitePrefs, beside raw SQLite upserts
// of the same keys (same schema, same pragmas, a prepared statement, each
// write its own transaction). The ratio says what the store's own layer costs.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "bench/bench_csv.h"
#include "engine/prefs/sqlite_prefs.h"

namespace {

namespace fs = std::filesystem;

// A rotating set of keys like the game's saves: counts and levels as ints,
// money and gold as large-number strings.
struct SaveKey {
  std::string key;
  // Chooses the write path: true takes a text from Texts(), false writes the running counter as an
  // int.
  bool isString;
};

std::vector<SaveKey> MakeKeys() {
  std::vector<SaveKey> keys = {{"money", true},
                               {"money2", true},
                               {"gameLevel", false},
                               {"bossLevel", false},
                               {"clickDamage", true},
                               {"laserLevel", false},
                               {"goldCount", false},
                               {"cuGoldCount", false},
                               {"skillPointCount", false},
                               {"breakBTotalCount", false},
                               {"pusCount", false},
                               {"prestigeC", false}};
  // Six kinds with three keys each add 18 to the 12 fixed keys above.
  for (int kind = 1; kind <= 6; ++kind) {
    keys.push_back({"ballCount" + std::to_string(kind), false});
    keys.push_back({"speedLevel" + std::to_string(kind), false});
    keys.push_back({"powerLevel" + std::to_string(kind), false});
  }
  return keys;  // 30 keys
}

const std::vector<SaveKey>& Keys() {
  // Built on the first call and then shared. Both benchmarks call this before their timed loop, so
  // building the list is not measured.
  static const std::vector<SaveKey> keys = MakeKeys();
  return keys;
}

// Money-like strings, made once so that neither side pays for formatting.
const std::array<std::string, 8>& Texts() {
  // Eight texts against 30 keys, so a key gets a different text on each successive round: "money"
  // is written at i = 0, 30, 60 and takes texts 0, 6, 4, that is "50", "7c", "2.5aa".
  static const std::array<std::string, 8> texts = {"50",    "1.5K",   "12M", "3a",
                                                   "2.5aa", "999.9b", "7c",  "10.25dd"};
  return texts;
}

// Returns a mutable reference that main assigns before any benchmark runs. Until then the path is
// empty and FreshDir would create its folders under the working directory.
fs::path& BenchDir() {
  static fs::path dir;
  return dir;
}

// The library may call a benchmark function several times, to settle the iteration count and for
// each repetition. Emptying the folder makes every call start without rows from the one before. A
// failed removal is ignored, but a failed creation throws.
fs::path FreshDir(const char* name) {
  const fs::path dir = BenchDir() / name;
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  return dir;
}

void BM_SqlitePrefsWrites(benchmark::State& state) {
  auto opened = engine::SqlitePrefs::Open(FreshDir("store"));
  if (!opened.prefs) {
    state.SkipWithError(opened.error.c_str());
    return;
  }
  engine::SqlitePrefs& prefs = *opened.prefs;
  const auto& keys = Keys();
  const auto& texts = Texts();
  std::size_t i = 0;
  for (auto _ : state) {
    // The first 30 writes insert rows and later ones update them. At i = 34 the key is number 4,
    // "clickDamage", with text 34 % 8 = 2, "12M".
    const SaveKey& k = keys[i % keys.size()];
    if (k.isString) {
      prefs.SetString(k.key, texts[i % texts.size()]);
    } else {
      prefs.SetInt(k.key, static_cast<int>(i));
    }
    ++i;
  }
  // Failures are read once after the loop, which keeps the check out of the timing. A run with
  // failed writes becomes an error and gives no rate.
  if (prefs.FailedWrites() != 0) state.SkipWithError("some writes failed");
  state.counters["writes/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_RawSqliteUpserts(benchmark::State& state) {
  const fs::path file = FreshDir("raw") / engine::SqlitePrefs::kFileName;
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  // The chain stops at the first failure. The order matters: the schema must exist before the
  // upsert can be prepared, since preparing resolves the table and its columns.
  const bool ready =
      sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
          SQLITE_OK &&
      sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) == SQLITE_OK &&
      sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) == SQLITE_OK &&
      sqlite3_exec(db, engine::SqlitePrefs::kSchema, nullptr, nullptr, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v3(db,
                         "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = "
                         "excluded.value",
                         -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr) == SQLITE_OK;
  if (!ready) {
    // The message belongs to the connection, so it is read before closing. A failed open can still
    // leave a handle that needs closing, and no statement exists here because preparing is the
    // last link in the chain.
    state.SkipWithError(sqlite3_errmsg(db));
    sqlite3_close(db);
    return;
  }
  const auto& keys = Keys();
  const auto& texts = Texts();
  std::size_t i = 0;
  bool failed = false;
  for (auto _ : state) {
    const SaveKey& k = keys[i % keys.size()];
    // SQLITE_STATIC makes SQLite keep the pointer instead of copying. That holds because the keys
    // and texts are function statics that outlive the statement.
    sqlite3_bind_text(upsert, 1, k.key.data(), static_cast<int>(k.key.size()), SQLITE_STATIC);
    if (k.isString) {
      const std::string& text = texts[i % texts.size()];
      sqlite3_bind_text(upsert, 2, "string", 6, SQLITE_STATIC);
      sqlite3_bind_text(upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    } else {
      sqlite3_bind_text(upsert, 2, "int", 3, SQLITE_STATIC);
      sqlite3_bind_int64(upsert, 3, static_cast<int>(i));
    }
    // With no open transaction, each completed step commits by itself. The flag latches: after one
    // failure the short circuit skips further steps, and the run is reported as an error below.
    failed = failed || sqlite3_step(upsert) != SQLITE_DONE;
    // A stepped statement refuses new bindings until it is reset, so this must come before the
    // next round's binds.
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
    ++i;
  }
  if (failed) state.SkipWithError("some upserts failed");
  state.counters["writes/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // The statement goes first, because sqlite3_close refuses a connection that still has one.
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}

// The disk is shared and its speed drifts with what the machine writes
// meanwhile, so both sides run several times in shuffled order and the
// summary compares medians.
constexpr int kRepetitions = 5;
BENCHMARK(BM_SqlitePrefsWrites)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_RawSqliteUpserts)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->DisplayAggregatesOnly(true);

// Prints the runs as usual and keeps each side's median write rate.
class RateReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const auto rate = run.counters.find("writes/s");
      // Takes only the library's median over the repetitions; single runs, means and deviations
      // pass by. The function name carries no repetition suffix, so main can look it up by the
      // plain benchmark name.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
          !run.error_occurred && rate != run.counters.end()) {
        rates[run.run_name.function_name] = rate->second.value;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  std::map<std::string, double> rates;
};

}  // namespace

int main(int argc, char** argv) {
  const std::string csv = bench_csv::TakePath(argc, argv);
  // Shuffled order unless the command line says otherwise.
  std::vector<char*> args(argv, argv + argc);
  // A named, mutable string because args holds char pointers into it, which must stay valid while
  // the library parses them.
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  bool given = false;
  for (int i = 1; i < argc; ++i) {
    // Matching the prefix catches the flag with any value, so an explicit "=false" also keeps the
    // default from being added.
    given = given || std::string(argv[i]).starts_with("--benchmark_enable_random_interleaving");
  }
  if (!given) args.insert(args.begin() + 1, interleave.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

  // The process id keeps simultaneous runs out of each other's folders. This is set after the
  // argument check, so a rejected command line leaves no folder behind.
  BenchDir() = fs::temp_directory_path() / ("pellmire-bench-prefs-" + std::to_string(getpid()));
  fs::create_directories(BenchDir());
  RateReporter reporter;
  const bool recorded = bench_csv::RunAndRecord(csv, "bench_prefs", reporter);
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(BenchDir(), ec);

  const auto store = reporter.rates.find("BM_SqlitePrefsWrites");
  const auto raw = reporter.rates.find("BM_RawSqliteUpserts");
  // A side that was filtered out or failed has no median, and then the summary is skipped. The
  // last test also prevents a division by zero.
  if (store != reporter.rates.end() && raw != reporter.rates.end() && store->second > 0) {
    std::printf("\nmedians of %d runs each\n", kRepetitions);
    std::printf("SqlitePrefs:     %12.0f writes/s\n", store->second);
    std::printf("raw SQLite:      %12.0f upserts/s\n", raw->second);
    // Time per write is the inverse of the rate, so raw over store is the store's relative cost:
    // 120000 raw against 100000 through the store gives 1.200, a fifth more time per write.
    std::printf("raw / SqlitePrefs = %.3f (1.0 means the store adds nothing to SQLite's cost)\n",
                raw->second / store->second);
  }
  return recorded ? 0 : 1;
}
