#pragma once

#include <nlohmann/json.hpp>

namespace pellmire {

class AchievementManager;

// The achievements' part of the report: each record in the panel's order,
// with its id ("BallDamage.BASIC", "ReachLevel"), its count and whether it is
// finished.
nlohmann::json BuildAchievementsReport(const AchievementManager& manager);

}  // namespace pellmire
