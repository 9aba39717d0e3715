/*
 * Makes a named stderr logger spdlog's default and keeps the debug switch in spdlog's global
 * level.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {

void InitLogging(bool debug) {
  // spdlog throws when a name is registered twice, so repeated calls only set the level.
  if (spdlog::get("pellmire") == nullptr) {
    auto logger = spdlog::stderr_color_mt("pellmire");
    logger->set_pattern("[%l] %v");
    spdlog::set_default_logger(logger);
  }
  SetDebugLogging(debug);
}

void SetDebugLogging(bool enabled) {
  spdlog::set_level(enabled ? spdlog::level::debug : spdlog::level::info);
}

bool DebugLoggingEnabled() {
  return spdlog::should_log(spdlog::level::debug);
}

}  // namespace engine
