/*
 * Clamps a loaded number to its bounds, which need min <= max: -3 in 1 .. 6 becomes 1.
 */
#include "framework/save_key_range.h"

#include "engine/core/log.h"

namespace pellmire {

int BringIntoRange(std::string_view key, int stored, int min, int max) {
  if (stored >= min && stored <= max) return stored;
  const int used = stored < min ? min : max;
  spdlog::warn("the save held {} = {}, outside {} .. {}; using {}", key, stored, min, max, used);
  return used;
}

}  // namespace pellmire
