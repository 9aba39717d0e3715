#pragma once

// One CSV line per run of a benchmark program, appended to the file that
// --csv=FILE (or --csv FILE) names, so that runs on different machines and
// commits can be laid side by side:
//
//   utc time, program, commit, cores, then name,value pairs
//
// The pairs are every benchmark's real time per iteration in nanoseconds (the
// median when it ran repeatedly; named after the benchmark) and the figures
// the program adds of its own (ratios, x real time). The commit is what
// `git describe --always --dirty` says in the source folder, "unknown" when it
// cannot say.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace bench_csv {

struct Figure {
  std::string name;
  double value = 0;
};

// Takes --csv=FILE or --csv FILE out of the command line, so that the
// benchmark library never sees it; empty when not given.
inline std::string TakePath(int& argc, char** argv) {
  std::string path;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--csv=", 0) == 0) {
      path = arg.substr(6);
    } else if (arg == "--csv" && i + 1 < argc) {
      path = argv[++i];
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  argv[argc] = nullptr;
  return path;
}

// The source folder's commit, asked of git with a fixed argument list (no
// shell between).
inline std::string Commit() {
#ifdef PELLMIRE_SOURCE_DIR
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "unknown";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::string dir = PELLMIRE_SOURCE_DIR;
  std::vector<std::string> words = {"git", "-C", dir, "describe", "--always", "--dirty"};
  std::vector<char*> args;
  for (std::string& word : words)
    args.push_back(word.data());
  args.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, "git", &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  std::string out;
  char buffer[128];
  ssize_t n = 0;
  while (spawned == 0 && (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
    out.append(buffer, static_cast<std::size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  if (spawned == 0) waitpid(child, &status, 0);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
    out.pop_back();
  if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || out.empty()) {
    return "unknown";
  }
  return out;
#else
  return "unknown";
#endif
}

// A field of the line: commas and quotes would split it, so they are quoted.
inline std::string Field(const std::string& text) {
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

inline bool AppendLine(const std::string& path, const std::string& program,
                       const std::vector<Figure>& figures) {
  std::FILE* out = std::fopen(path.c_str(), "a");
  if (out == nullptr) {
    std::fprintf(stderr, "cannot append to %s: %s\n", path.c_str(), std::strerror(errno));
    return false;
  }
  char when[32];
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%SZ", &utc);
  std::string line = std::string(when) + "," + Field(program) + "," + Field(Commit()) + "," +
                     std::to_string(std::thread::hardware_concurrency());
  for (const Figure& figure : figures) {
    char value[64];
    std::snprintf(value, sizeof value, "%.6g", figure.value);
    line += "," + Field(figure.name) + "," + value;
  }
  line += "\n";
  const bool written = std::fputs(line.c_str(), out) >= 0;
  return std::fclose(out) == 0 && written;
}

// Passes every call on to the reporter that prints, and keeps each
// benchmark's real time per iteration: the median of its repetitions when it
// has them, else its last run.
class Recorder : public benchmark::BenchmarkReporter {
 public:
  explicit Recorder(benchmark::BenchmarkReporter& display) : display_(display) {}

  bool ReportContext(const Context& context) override { return display_.ReportContext(context); }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Aggregate && !median) continue;
      const std::string name = run.run_name.str();
      const double nanoseconds = run.GetAdjustedRealTime() *
                                 benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                 benchmark::GetTimeUnitMultiplier(run.time_unit);
      Set(name, nanoseconds, median);
    }
    display_.ReportRuns(runs);
  }
  void Finalize() override { display_.Finalize(); }

  // The times, "<benchmark> ns", in the order the benchmarks first ran.
  std::vector<Figure> Figures() const {
    std::vector<Figure> figures;
    for (const Entry& entry : entries_)
      figures.push_back({entry.name + " ns", entry.nanoseconds});
    return figures;
  }

 private:
  struct Entry {
    std::string name;
    double nanoseconds;
    bool median;
  };
  void Set(const std::string& name, double nanoseconds, bool median) {
    for (Entry& entry : entries_) {
      if (entry.name != name) continue;
      if (median || !entry.median) entry = {name, nanoseconds, median};
      return;
    }
    entries_.push_back({name, nanoseconds, median});
  }

  benchmark::BenchmarkReporter& display_;
  std::vector<Entry> entries_;
};

// The benchmarks through `display`, then the line when a path was given;
// false when the line could not be written.
inline bool RunAndRecord(const std::string& csvPath, const std::string& program,
                         benchmark::BenchmarkReporter& display,
                         const std::vector<Figure>* extra = nullptr) {
  Recorder recorder(display);
  benchmark::RunSpecifiedBenchmarks(&recorder);
  if (csvPath.empty()) return true;
  std::vector<Figure> figures = recorder.Figures();
  if (extra != nullptr) figures.insert(figures.end(), extra->begin(), extra->end());
  return AppendLine(csvPath, program, figures);
}

// The plain console table and the line: the main of a benchmark program that
// prints nothing of its own.
inline int ConsoleMain(int argc, char** argv, const std::string& program) {
  const std::string csv = TakePath(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::ConsoleReporter reporter;
  const bool recorded = RunAndRecord(csv, program, reporter);
  benchmark::Shutdown();
  return recorded ? 0 : 1;
}

}  // namespace bench_csv
