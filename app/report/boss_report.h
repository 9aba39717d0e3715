#pragma once

#include <nlohmann/json.hpp>

namespace pellmire {

class GamePlayManager;

// The boss fights at the end of a run: whether a fight is on (or its result
// shows), the boss of the fight on or of the last one with its hit points
// left, the full hit points of the fight the current boss level would start,
// every skill with its timer's state, the time limit's seconds left, and how
// the last fight ended.
nlohmann::json BuildBossReport(const GamePlayManager& field);

}  // namespace pellmire
