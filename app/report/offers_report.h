#pragma once

#include <nlohmann/json.hpp>

namespace pellmire {

struct OfferCounts;

// The reward offers' part of the report: offers shown per reward and in all,
// confirms pressed, rewards granted per reward, dialogs cancelled and what
// the granted offers gave.
nlohmann::json BuildOffersReport(const OfferCounts& counts);

}  // namespace pellmire
