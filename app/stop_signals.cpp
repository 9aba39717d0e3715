#include "app/stop_signals.h"

namespace pellmire {

namespace {

// Only a lock-free flag may be touched from a signal handler.
volatile std::sig_atomic_t stopSignal = 0;

void AskToStop(int signal) {
  stopSignal = signal;
}

void Install(int signal, struct sigaction* old) {
  struct sigaction action {};
  action.sa_handler = AskToStop;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, old);
}

}  // namespace

StopSignals::StopSignals() {
  stopSignal = 0;
  Install(SIGINT, &oldInterrupt_);
  Install(SIGTERM, &oldTerminate_);
}

StopSignals::~StopSignals() {
  sigaction(SIGINT, &oldInterrupt_, nullptr);
  sigaction(SIGTERM, &oldTerminate_, nullptr);
}

void IgnoreFileSizeSignal() {
  std::signal(SIGXFSZ, SIG_IGN);
}

bool StopSignals::Requested() {
  return stopSignal != 0;
}

int StopSignals::Signal() {
  return stopSignal;
}

}  // namespace pellmire
