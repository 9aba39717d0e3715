#pragma once

#include "ui/layout/layout_node.h"
#include "ui/layout/power_up_panel_ids.h"

namespace pellmire {

// The power-up panel's layout table: portrait (counters over the rows, the
// two offers side by side under them) or landscape (the rows on the left,
// the counters and the offers stacked on the right).
layout::Table PowerUpPanelNodes(bool landscape);

}  // namespace pellmire
