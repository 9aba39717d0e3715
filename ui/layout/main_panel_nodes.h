#pragma once

#include "ui/layout/layout_node.h"
#include "ui/layout/main_panel_ids.h"

namespace pellmire {

// The main panel's layout table: portrait (the ball rows side by side, tall)
// or landscape (the rows stacked at the play area's right, wide).
layout::Table MainPanelNodes(bool landscape);

}  // namespace pellmire
