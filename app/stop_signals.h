#pragma once

#include <csignal>

namespace pellmire {

// While one of these lives, Ctrl-C (SIGINT) and SIGTERM do not kill the
// process: they ask the running session to stop, and it then ends as a quit
// does (the store saves, the summary and the report are written). A second
// signal while the first is being honoured still asks only once. The old
// handlers come back when it goes.
class StopSignals {
 public:
  StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;
  ~StopSignals();

  // A stop was asked for since this was made.
  static bool Requested();
  // The signal that asked, or 0.
  static int Signal();

 private:
  struct sigaction oldInterrupt_ {};
  struct sigaction oldTerminate_ {};
};

// A file that may not grow (`ulimit -f`, a quota on the file size) sends
// SIGXFSZ, which would kill the game in the middle of a write with no word of
// its own. Ignored, the write fails with EFBIG instead, and the save keeps the
// values it could not write and says so as on a full disk. For the whole
// process, from its start.
void IgnoreFileSizeSignal();

}  // namespace pellmire
