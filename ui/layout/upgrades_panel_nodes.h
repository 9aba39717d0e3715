#pragma once

#include "ui/layout/layout_node.h"
#include "ui/layout/upgrades_panel_ids.h"

namespace pellmire {

// The upgrades panel's layout table (the same on every screen: its rows keep
// their shape, the panel's geometry stacks them in one or two columns).
layout::Table UpgradesPanelNodes();

}  // namespace pellmire
