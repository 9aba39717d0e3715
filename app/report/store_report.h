#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/context.h"

namespace pellmire {

// The store services' part of the report: the update check and its overlay,
// the store pages opened and the anti-addiction outcome. No address, secret
// or id: the report is as public as the log.
nlohmann::json BuildStoreReport(engine::Context& ctx);

}  // namespace pellmire
