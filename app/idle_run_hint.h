#pragma once

#include "app/options.h"

namespace pellmire {

// After a headless run that could show nothing (no balls on the field, nobody
// tapping, no picture, report or curve asked for): one line saying so and how
// to see more, so a new player's first `make run` on a machine without a
// display does not end in silence.
void SayWhenNothingHappened(const AppOptions& options, bool windowed, double gameSeconds);

}  // namespace pellmire
