#pragma once

#include <nlohmann/json.hpp>

namespace pellmire {

class OfflinePanel;

// The offline earnings' part of the report: the seconds away, the minutes
// paid and the sum offered (with the offline skill, before any video) when
// the panel last opened; nulls when it never did.
nlohmann::json BuildOfflineReport(const OfflinePanel* panel);

}  // namespace pellmire
