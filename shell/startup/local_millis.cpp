/*
 * Subtracts the 1970 second count from the engine clock's, then adds the system clock's
 * milliseconds within the second.
 */
#include "shell/startup/local_millis.h"

#include <chrono>

#include "engine/core/context.h"
#include "engine/core/local_clock.h"

namespace pellmire {

std::int64_t LocalMillisNow(engine::Context& ctx) {
  static const std::int64_t kEpoch = engine::SecondsSinceYear1(1970, 1, 1, 0, 0, 0);
  const std::int64_t seconds = ctx.Clock().NowSecondsSinceYear1() - kEpoch;
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const std::int64_t millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(since).count() % 1000;
  // 5 seconds and 42 milliseconds give 5042.
  return seconds * 1000 + millis;
}

}  // namespace pellmire
