#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "engine/core/context.h"

namespace pellmire {

// Runs a context's frames back to back, 0.02 s of game clock each, with no
// window or audio: the same game as the window, as fast as the CPU allows.
class HeadlessRunner {
 public:
  // The progress line: called at most once a second of wall time.
  using ProgressLine = std::function<std::string()>;

  explicit HeadlessRunner(engine::Context& ctx) : ctx_(ctx) {}

  // On a terminal the line is rewritten in place; into a file or a pipe each
  // update is a line of its own, so that logs stay readable.
  void SetProgress(ProgressLine line, std::FILE* out);

  // Asked before every frame; true ends the run early (a stop signal).
  using StopAsked = bool (*)();
  void SetStopAsked(StopAsked stopAsked) { stopAsked_ = stopAsked; }

  // Runs until the game clock has advanced by `seconds`, or a stop is asked.
  // While an HTTP request is out the game clock waits for its reply (the
  // client's own time limits end every wait), so the reply reaches the game
  // in the frame after the request, as the player would see it after the
  // busy panel, and a script plays the same game run after run.
  void Run(double seconds);

  double WallSeconds() const { return wallSeconds_; }

 private:
  void WaitForReplies();

  engine::Context& ctx_;
  ProgressLine progress_;
  StopAsked stopAsked_ = nullptr;
  std::FILE* progressOut_ = nullptr;
  bool progressInPlace_ = false;
  double wallSeconds_ = 0;
};

}  // namespace pellmire
