#pragma once

#include <string_view>

namespace pellmire {

// A loaded value brought into the range its key allows: `stored` when it lies
// in [min, max], else the nearer end, with one warning line naming the key,
// the stored value and the value used. Hand-edited or damaged saves must
// never hang the game (a million balls) or overflow its formulas (a level of
// two billion).
int BringIntoRange(std::string_view key, int stored, int min, int max);

}  // namespace pellmire
