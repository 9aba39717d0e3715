#pragma once

#include <cstdint>

namespace engine {
class Context;
}

namespace pellmire {

// The local time in whole milliseconds since 1970-01-01 00:00, from the
// engine's local clock (which tests may set) and the system clock's
// milliseconds within the second: the lasting user id and the device id are
// made of it.
std::int64_t LocalMillisNow(engine::Context& ctx);

}  // namespace pellmire
