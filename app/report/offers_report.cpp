/*
 * Turns the offer counters into nested JSON, using one helper for both the shown and the granted
 * group so that their keys match.
 */
#include "app/report/offers_report.h"

#include "ui/ad_reward_panel.h"

namespace pellmire {

namespace {

// A count per reward, and in all.
nlohmann::json PerReward(int money, int gold, int skillPoint) {
  // The total is summed here, not stored: 2, 1 and 3 give a total of 6.
  return {{"Money", money},
          {"Gold", gold},
          {"SkillPoint", skillPoint},
          {"total", money + gold + skillPoint}};
}

}  // namespace

nlohmann::json BuildOffersReport(const OfferCounts& c) {
  return {{"shown", PerReward(c.shownMoney, c.shownGold, c.shownSkillPoint)},
          {"accepted", c.accepted},
          {"granted", PerReward(c.grantedMoney, c.grantedGold, c.grantedSkillPoint)},
          {"cancelled", c.cancelled},
          {"amounts",
           {{"money", c.moneyGiven.ToString()},
            {"gold", c.goldGiven},
            {"skillPoints", c.skillPointsGiven}}}};
}

}  // namespace pellmire
