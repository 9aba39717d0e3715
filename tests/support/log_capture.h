#pragma once

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <string_view>

namespace testing_support {

// Collects what the game logs while it lives, so a test can count the lines of
// a level (and with a text in them). Restores the previous logger when done.
class LogCapture {
 public:
  LogCapture()
      : previous_(spdlog::default_logger()),
        sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(1024)) {
    auto logger = std::make_shared<spdlog::logger>("test-capture", sink_);
    logger->set_level(spdlog::level::trace);
    spdlog::set_default_logger(std::move(logger));
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() { spdlog::set_default_logger(previous_); }

  int Count(spdlog::level::level_enum level, std::string_view containing = {}) const {
    int count = 0;
    for (const auto& message : sink_->last_raw()) {
      const std::string_view text(message.payload.data(), message.payload.size());
      if (message.level == level && text.find(containing) != std::string_view::npos) ++count;
    }
    return count;
  }

 private:
  std::shared_ptr<spdlog::logger> previous_;
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

}  // namespace testing_support
