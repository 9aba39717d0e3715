#pragma once

#include <csignal>

namespace pellmire {

// The game's answer to signals, set up as the very first thing the program
// does and held until it exits, so that a signal at any moment of the start
// is answered as one in the middle of play. Every signal the game does not
// leave to its default is set in this file (SIGXFSZ by IgnoreFileSizeSignal
// below, made right after it):
// - Ctrl-C (SIGINT) and SIGTERM do not kill the process: they ask the
//   session to stop, and it ends as a quit does (the store saves, the
//   summary and the report are written); one that comes before the first
//   frame makes a run of no frame. A second signal while the first is being
//   honoured still asks only once. Both are unblocked, should a launcher
//   have handed them down blocked.
// - SIGPIPE is ignored: a standard output or error that nobody reads any
//   more makes a write fail (a report not written, exit 3), not the process
//   die before its quit's writes.
// The old handlers and mask come back when it goes.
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
  struct sigaction oldPipe_ {};
  sigset_t oldMask_{};
};

// A file that may not grow (`ulimit -f`, a quota on the file size) sends
// SIGXFSZ, which would kill the game in the middle of a write with no word of
// its own. Ignored, the write fails with EFBIG instead, and the save keeps the
// values it could not write and says so as on a full disk. For the whole
// process, from its start.
void IgnoreFileSizeSignal();

}  // namespace pellmire
