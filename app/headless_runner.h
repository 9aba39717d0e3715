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

  void SetProgress(ProgressLine line, std::FILE* out) {
    progress_ = std::move(line);
    progressOut_ = out;
  }

  // Runs until the game clock has advanced by `seconds`.
  void Run(double seconds);

  double WallSeconds() const { return wallSeconds_; }

 private:
  engine::Context& ctx_;
  ProgressLine progress_;
  std::FILE* progressOut_ = nullptr;
  double wallSeconds_ = 0;
};

}  // namespace pellmire
