#pragma once

#include <nlohmann/json.hpp>

namespace pellmire {

class GamePlayManager;

// The power-ups at the end of a run: per power-up whether it runs, the seconds
// its countdown still holds and how often this session used it, and whether
// the one-second countdown is armed.
nlohmann::json BuildPowerUpsReport(const GamePlayManager& field);

}  // namespace pellmire
