#pragma once

#include <spdlog/spdlog.h>

namespace engine {

// Diagnostic lines go through spdlog. Debug lines are off unless the one switch
// (--debug on the command line, Main.isDebug in the game) turns them on.
// Sends the log to standard error (standard output stays free for reports)
// and sets the debug switch.
void InitLogging(bool debug);
void SetDebugLogging(bool enabled);
bool DebugLoggingEnabled();

}  // namespace engine
