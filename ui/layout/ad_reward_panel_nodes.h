#pragma once

#include "engine/graphics/rect.h"
#include "ui/layout/ad_reward_panel_ids.h"
#include "ui/layout/layout_node.h"

namespace pellmire {

struct MainPanelLayout;

// The offer buttons (one table for both orientations: each button takes its
// slot's rectangle).
layout::Table AdRewardBtnNodes();
// The reward dialog.
layout::Table AdRewardDialogNodes();

// Where the offer button of a slot stands, in screen pixels: a column down
// the play area's left edge, under the level-complete banner.
engine::Rect AdRewardBtnRect(const MainPanelLayout& mainLayout, int slot);

// The reward dialog's card height, canvas units.
inline constexpr float kAdRewardCardHeight = 640;

}  // namespace pellmire
