#pragma once

#include "ui/layout/layout_node.h"
#include "ui/layout/trial_panel_ids.h"

namespace pellmire {

// The trial dialog, one table for both orientations.
layout::Table TrialPanelNodes();

// The dialog's card height, canvas units.
inline constexpr float kTrialCardHeight = 600;

}  // namespace pellmire
