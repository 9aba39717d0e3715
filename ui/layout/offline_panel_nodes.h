#pragma once

#include "ui/layout/layout_node.h"
#include "ui/layout/offline_panel_ids.h"

namespace pellmire {

// The offline earnings dialog, one table for both orientations.
layout::Table OfflinePanelNodes();

// The dialog's card height, canvas units.
inline constexpr float kOfflineCardHeight = 900;

}  // namespace pellmire
