// What the start's check of the save costs: SQLite's full check (every page,
// every row, every index against its table), beside the lighter quick_check
// that skips the index comparison, on a save of a late game (about 12 KB)
// and on one of a few megabytes. The argument is the count of keys.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "bench/bench_csv.h"
#include "engine/prefs/sqlite_prefs.h"
#include "engine/prefs/store_check.h"

namespace {

namespace fs = std::filesystem;

// A save of `keys` keys, each with a value like the game's, folded into one file.
fs::path MakeSave(int keys) {
  const fs::path dir =
      fs::temp_directory_path() /
      ("pellmire-bench-check-" + std::to_string(getpid()) + "-" + std::to_string(keys));
  std::error_code ec;
  fs::remove_all(dir, ec);
  auto opened = engine::SqlitePrefs::Open(dir);
  if (!opened.prefs) return {};
  opened.prefs->BeginBatch();
  for (int i = 0; i < keys; ++i) {
    const std::string key = "isGetSkill" + std::to_string(i);
    if (i % 3 == 0) {
      opened.prefs->SetString(key + "money", "1.29aa" + std::to_string(i));
    } else {
      opened.prefs->SetInt(key, i);
    }
  }
  opened.prefs->EndBatch();
  opened.prefs->FinishWrites();
  return dir / engine::SqlitePrefs::kFileName;
}

void Check(benchmark::State& state, bool full) {
  const fs::path file = MakeSave(static_cast<int>(state.range(0)));
  sqlite3* db = nullptr;
  if (file.empty() ||
      sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    state.SkipWithError("no save to check");
    sqlite3_close(db);
    return;
  }
  bool sound = true;
  for (auto _ : state) {
    // A fresh connection each time, as a start has: nothing cached.
    sqlite3_close(db);
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (full) {
      sound = sound && engine::CheckStore(db).sound;
    } else {
      sound =
          sound && sqlite3_exec(db, "PRAGMA quick_check", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
  }
  if (!sound) state.SkipWithError("the save did not pass");
  state.counters["file KB"] = static_cast<double>(fs::file_size(file)) / 1024.0;
  sqlite3_close(db);
  std::error_code ec;
  fs::remove_all(file.parent_path(), ec);
}

void BM_FullCheck(benchmark::State& state) {
  Check(state, true);
}
void BM_QuickCheck(benchmark::State& state) {
  Check(state, false);
}

// 60 keys: a late game's save; 40000 keys: about 3 MB.
BENCHMARK(BM_FullCheck)->Arg(60)->Arg(40000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuickCheck)->Arg(60)->Arg(40000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench_csv::ConsoleMain(argc, argv, "bench_save_check");
}
