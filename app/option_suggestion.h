#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pellmire {

// The known option nearest to a misspelt one ("--sim-second" -> "--sim-seconds"):
// the fewest letters added, removed or changed, case aside, and close enough
// to be a slip (at most two changes, one for a short name); nothing when no
// option is that close.
std::optional<std::string> NearestOption(std::string_view typed,
                                         const std::vector<std::string>& known);

}  // namespace pellmire
