#pragma once

#include <nlohmann/json.hpp>

namespace pellmire {

class SDKManagerV2;
class TopOnStandIn;

// The ad service's part of the report: the letter count, the rewarded
// requests, the rewards granted (by ads and letters), the letters shown and
// what the stand-in network played, per outcome.
nlohmann::json BuildAdsReport(const SDKManagerV2& ads, const TopOnStandIn* network);

}  // namespace pellmire
