#pragma once

#include "engine/core/scene.h"

namespace pellmire {

class AchievementPanel;

// Its view: the card, the header and a row for each of the panel's rows.
void BuildAchievementPanelView(engine::Scene& scene, AchievementPanel& panel);

}  // namespace pellmire
