#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Context;
}

namespace pellmire {

class GamePlayManager;

// The play field at the end of a run: live balls, standing bricks, layout,
// levels completed, contacts handled and balls found outside the field.
nlohmann::json BuildFieldReport(const GamePlayManager& field, engine::Context& ctx);

}  // namespace pellmire
