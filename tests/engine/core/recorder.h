#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/frame_system.h"
#include "tests/support/test_context.h"

namespace core_test {

using Log = std::vector<std::string>;

// Writes every lifecycle call into a shared log as "<label>.<call>".
class Recorder : public engine::Component {
 public:
  Recorder(Log& log, std::string label, bool asksForUpdates = false)
      : log_(&log), label_(std::move(label)), asksForUpdates_(asksForUpdates) {}

  int awakeCount = 0;
  int startCount = 0;

 protected:
  void Awake() override {
    ++awakeCount;
    Note("Awake");
    if (asksForUpdates_) WantUpdates();
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override {
    ++startCount;
    Note("Start");
  }
  void Update(float /*dt*/) override { Note("Update"); }
  void LateUpdate(float /*dt*/) override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* call) { log_->push_back(label_ + "." + call); }

  Log* log_;
  std::string label_;
  bool asksForUpdates_;
};

// An engine service that writes its frame hooks into the same log.
class RecordingService : public engine::Service {
 public:
  explicit RecordingService(engine::Context& /*ctx*/) {}
  void Attach(Log& log) { log_ = &log; }

  void PollInput() override { Note("Input"); }
  void FixedStep(double /*dt*/) override { Note("FixedStep"); }
  void Tween(float /*dt*/) override { Note("Tween"); }
  void Draw() override { Note("Draw"); }

 private:
  void Note(const char* hook) {
    if (log_ != nullptr) log_->push_back(hook);
  }
  Log* log_ = nullptr;
};

// A clean world and the log its recording components write into.
class RecordingWorld : public ::testing::Test {
 protected:
  Log log;  // outlives the world, whose components write into it as they go
  testing_support::TestWorld world;
  engine::Context& ctx = world.ctx;

  void Frame() { ctx.Frame(engine::GameTime::kFixedStep); }
  Log Take() {
    Log taken;
    taken.swap(log);
    return taken;
  }
};

}  // namespace core_test
