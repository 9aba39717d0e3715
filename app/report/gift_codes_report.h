#pragma once

#include <nlohmann/json.hpp>

namespace pellmire {

class GiftCodeManager;

// The gift codes' part of the report: redemptions asked for, accepted by the
// service and failed, and the gold and skill points they credited; zeros
// when the scene has no gift-code service.
nlohmann::json BuildGiftCodesReport(const GiftCodeManager* manager);

}  // namespace pellmire
