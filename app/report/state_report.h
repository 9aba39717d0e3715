#pragma once

#include <nlohmann/json.hpp>

#include "game/state/data_manager.h"

namespace pellmire {

// The store as one JSON object, for `--report`: every progress field under its
// own name, large numbers as their string forms, the per-kind dictionaries
// keyed by the enumeration's names, the skill flags, and the live ball,
// prestige and skill records.
nlohmann::json BuildStateReport(const DataManager& store);

}  // namespace pellmire
