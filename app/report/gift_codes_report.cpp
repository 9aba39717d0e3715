/*
 * Copies the manager's counters into JSON; without a manager a default GiftCodeCounts stands in,
 * so the same five keys come out either way.
 */
#include "app/report/gift_codes_report.h"

#include "shell/giftcode/gift_code_manager.h"

namespace pellmire {

nlohmann::json BuildGiftCodesReport(const GiftCodeManager* manager) {
  const GiftCodeCounts counts = manager != nullptr ? manager->counts : GiftCodeCounts{};
  return {{"requests", counts.requests},
          {"accepted", counts.accepted},
          {"failed", counts.failed},
          {"goldCredited", counts.goldCredited},
          {"skillPointsCredited", counts.skillPointsCredited}};
}

}  // namespace pellmire
