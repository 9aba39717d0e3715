#pragma once

#include "ui/layout/boss_panel_ids.h"
#include "ui/layout/layout_node.h"

namespace pellmire {

// The boss panel's layout table: the six skill trees, the selected skill's
// description, price and learn button over the fight's row (boss level, tip,
// price bar and fight button). In landscape the trees stand on the card's
// left and the rest on its right.
layout::Table BossPanelNodes(bool landscape = false);

}  // namespace pellmire
