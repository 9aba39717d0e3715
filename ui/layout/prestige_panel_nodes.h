#pragma once

#include "ui/layout/layout_node.h"
#include "ui/layout/prestige_panel_ids.h"

namespace pellmire {

// The prestige panel's layout table: the gold texts and the claim buttons
// over the five upgrade rows, and the claim dialog, which takes the card's
// place while it is open.
layout::Table PrestigePanelNodes();

}  // namespace pellmire
