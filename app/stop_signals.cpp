#include "app/stop_signals.h"

namespace pellmire {

namespace {

// Only a lock-free flag may be touched from a signal handler.
volatile std::sig_atomic_t stopSignal = 0;

void AskToStop(int signal) {
  stopSignal = signal;
}

void Install(int signal, void (*handler)(int), struct sigaction* old) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, old);
}

}  // namespace

StopSignals::StopSignals() {
  stopSignal = 0;
  Install(SIGINT, AskToStop, &oldInterrupt_);
  Install(SIGTERM, AskToStop, &oldTerminate_);
  Install(SIGPIPE, SIG_IGN, &oldPipe_);
  // Only once the handlers are in place: a signal that waited is honoured now.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  sigprocmask(SIG_UNBLOCK, &stops, &oldMask_);
}

StopSignals::~StopSignals() {
  sigprocmask(SIG_SETMASK, &oldMask_, nullptr);
  sigaction(SIGINT, &oldInterrupt_, nullptr);
  sigaction(SIGTERM, &oldTerminate_, nullptr);
  sigaction(SIGPIPE, &oldPipe_, nullptr);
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
