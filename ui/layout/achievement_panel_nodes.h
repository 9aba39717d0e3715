#pragma once

#include "engine/graphics/rect.h"
#include "ui/layout/achievement_panel_ids.h"
#include "ui/layout/layout_node.h"

namespace pellmire {

// The achievement panel, one table for both orientations.
layout::Table AchievementPanelNodes();

// The card's height in canvas units, as much as the screen allows.
inline constexpr float kAchievementCardHeight = 1700;

// Where row `row` stands on the card (screen pixels): under the header, in
// one column when the card is taller than wide, else two.
engine::Rect AchievementRowRect(const engine::Rect& card, float canvasScale, int row);

}  // namespace pellmire
