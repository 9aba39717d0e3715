#pragma once

#include <fmt/format.h>

#include <string>

#include "game/state/big_number.h"

// Lets a log line take a BigNumber as it is: spdlog formats only the lines
// its level lets through, so a debug line that names a price costs nothing
// (no string made) while debug lines are off.
template <>
struct fmt::formatter<pellmire::BigNumber> : fmt::formatter<std::string> {
  template <class FormatContext>
  auto format(const pellmire::BigNumber& value, FormatContext& ctx) const {
    return fmt::formatter<std::string>::format(value.ToString(), ctx);
  }
};
