#pragma once

#include "ui/layout/layout_node.h"

namespace pellmire {

// The settings panel's table: the dialog frame, the game's name, the
// language buttons and the grid of switches and links.
layout::Table SettingPanelNodes();

}  // namespace pellmire
