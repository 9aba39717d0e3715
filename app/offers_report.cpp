/*
 * Turns the offer counters into nested JSON, adding up the totals here so that they agree with the
 * three kinds beside them.
 */
#include "app/offers_report.h"

#include "ui/ad_reward_panel.h"

namespace pellmire {

nlohmann::json BuildOffersReport(const OfferCounts& c) {
  // Braced name-and-value pairs become JSON objects; one entry of another shape would turn its
  // level into an array.
  return {{"shown",
           {{"Money", c.shownMoney},
            {"Gold", c.shownGold},
            {"SkillPoint", c.shownSkillPoint},
            {"total", c.shownMoney + c.shownGold + c.shownSkillPoint}}},
          {"accepted", c.accepted},
          {"granted",
           {{"Money", c.grantedMoney},
            {"Gold", c.grantedGold},
            {"SkillPoint", c.grantedSkillPoint},
            {"total", c.grantedMoney + c.grantedGold + c.grantedSkillPoint}}},
          {"cancelled", c.cancelled},
          {"amounts",
           {{"money", c.moneyGiven.ToString()},
            {"gold", c.goldGiven},
            {"skillPoints", c.skillPointsGiven}}}};
}

}  // namespace pellmire
