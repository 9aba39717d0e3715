/*
 * Reports the panel's last offer, or the same three keys as nulls when there is no panel or no
 * offer, so readers can rely on the keys.
 */
#include "app/report/offline_report.h"

#include "ui/offline_panel.h"

namespace pellmire {

nlohmann::json BuildOfflineReport(const OfflinePanel* panel) {
  if (panel == nullptr || !panel->lastOffer) {
    return {{"awaySeconds", nullptr}, {"minutesPaid", nullptr}, {"reward", nullptr}};
  }
  const OfflinePanel::Offer& offer = *panel->lastOffer;
  return {{"awaySeconds", offer.awaySeconds},
          {"minutesPaid", offer.minutesPaid},
          {"reward", offer.reward.ToString()}};
}

}  // namespace pellmire
