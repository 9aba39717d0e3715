#pragma once

// What the benchmarks that weigh the engine against bare Box2D share: timed
// frames registered in one line, a console table that keeps each benchmark's
// median, and a main that interleaves the repetitions and writes the CSV line.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "bench/bench_csv.h"

namespace bench_runs {

// `frames` iterations, `repetitions` times, in microseconds.
inline void RegisterFrames(const char* name, void (*run)(benchmark::State&), int frames,
                           int repetitions) {
  benchmark::RegisterBenchmark(name, run)
      ->Unit(benchmark::kMicrosecond)
      ->Iterations(frames)
      ->Repetitions(repetitions);
}

// The console table, keeping each benchmark's real time per iteration: the
// median of its repetitions, else its last run.
class MedianConsole : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) {
        failed = true;
        continue;
      }
      const std::string name = run.run_name.function_name;
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name == "median") median_[name] = run.GetAdjustedRealTime();
      } else {
        last_[name] = run.GetAdjustedRealTime();
      }
    }
  }

  bool Has(const std::string& name) const { return last_.contains(name); }
  double Time(const std::string& name) const {
    const auto median = median_.find(name);
    return median != median_.end() ? median->second : last_.at(name);
  }

  // The figures of one setup weighed against bare Box2D, from microseconds
  // per frame (a frame of 0.02 s of game clock) and the bodies of both.
  void AddPair(const std::string& setup, const std::string& ours, double oursMicros,
               double bareMicros, int oursBodies, int bareBodies) {
    constexpr double kFrameMicros = 0.02 * 1e6;
    figures.push_back({setup + " " + ours + " fps", 1e6 / oursMicros});
    figures.push_back({setup + " " + ours + " x real time", kFrameMicros / oursMicros});
    figures.push_back({setup + " bare x real time", kFrameMicros / bareMicros});
    figures.push_back({setup + " " + ours + " / bare", oursMicros / bareMicros});
    figures.push_back({setup + " bodies " + ours, static_cast<double>(oursBodies)});
    figures.push_back({setup + " bodies bare", static_cast<double>(bareBodies)});
  }

  bool failed = false;
  std::vector<bench_csv::Figure> figures;  // the program's own, for the CSV line

 private:
  std::map<std::string, double> last_;
  std::map<std::string, double> median_;
};

// The machine may be shared: the repetitions of all benchmarks interleave.
// 1 when a benchmark failed or the CSV line could not be written.
inline int Main(int argc, char** argv, const char* program, MedianConsole& reporter) {
  const std::string csv = bench_csv::TakePath(argc, argv);
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave.data());
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  const bool recorded = bench_csv::RunAndRecord(csv, program, reporter, &reporter.figures);
  benchmark::Shutdown();
  return reporter.failed || !recorded ? 1 : 0;
}

}  // namespace bench_runs
