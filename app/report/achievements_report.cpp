/*
 * Turns the manager's achievement records into a JSON array, one object each, in stored order.
 */
#include "app/report/achievements_report.h"

#include <string>

#include "game/progression/achievement_manager.h"

namespace pellmire {

nlohmann::json BuildAchievementsReport(const AchievementManager& manager) {
  nlohmann::json records = nlohmann::json::array();
  for (const AchievementData& ad : manager.achievementDatas) {
    std::string id(Name(ad.achievementType));
    // The ball type keeps records of one achievement apart; without one the id is the bare name.
    if (ad.ballType != BallType::None) id += "." + std::string(Name(ad.ballType));
    records.push_back({{"id", id}, {"count", ad.curCount}, {"finished", ad.isFinished}});
  }
  return records;
}

}  // namespace pellmire
