#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Context;
}

namespace pellmire {

// The settings' part of the report: the sound and music switches as the
// sound service holds them and the ball trails as the store does.
nlohmann::json BuildSettingsReport();

// The guide's part: the step on the screen at exit ("None" when none).
nlohmann::json BuildGuideReport();

}  // namespace pellmire
