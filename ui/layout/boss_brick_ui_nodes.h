#pragma once

#include "ui/layout/boss_brick_ui_ids.h"
#include "ui/layout/layout_node.h"

namespace pellmire {

// The boss overlay's layout table: over the boss brick its portrait, name,
// hit-point bar, the two damage badges and the timed skills; under it the
// disable offers; over it the countdown and the tip.
layout::Table BossBrickNodes();

}  // namespace pellmire
